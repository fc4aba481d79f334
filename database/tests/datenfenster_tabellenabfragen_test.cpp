// The statements the engine sets on a data window's datasets, run on a real database embedded and
// over the server: a record shown by the key another window hands over as text, the rows of some
// key values, the list of a whole table with the dictionary's captions, and a failed open that
// names its statement and leaves the list closed.
#include "database/datenfenster/Tabellenabfragen.h"

#include "database/tests/engine_fixture.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class TabellenabfragenTest : public EngineDatenbankTest {
protected:
    void SetUp() override
    {
        if (!DatenbankAnlegen(
                {u"KONTAKTE"_s, u"DIALOG"_s, u"BLACKLISTMAIL"_s},
                {
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (7, 'Meier'))"_s,
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (8, 'O''Brien'))"_s,
                    uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext") VALUES (7, 1, 'Anruf'))"_s,
                    uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext") VALUES (7, 2, 'Brief'))"_s,
                    uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext") VALUES (8, 2, 'Mail'))"_s,
                    uR"(INSERT INTO BLACKLISTMAIL ("BLM_Mailadresse") VALUES ('info@vogel-rad.test'))"_s,
                }))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        q_.reset(AbfrageErzeugen(nullptr));
    }
    void TearDown() override
    {
        q_.reset();
        DatenbankSchliessen();
    }
    // One field of every row of the dataset opened anew, sorted and joined by ",".
    static QString Spalte(data::Dataset& q, const QString& Feld)
    {
        q.close();
        q.open();
        QStringList Werte;
        for (q.first(); !q.eof(); q.next())
            Werte << q.fieldByName(Feld)->asString();
        Werte.sort();
        return Werte.join(u',');
    }

    std::unique_ptr<data::Dataset> q_;
};

// A key handed over as text: a numeric key is read as a number with blanks around it, a text
// that is no number finds nothing without asking the database, a text key is taken as it stands
// and, like every key, travels as a parameter.
TEST_P(TabellenabfragenTest, DatensatzMitIdNimmtDenSchluesselAlsText)
{
    const struct {
        const char* Tabelle;
        QString Schluessel;
        bool Gesetzt;
        QString Feld;
        QString Zeilen;
    } faelle[] = {
        {"KONTAKTE", u"7"_s, true, u"KT_Name"_s, u"Meier"_s},
        {"KONTAKTE", u" 8 "_s, true, u"KT_Name"_s, u"O'Brien"_s},
        {"KONTAKTE", u"99"_s, true, u"KT_Name"_s, QString()},
        {"KONTAKTE", u"7a"_s, false, {}, {}},
        {"KONTAKTE", u"7 OR 1=1"_s, false, {}, {}},
        {"KONTAKTE", QString(), false, {}, {}},
        {"BLACKLISTMAIL", u"info@vogel-rad.test"_s, true, u"BLM_Mailadresse"_s, u"info@vogel-rad.test"_s},
        {"BLACKLISTMAIL", u" info@vogel-rad.test"_s, true, u"BLM_Mailadresse"_s, QString()},
        {"BLACKLISTMAIL", u"x' OR '1'='1"_s, true, u"BLM_Mailadresse"_s, QString()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Schluessel.toStdString());
        q_->close();
        q_->setSql(u"SELECT 'vorher' AS \"KT_Name\" FROM RDB$DATABASE"_s);
        const QString Tabelle = QString::fromLatin1(fall.Tabelle);
        ASSERT_EQ(DatensatzMitIdAbfrage(*q_, Tabelle, fall.Schluessel), fall.Gesetzt);
        if (!fall.Gesetzt) {
            // Nothing was set: the dataset keeps the statement it had.
            EXPECT_EQ(Spalte(*q_, u"KT_Name"_s), u"vorher"_s);
            continue;
        }
        EXPECT_EQ(Spalte(*q_, fall.Feld), fall.Zeilen);
    }
}

// The rows of some key values: a part of a key of several fields finds every row of that part,
// the whole key one row; lists that do not fit set nothing.
TEST_P(TabellenabfragenTest, ZeilenNachSchluesselnBindetJedenWert)
{
    const struct {
        QStringList Felder;
        QVariantList Werte;
        bool Gesetzt;
        QString Zeilen;
    } faelle[] = {
        {{u"DLG_Kontakt_ID"_s}, {7}, true, u"Anruf,Brief"_s},
        {{u"DLG_Kontakt_ID"_s, u"DLG_Zeile"_s}, {7, 2}, true, u"Brief"_s},
        {{u"DLG_Zeile"_s}, {2}, true, u"Brief,Mail"_s},
        {{u"DLG_Kurztext"_s}, {u"Mail' OR 'a'='a"_s}, true, QString()},
        {{u"DLG_Kontakt_ID"_s, u"DLG_Zeile"_s}, {7}, false, {}},
        {{}, {}, false, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Felder.join(u'+').toStdString());
        q_->close();
        q_->setSql(uR"(SELECT 'vorher' AS "DLG_Kurztext" FROM RDB$DATABASE)"_s);
        ASSERT_EQ(ZeilenNachSchluesselnAbfrage(*q_, u"DIALOG"_s, fall.Felder, fall.Werte), fall.Gesetzt);
        EXPECT_EQ(Spalte(*q_, u"DLG_Kurztext"_s), fall.Gesetzt ? fall.Zeilen : u"vorher"_s);
    }
}

// The list of a table holds all its rows and shows the dictionary's captions, also after its
// statement was changed and it was opened again.
TEST_P(TabellenabfragenTest, TabellenlisteZeigtDieBeschriftungenDesVerzeichnisses)
{
    std::unique_ptr<data::Dataset> Liste(TabellenAbfrageErzeugen(u"KONTAKTE"_s, nullptr));
    EXPECT_EQ(Spalte(*Liste, u"KT_ID"_s), u"7,8"_s);
    EXPECT_EQ(Liste->fieldByName(u"KT_ID"_s)->displayLabel(), u"ID"_s);
    EXPECT_EQ(Liste->fieldByName(u"KT_Name"_s)->displayLabel(), u"Name"_s);
    ASSERT_TRUE(DatensatzMitIdAbfrage(*Liste, u"KONTAKTE"_s, u"8"_s));
    EXPECT_EQ(Spalte(*Liste, u"KT_Name"_s), u"O'Brien"_s);
    EXPECT_EQ(Liste->fieldByName(u"KT_Name"_s)->displayLabel(), u"Name"_s);
}

// A statement the database refuses leaves the list closed and names itself and the error; one it
// takes opens the list anew.
TEST_P(TabellenabfragenTest, FehlgeschlagenesOeffnenNenntDieAnweisung)
{
    const QString Falsch = uR"(SELECT "GIBTESNICHT" FROM KONTAKTE)"_s;
    q_->setSql(Falsch);
    const std::optional<QString> Fehler = AbfrageNeuOeffnen(*q_, Falsch);
    ASSERT_TRUE(Fehler.has_value());
    EXPECT_TRUE(Fehler->startsWith(u"Die SQL Anweisung:\r\n "_s + Falsch + u" \r\n verursachte einen Fehler:\r\n"_s))
        << Fehler->toStdString();
    EXPECT_FALSE(q_->isOpen());

    ASSERT_TRUE(ZeilenNachSchluesselnAbfrage(*q_, u"KONTAKTE"_s, {u"KT_ID"_s}, {7}));
    q_->open();
    EXPECT_EQ(AbfrageNeuOeffnen(*q_, q_->sql()), std::nullopt);
    EXPECT_TRUE(q_->isOpen());
    EXPECT_EQ(q_->fieldByName(u"KT_Name"_s)->asString(), u"Meier"_s);
}

INSTANTIATE_TEST_SUITE_P(Modes, TabellenabfragenTest,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server),
                         ModusName);

} // namespace
} // namespace korv::test
