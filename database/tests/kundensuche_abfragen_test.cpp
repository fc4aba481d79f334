// The customer search's statement on the real contacts table: which contacts an invoice's typed
// customer values find through the invoice's two maps (billing and address columns), with and
// without a customer key, and when only one field searches; embedded and over the server.
#include "database/queries/KundensucheAbfragen.h"

#include "database/tests/engine_fixture.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class KundensucheAbfrageTest : public EngineDatenbankTest {
protected:
    void SetUp() override
    {
        if (!DatenbankAnlegen(
                {u"KONTAKTE"_s},
                {
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_Rg_Name1", "KT_Rg_Name2", "KT_Rg_Ort")
                        VALUES (101, 'Vogel', 'Anna', 'Bremen', 'Firma Vogel', NULL, NULL))"_s,
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_Rg_Name1", "KT_Rg_Name2", "KT_Rg_Ort")
                        VALUES (102, 'Adler', 'Bernd', 'Hamburg', 'Firma Adler', 'Vogelhaus GmbH', 'Hamburg-Mitte'))"_s,
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_Rg_Name1")
                        VALUES (103, 'Meier', 'Carla', 'Kiel', 'Firma Meier'))"_s,
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Rg_Name1") VALUES (104, 'O''Vogel', '50% Rabatt'))"_s,
                }))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    }
    void TearDown() override { DatenbankSchliessen(); }
};

TEST_P(KundensucheAbfrageTest, RechnungsfelderFindenKontakteUeberBeideSpalten)
{
    const struct {
        const char* Fall;
        QList<QPair<QString, QVariant>> Getippt; // the invoice's customer fields
        bool KundeIDVorhanden;
        QString SuchFeld, SuchWert;
        QString Gefunden;
    } faelle[] = {
        // "vogel" as the name stands in the billing name 2 of 102 and the name of 101 and 104.
        {"Name in beiden Spalten", {{u"DRH_Kunde_Name2"_s, u"vogel"_s}}, false, {}, {}, u"101,102,104"_s},
        {"zwei Felder", {{u"DRH_Kunde_Name1"_s, u"firma"_s}, {u"DRH_Kunde_Name2"_s, u"vogel"_s}}, false, {}, {},
         u"101,102"_s},
        {"Ort", {{u"DRH_Kunde_Ort"_s, u"HAMBURG"_s}}, false, {}, {}, u"102"_s},
        // With a customer key only the key searches.
        {"nur die ID", {{u"DRH_Kunde_ID"_s, 103}, {u"DRH_Kunde_Name2"_s, u"vogel"_s}}, true, {}, {}, u"103"_s},
        {"ID und Name", {{u"DRH_Kunde_ID"_s, 103}, {u"DRH_Kunde_Name2"_s, u"vogel"_s}}, false, {}, {}, QString()},
        // One field searches alone, when it holds the value searched for.
        {"nur ein Feld", {{u"DRH_Kunde_Name1"_s, u"carla"_s}, {u"DRH_Kunde_Ort"_s, u"kiel"_s}}, false,
         u"DRH_Kunde_Ort"_s, u"kiel"_s, u"103"_s},
        {"Feld mit anderem Wert", {{u"DRH_Kunde_Name1"_s, u"carla"_s}, {u"DRH_Kunde_Ort"_s, u"kiel"_s}}, false,
         u"DRH_Kunde_Ort"_s, u"ulm"_s, u"101,102,103,104"_s},
        // Typed characters are no wildcards and end no text.
        {"Prozent", {{u"DRH_Kunde_Name1"_s, u"50%"_s}}, false, {}, {}, u"104"_s},
        {"Hochkomma", {{u"DRH_Kunde_Name2"_s, u"o'vogel"_s}}, false, {}, {}, u"104"_s},
        {"nichts getippt", {}, false, {}, {}, u"101,102,103,104"_s},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        TDatContRecArray Recs = Bindungen({u"DRH_Kunde_ID"_s, u"DRH_Kunde_Name1"_s, u"DRH_Kunde_Name2"_s,
                                           u"DRH_Kunde_Ort"_s});
        for (const auto& [Feld, Wert] : fall.Getippt)
            ControlRecWertSetzen(Recs, Feld, Wert, true);
        data::Dataset q(&db_->connection());
        KundensucheAbfrage(q, Recs, u"DEBRECHHEAD"_s, u"KONTAKTE"_s, fall.KundeIDVorhanden, fall.SuchFeld,
                           fall.SuchWert);
        EXPECT_FALSE(q.isOpen());
        q.open();
        QStringList IDs;
        for (q.first(); !q.eof(); q.next())
            IDs << q.fieldByName(u"KT_ID"_s)->asString();
        IDs.sort();
        EXPECT_EQ(IDs.join(u','), fall.Gefunden) << q.sql().toStdString();
        // The list shows the customer search's columns.
        EXPECT_NE(q.findField(u"KT_Rg_Name2"_s), nullptr);
        EXPECT_EQ(q.findField(u"KT_created_DT"_s), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, KundensucheAbfrageTest,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server), ModusName);

} // namespace
} // namespace korv::test
