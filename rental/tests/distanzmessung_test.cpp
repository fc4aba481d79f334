// Measuring a distance on a route page served on loopback through the global setting's address:
// values a script writes late are waited for and stored for the pair measured; a page that never
// delivers, a hostile page, a cancel and an unreachable page store nothing and stop a fill-in run
// (the last one with its message); identical coordinates load no page at all.
#include "rental/Distanzmessung.h"

#include "core/Log.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/mietstamm_fixture.h"
#include "database/tests/query_rows.h"
#include "platform/web/PageTextLoader.h"
#include "rental/tests/routenseite.h"
#include "tests/support/Seitenserver.h"

#include <QFile>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace korv::test {
namespace {

class Distanzmessung : public MietstammDatenbank {
protected:
    void TearDown() override
    {
        GlobConfRecordsErzeugen();
        MietstammDatenbank::TearDown();
    }
};

TEST_P(Distanzmessung, NurGelieferteWerteFuerDasGemessenePaar)
{
    if (!Anlegen({u"EINSATZSTELLEN"_s, u"ENTFERNUNG"_s}, {}, {}))
        GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    const char* Gut = "Routenanweisungen: Distanz: 7.5km. Zeit: 0:12.";
    struct {
        const char* Fall;
        QByteArray Seite;
        bool Eintragen;
        std::function<bool(int)> Schritt;
        bool Werte, Abgebrochen;
        QStringList Zeilen;
        // The limit counts from the start of the load, the browser engine's own start included,
        // which takes seconds on a busy machine: a page that delivers gets a limit it never
        // reaches, one that never does the short limit it must wait out.
        std::chrono::seconds Grenze;
    } Faelle[] = {
        {"spät geschriebene Werte", Routenseite(Gut, 1500), true, nullptr, true, false, {u"2|3|7.5|12"_s}, 60s},
        {"Werte für die Eingabe", Routenseite(Gut, 300), false, nullptr, true, false, {}, 60s},
        {"nie geliefert", Routenseite("Keine Route gefunden.", 100), true, nullptr, false, true, {}, 3s},
        {"feindlicher Text", Routenseite("Routenanweisungen: Distanz: 7\\'); DELETE FROM ENTFERNUNG; --km. Zeit: 1:05.", 100),
         true, nullptr, false, true, {}, 3s},
        {"abgebrochen", Routenseite(Gut, 5000), true, [](int Sekunden) { return Sekunden < 1; }, false, true, {}, 60s},
    };
    web::PageTextLoader Lader;
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        Seitenserver Server(f.Seite);
        GlobConfRecordsErzeugen();
        EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Server.Basis());
        const TDistanzErgebnis e =
            DistanzBerechnen(Lader, {2, 3, u"52.52,13.40"_s, u"13.10, 52.40"_s}, f.Eintragen, f.Schritt, f.Grenze);
        EXPECT_EQ(e.Werte.has_value(), f.Werte);
        EXPECT_EQ(e.Abgebrochen, f.Abgebrochen);
        EXPECT_TRUE(e.Meldung.isEmpty()) << S(e.Meldung);
        EXPECT_GE(Server.Anfragen, 1);
        EXPECT_EQ(queryRows(db_->connection(), u"SELECT \"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\", "
                                               u"\"EFG_Einsatzstelle_km\", \"EFG_Einsatzstelle_Minuten\" FROM ENTFERNUNG"_s),
                  f.Zeilen);
        db_->exec(u"DELETE FROM ENTFERNUNG"_s);
    }
    // Identical coordinates load nothing.
    Seitenserver Server(Routenseite(Gut, 0));
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Server.Basis());
    const TDistanzErgebnis e = DistanzBerechnen(Lader, {2, 3, u"1.5,2.5"_s, u" 1.5,2.5"_s}, true, nullptr, 3s);
    EXPECT_EQ(S(e.Meldung), "Die Koordinaten der beiden Einsatzstellen sind identisch.");
    EXPECT_EQ(Server.Anfragen, 0);

    // No connection (nothing listens at the page's address): the user is told, nothing is
    // stored and a fill-in run stops, long before the limit.
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, u"http://127.0.0.1:1/"_s);
    const TDistanzErgebnis Ohne = DistanzBerechnen(Lader, {2, 3, u"52.52,13.40"_s, u"13.10, 52.40"_s}, true, nullptr, 60s);
    EXPECT_FALSE(Ohne.Werte.has_value());
    EXPECT_TRUE(Ohne.Abgebrochen);
    EXPECT_EQ(S(Ohne.Meldung), "Die Routenseite \"127.0.0.1\" ist nicht erreichbar. Bitte prüfen Sie die Verbindung "
                               "zum Internet.\r\nDie Entfernung wurde nicht berechnet.");
    EXPECT_EQ(queryRows(db_->connection(), u"SELECT COUNT(*) FROM ENTFERNUNG"_s), QStringList{u"0"_s});

    // Without the page reader the user learns what a missing connection tells; the log names
    // the reader for whoever looks after the workstation.
    web::PageTextLoader OhneLeser(u"/nirgends/KorvantisSeitenleser"_s);
    const TDistanzErgebnis Kaputt =
        DistanzBerechnen(OhneLeser, {2, 3, u"52.52,13.40"_s, u"13.10, 52.40"_s}, true, nullptr, 60s);
    EXPECT_TRUE(Kaputt.Abgebrochen);
    EXPECT_EQ(S(Kaputt.Meldung), S(Ohne.Meldung));
    QFile Log(LogDateiName());
    ASSERT_TRUE(Log.open(QIODevice::ReadOnly)) << S(LogDateiName());
    EXPECT_TRUE(QString::fromUtf8(Log.readAll()).contains(u"/nirgends/KorvantisSeitenleser could not be started"_s));
}

INSTANTIATE_TEST_SUITE_P(Modes, Distanzmessung,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server), ModusName);

} // namespace
} // namespace korv::test
