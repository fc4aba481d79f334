// A conversion that fails at any of its writes leaves nothing behind: no head, no line, no link,
// and says which write failed with the engine's reason; run again, it converts the whole document.
#include "database/queries/UmwandlungAbfragen.h"
#include "database/tests/umwandlung_fixture.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "platform/data/DbError.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using Art = TUmwandlungErgebnis::Art;

class UmwandlungFehler : public UmwandlungTest {
protected:
    // Quote 1 with two material and three labour lines; order 1 (ready) with the same.
    void Belege()
    {
        Einfuegen(u"ANGEBOT"_s, {{u"ANG_ID"_s, 1}, {u"ANG_Kunde_Name"_s, u"Berg"_s},
                                 {u"ANG_BasisStundenlohnBrutto"_s, 60.0}});
        Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, 1}, {u"WSA_Kunde_Name"_s, u"Berg"_s},
                                 {u"WSA_Zustand"_s, u"OK abholbereit"_s}, {u"WSA_BasisStundenlohnBrutto"_s, 60.0}});
        for (int z = 1; z <= 3; ++z) {
            Einfuegen(u"ANGEBOTARBEITEN"_s, {{u"ANGA_AuftragID"_s, 1}, {u"ANGA_Zeile"_s, z},
                                             {u"ANGA_Text"_s, u"Arbeit %1"_s.arg(z)}, {u"ANGA_Sekunden"_s, 60 * z}});
            Einfuegen(u"AUFTRAGARBEITEN"_s, {{u"WSAA_AuftragID"_s, 1}, {u"WSAA_Zeile"_s, z},
                                             {u"WSAA_Text"_s, u"Arbeit %1"_s.arg(z)}, {u"WSAA_Sekunden"_s, 60 * z}});
        }
        for (int z = 1; z <= 2; ++z) {
            Einfuegen(u"ANGEBOTMATERIAL"_s, {{u"ANGM_AuftragID"_s, 1}, {u"ANGM_Zeile"_s, z},
                                             {u"ANGM_Text1"_s, u"Teil %1"_s.arg(z)}, {u"ANGM_Menge"_s, 1.0}});
            Einfuegen(u"AUFTRAGMATERIAL"_s, {{u"WSAM_AuftragID"_s, 1}, {u"WSAM_Zeile"_s, z},
                                             {u"WSAM_Text1"_s, u"Teil %1"_s.arg(z)}, {u"WSAM_Menge"_s, 1.0}});
        }
    }
};

TEST_F(UmwandlungFehler, AFailedWriteLeavesNothingAndTheRerunConverts)
{
    // A write fails either at the n-th row inserted (head first, then material, then labour
    // lines), or because the database refuses every change of the source table.
    struct Fall {
        bool Rechnung; // order to invoice, else quote to order
        int Nr;
        const char* Gesperrt;
        const char* Anweisung; // the start of the statement that fails
        const char* Schritt;
        const char* Grund;     // what the engine said
    };
    const char* Sperre = "lock conflict on no wait transaction";
    const Fall Faelle[] = {
        {false, 3, nullptr, "INSERT INTO AUFTRAGMATERIAL (", "Materialzeile 2", Sperre},
        {false, 1, nullptr, "INSERT INTO AUFTRAG (", "Auftragskopf", Sperre},
        {false, 6, nullptr, "INSERT INTO AUFTRAGARBEITEN (", "Arbeitszeile 3", Sperre},
        {false, 0, "ANGEBOT", "UPDATE ANGEBOT SET", "Angebot mit dem Auftrag verknüpfen", "Beleg gesperrt"},
        {true, 3, nullptr, "INSERT INTO DEBRECHLINE (", "Rechnungszeile 2", Sperre},
        {true, 1, nullptr, "INSERT INTO DEBRECHHEAD (", "Rechnungskopf", Sperre},
        {true, 4, nullptr, "INSERT INTO DEBRECHARBEITEN (", "Arbeitszeile 1", Sperre},
        {true, 0, "AUFTRAG", "UPDATE AUFTRAG SET", "Auftrag mit der Rechnung verknüpfen", "Beleg gesperrt"},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Anweisung);
        TearDown();
        SetUp();
        Belege();
        if (f.Gesperrt)
            db_->exec({u"CREATE EXCEPTION BELEG_GESPERRT 'Beleg gesperrt'"_s,
                       u"CREATE TRIGGER SPERRE FOR %1 BEFORE UPDATE AS BEGIN EXCEPTION BELEG_GESPERRT; END"_s.arg(
                           QString::fromUtf8(f.Gesperrt))});
        int Zeilen = 0;
        NachSchluesselVergabeHook = [&] {
            if (++Zeilen == f.Nr)
                throw data::DbError(u"Die SQL-Anweisung konnte nicht ausgeführt werden."_s, QString::fromUtf8(Sperre),
                                    u"40001"_s);
        };
        auto Umwandeln = [&] { return f.Rechnung ? RechnungAusAuftragErzeugen(1) : AuftragErzeugen(1); };
        const TUmwandlungErgebnis r = Umwandeln();
        ASSERT_EQ(r.Ergebnis, Art::Fehlgeschlagen);
        EXPECT_EQ(r.Fehlschritt, QString::fromUtf8(f.Schritt));
        EXPECT_TRUE(r.Meldung.startsWith(u"Die SQL Anweisung:\r\n "_s + QString::fromUtf8(f.Anweisung)))
            << r.Meldung.toStdString();
        EXPECT_TRUE(r.Meldung.contains(u" \r\n verursachte einen Fehler:\r\n"_s));
        EXPECT_TRUE(r.Meldung.contains(QString::fromUtf8(f.Grund))) << r.Meldung.toStdString();

        // Nothing of the conversion remains.
        EXPECT_EQ(Anzahl(u"AUFTRAG"_s), 1);
        EXPECT_EQ(Anzahl(u"AUFTRAGMATERIAL"_s), 2);
        EXPECT_EQ(Anzahl(u"AUFTRAGARBEITEN"_s), 3);
        EXPECT_EQ(Anzahl(u"DEBRECHHEAD"_s), 0);
        EXPECT_EQ(Anzahl(u"DEBRECHLINE"_s), 0);
        EXPECT_EQ(Anzahl(u"DEBRECHARBEITEN"_s), 0);
        EXPECT_TRUE(Wert(u"ANGEBOT"_s, u"ANG_AuftragsID"_s, u"\"ANG_ID\" = 1"_s).isNull());
        EXPECT_TRUE(Wert(u"AUFTRAG"_s, u"WSA_RechnungsID"_s, u"\"WSA_ID\" = 1"_s).isNull());

        NachSchluesselVergabeHook = nullptr;
        if (f.Gesperrt)
            db_->exec(u"DROP TRIGGER SPERRE"_s);
        const TUmwandlungErgebnis Nochmal = Umwandeln();
        ASSERT_EQ(Nochmal.Ergebnis, Art::Erzeugt) << Nochmal.Meldung.toStdString();
        if (f.Rechnung) {
            EXPECT_EQ(Anzahl(u"DEBRECHHEAD"_s), 1);
            EXPECT_EQ(Anzahl(u"DEBRECHLINE"_s, u"\"DRL_Head_Nr\" = %1"_s.arg(Nochmal.NeueID)), 2);
            EXPECT_EQ(Anzahl(u"DEBRECHARBEITEN"_s, u"\"DRA_Head_Nr\" = %1"_s.arg(Nochmal.NeueID)), 3);
            EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_RechnungsID"_s, u"\"WSA_ID\" = 1"_s).toLongLong(), Nochmal.NeueID);
        } else {
            EXPECT_EQ(Anzahl(u"AUFTRAG"_s), 2);
            EXPECT_EQ(Anzahl(u"AUFTRAGMATERIAL"_s, u"\"WSAM_AuftragID\" = %1"_s.arg(Nochmal.NeueID)), 2);
            EXPECT_EQ(Anzahl(u"AUFTRAGARBEITEN"_s, u"\"WSAA_AuftragID\" = %1"_s.arg(Nochmal.NeueID)), 3);
            EXPECT_EQ(Wert(u"ANGEBOT"_s, u"ANG_AuftragsID"_s, u"\"ANG_ID\" = 1"_s).toLongLong(), Nochmal.NeueID);
        }
    }
}

class UmwandlungZweiPlaetze : public UmwandlungFehler,
                              public ::testing::WithParamInterface<TestDatabase::Mode> {
protected:
    TestDatabase::Mode Modus() const override { return GetParam(); }
};

// Two workstations convert the same quote: the second one's link finds the first one's and it
// writes nothing, answering with the first one's order.
TEST_P(UmwandlungZweiPlaetze, AConversionLinkedMeanwhileElsewhereWritesNothing)
{
    Belege();
    bool Einmal = false;
    NachSchluesselVergabeHook = [&] {
        if (Einmal)
            return;
        Einmal = true;
        // The other workstation, on its own connection, converts and commits between our reading
        // of the quote and our link.
        data::Connection Andere;
        Andere.setParams(db_->params());
        Andere.open();
        Andere.execute(u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_AngebotsID\") VALUES (500, 1)"_s);
        Andere.execute(u"UPDATE ANGEBOT SET \"ANG_AuftragsID\" = 500 WHERE \"ANG_ID\" = 1"_s);
        Andere.close();
    };
    const TUmwandlungErgebnis r = AuftragErzeugen(1);
    EXPECT_EQ(r.Ergebnis, Art::BereitsErzeugt);
    EXPECT_EQ(r.NeueID, 500);
    EXPECT_EQ(r.Meldung, u"Aus diesem Angebot wurde bereits ein Auftrag mit der ID (Auftragsnummer)  500  erzeugt."_s);
    EXPECT_EQ(Anzahl(u"AUFTRAG"_s), 2); // order 1 and the other workstation's
    EXPECT_EQ(Anzahl(u"AUFTRAGMATERIAL"_s), 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, UmwandlungZweiPlaetze, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::test
