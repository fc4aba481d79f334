// The scheduler, the wage lines and the employee checks on a real database: the database source
// gives the answers the rows in memory give, with one planning statement per employee however far
// the horizon reaches and one labour statement per order; a short name is in use only where a
// field holds it whole; wage lines and planning entries come back as the rules expect them.
#include "database/queries/PlanerAbfragen.h"

#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/engine_fixture.h"
#include "database/tests/planer_werkstatt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Held fixed so that weekdays, due dates and the horizon come out the same on whatever date the
// tests run.
const int HeutePlanerDatenbank = DatumZuTagNummer(QDate(2026, 3, 2)); // a Monday

// Each test hands its INSERT statements to Anlegen, which builds the database for the current
// mode, and then has to check db_ before touching any rows. TearDown runs after a skipped test as
// well, so DatenbankSchliessen is also reached when no database was created.
class PlanerDatenbank : public EngineDatenbankTest {
protected:
    void Anlegen(const QStringList& Zeilen)
    {
        FeldRecordsErzeugen();
        QStringList Tabellen = {u"MITARBEITER"_s, u"ZEITPLANUNG"_s, u"AUFTRAG"_s, u"AUFTRAGARBEITEN"_s,
                                u"ENTLOHNUNG"_s};
        // The tables owning the fields listed for MAB_Kurzname are added to the fixed list, each
        // once. ANGEBOT and MIETHEAD, which the short name test fills, are not in the fixed list
        // and get in only this way.
        QStringList Felder;
        FeldnamenDerTabelle(u"MAB_Kurzname"_s, Felder);
        for (const QString& f : Felder)
            if (!Tabellen.contains(TabelleZuFeld(f)))
                Tabellen << TabelleZuFeld(f);
        // GTEST_SKIP returns from Anlegen only, not from the calling test. Without the db_ check
        // after each call, the test body would run on with no database.
        if (!DatenbankAnlegen(Tabellen, Zeilen))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    }
    void TearDown() override { DatenbankSchliessen(); }
};

TEST_P(PlanerDatenbank, GleicheAntwortWieImSpeicherMitVierAnweisungen)
{
    TPlanerSpeicherQuelle Speicher = WerkstattErzeugen(60, 6, 30, HeutePlanerDatenbank);
    // One order due two years on: the horizon reaches that far, the statements stay as many.
    Speicher.Auftraege << TPlanerAuftrag{500, {}, u"M1"_s, u"Kunde 500"_s, HeutePlanerDatenbank + 730, u"12:00"_s};
    // The INSERT statements are made from the same rows the memory source holds, so order 500 has
    // to be appended before this call; otherwise the two sources would differ.
    Anlegen(WerkstattEinfuegen(Speicher));
    if (!db_)
        return;
    // An order ID of -1 with 0 minutes asks for the situation report alone; the other cases ask
    // for a date for the given order. The 100000 minutes exceed what anyone has free, so the
    // refusals are compared too.
    struct {
        const char* Name;
        int AuftragsID;
        double Minuten;
        QString Wunsch;
        bool Spaet;
    } Faelle[] = {
        {"Auftrags-Lage", -1, 0, {}, false},
        {"frühester Termin", 4, 90, {}, false},
        {"andere spätest-möglich", 4, 90, {}, true},
        {"mit Wunsch-Monteur", 7, 600, u"m3"_s, false},
        {"zu viel für jeden", 7, 100000, {}, false},
    };
    int Offen = 0;
    for (const TPlanerAuftrag& a : Speicher.OffeneAuftraege())
        Offen += a.ID > 0;
    const int Geplant = 4; // M1, M2, M3, M6 are active mechanics; M4 only drives, M5 is inactive
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TPlanerAufruf a;
        a.AuftragsID = f.AuftragsID;
        a.MinutenAktuellerAuftrag = f.Minuten;
        a.AuftragsMitarbeiter = f.Wunsch;
        a.ArbeitsbeginnMoeglichstSpaet = f.Spaet;
        // Day numbers carry the time as a fraction of a day: 0.3 x 24 h is 7.2 h, so the call
        // happens at 07:12.
        a.Jetzt = HeutePlanerDatenbank + 0.3;
        a.AngeboteneMonteure = AngeboteneMonteure(Speicher);
        a.EigenschaftZustaendig = u"Mechaniker"_s;
        a.MinutenRichtZeitProAuftrag = 10;
        // The memory source lives through the whole loop, so its counter is reset per case. The
        // database source is created anew in each pass and needs no reset.
        Speicher.Abfragen = 0;
        const TPlanerErgebnis m = TWerkstattplaner(Speicher).Berechnen(a);
        TPlanerDatenbankQuelle Datenbank;
        TWerkstattplaner p(Datenbank);
        const TPlanerErgebnis d = p.Berechnen(a);
        ASSERT_TRUE(d.Berechnet);
        // The extra entry is "?", which stands first and takes the orders without a scheduled
        // employee; with four mechanics the list has five entries.
        EXPECT_EQ(p.MitarbeiterTage().size(), 1 + Geplant);
        EXPECT_EQ(S(LageText(d)), S(LageText(m)));
        // Keeps the comparison of the two reports from passing merely because both are empty.
        EXPECT_FALSE(d.ListeB.isEmpty());
        EXPECT_EQ(S(d.Meldung), S(m.Meldung));
        EXPECT_EQ(d.Termin, m.Termin);
        EXPECT_EQ(S(d.Monteur), S(m.Monteur));
        // The employees, the orders, the planning of all employees, the labour of all open orders.
        EXPECT_EQ(Datenbank.Anweisungen(), 4);
        // In memory, planning is read per scheduled employee and labour per open order, so this
        // count grows with the orders while the database count above stays at four.
        EXPECT_EQ(Speicher.Abfragen, 2 + Geplant + Offen);
    }
}

TEST_P(PlanerDatenbank, KurznameAlsAnfangEinesWertesVerwendet)
{
    Anlegen({u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_MitarbeiterZustaendig\") VALUES (1, 'ABC')"_s,
             u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_Annehmer\") VALUES (1, 'Tom')"_s,
             u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Guide\") VALUES (1, 'O''Neil')"_s});
    if (!db_)
        return;
    // A name is in use when a stored value begins with it: "AB" is found in 'ABC' and "To" in
    // 'Tom', but the longer "ABCD" and "Tommy" are not found. Case matters, % and _ are ordinary
    // characters, and a trailing blank does not prevent a match. A null name is not in use,
    // although it would be a prefix of everything.
    const struct {
        QString Kurzname;
        bool Verwendet;
    } Faelle[] = {
        {u"AB"_s, true},   {u"ABC"_s, true},  {u"ABC "_s, true},   {u"A%"_s, false}, {u"Tom"_s, true},
        {u"To"_s, true},   {u"Tommy"_s, false}, {u"O'Neil"_s, true}, {QString(), false}, {u"abc"_s, false},
        {u"_B"_s, false},  {u"ABCD"_s, false},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(KurznameVerwendet(f.Kurzname), f.Verwendet) << S(f.Kurzname);
}

TEST_P(PlanerDatenbank, MitarbeiterPruefungenAusGespeichertenZeilen)
{
    Anlegen({u"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\", \"MAB_Kurzwahl\") VALUES (7, 'Max', 'F7')"_s,
             u"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\") VALUES (8, 'Tom')"_s});
    if (!db_)
        return;
    const QList<TMitarbeiterKurz> Alle = MitarbeiterKurzLesen();
    ASSERT_EQ(Alle.size(), 2);
    // This comparison ignores case, unlike KurznameVerwendet. The ID -1 belongs to no stored row,
    // so no row is exempt as the employee's own; with ID 7 below, Max may keep his name.
    EXPECT_EQ(S(KurznameDoppeltPruefen(u"max"_s, -1, Alle).Meldung),
              "Einen Mitarbeiter mit dem Kurznamen  max  gibt es bereits. (ID: 7 ).");
    EXPECT_TRUE(KurznameDoppeltPruefen(u"Max"_s, 7, Alle).Erlaubt);
    // Here the employee's own row is recognised by short name instead of ID: Tom is refused Max's
    // key, while Max may keep it.
    EXPECT_EQ(S(KurzwahlPruefen(u"F7"_s, u"Tom"_s, Alle).Meldung),
              "Die Kurzwahl-Taste  F7  ist bereits dem Mitarbeiter  Max  zugeordnet.");
    EXPECT_TRUE(KurzwahlPruefen(u"F7"_s, u"Max"_s, Alle).Erlaubt);
}

TEST_P(PlanerDatenbank, LohnzeilenUndPlanungseintraege)
{
    // The last day of April, so that Mai + n is the nth of May: Mai + 31 is 31 May and Mai + 61 is
    // 30 June.
    const int Mai = DatumZuTagNummer(QDate(2026, 5, 1)) - 1;
    // The numbers fill the lowest placeholders first, then one call with five strings fills the
    // rest. The strings go in as raw SQL, so text values bring their own quotes and NULL stands
    // bare.
    const QString Lohn = u"INSERT INTO ENTLOHNUNG (\"LOHN_MAB_ID\", \"LOHN_Zeile\", \"LOHN_AbDatum\", \"LOHN_BisDatum\", "
                         u"\"LOHN_Stundenlohn\", \"LOHN_UhrzeitVon\", \"LOHN_UhrzeitBis\", \"LOHN_WochenTage\") "
                         u"VALUES (%1, %2, %3, %4, %5, %6, %7, %8)"_s;
    const QString Plan = u"INSERT INTO ZEITPLANUNG (\"ZPL_MABID\", \"ZPL_Zeile\", \"ZPL_VonDatum_Zahl\", \"ZPL_VonZeit\", "
                         u"\"ZPL_BisDatum_Zahl\", \"ZPL_BisZeit\", \"ZPL_Zustand\", \"ZPL_Typ\", \"ZPL_Woechentlich\") "
                         u"VALUES (7, %1, %2, %3, %4, %5, 'geplant', %6, FALSE)"_s;
    Anlegen({Lohn.arg(7).arg(1).arg(Mai + 1).arg(u"NULL"_s, u"12.5"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s),
             Lohn.arg(7).arg(2).arg(Mai + 1).arg(QString::number(Mai + 31), u"15"_s, u"'08:00'"_s, u"'18:00'"_s,
                                                 u"'Mo, Di'"_s),
             Lohn.arg(7).arg(3).arg(Mai + 61).arg(u"NULL"_s, u"40"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s),
             Lohn.arg(7).arg(4).arg(Mai - 60).arg(QString::number(Mai - 1), u"40"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s),
             Lohn.arg(8).arg(1).arg(Mai + 1).arg(u"NULL"_s, u"99"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s),
             Plan.arg(1).arg(Mai + 1).arg(u"'0:00'"_s, QString::number(Mai + 16), u"'0:00'"_s, u"'Urlaub'"_s),
             Plan.arg(2).arg(Mai + 20).arg(u"'8:00'"_s, u"NULL"_s, u"'12:00'"_s, u"'Urlaub'"_s)});
    if (!db_)
        return;
    // Monday 25.05. 07:45 to 09:10: the open line before eight, the Monday line after.
    const double Start = Mai + 25 + (7 * 60 + 45) / 1440.0, Ende = Mai + 25 + (9 * 60 + 10) / 1440.0;
    const QList<TEntlohnung> Zeilen = EntlohnungLesen(7, Start, Ende);
    ASSERT_EQ(Zeilen.size(), 2);
    EXPECT_EQ(Zeilen[0].Stundenlohn, 12.5);
    // A NULL end date is read as 0, meaning the line is open-ended.
    EXPECT_EQ(Zeilen[0].BisDatum, 0);
    EXPECT_EQ(S(Zeilen[1].Wochentage), "Mo, Di");
    const TLohnErgebnis r = LohnFuerZeitraumBerechnen(7, Start, Ende, Zeilen);
    EXPECT_DOUBLE_EQ(r.Lohn, 20.62); // 0,25 h x 12,50 = 3,125 and 1,1667 h x 15 = 17,50: 20,625 to even
    // Hours are rounded for the text only. Calculating with 1,17 h would give 17,55 and a total of
    // 20,68 instead of 20,62.
    EXPECT_EQ(S(r.BerechnungsInfo), "0,25h x 12,50\r\n1,17h x 15,00");
    EXPECT_TRUE(r.Meldung.isEmpty());

    const QList<TPlanungsEintrag> Eintraege = PlanungsEintraegeLesen(7);
    ASSERT_EQ(Eintraege.size(), 2);
    EXPECT_EQ(Eintraege[1].BisTag, 0);
    const TPlanungsEintrag Neu{0, Mai + 10, u"8:00"_s, Mai + 20, u"17:00"_s, u"Urlaub"_s, false};
    EXPECT_EQ(S(UeberschneidungMitBestehendemArbeitszeiteintrag(Neu, Eintraege).Meldung),
              "Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\nZeile 1  01.05.2026 00:00:00 - 16.05.2026 00:00:00");
}

TEST(PlanerEinstellungen, EigenschaftUndRichtzeitAusDenGlobalenEinstellungen)
{
    FeldRecordsErzeugen();
    GlobConfRecordsErzeugen();
    TPlanerAufruf a;
    // Stale values go in first to show that unset settings overwrite them with an empty text and 0
    // instead of leaving them alone.
    a.EigenschaftZustaendig = u"alt"_s;
    a.MinutenRichtZeitProAuftrag = 99;
    PlanerEinstellungenLesen(a);
    EXPECT_TRUE(a.EigenschaftZustaendig.isEmpty());
    EXPECT_EQ(a.MinutenRichtZeitProAuftrag, 0);
    EinRecWertSetzen(u"Basis"_s, u"Basis_WSA_MABeigenschaftZustaendig"_s, u"Mechaniker"_s);
    EinRecWertSetzen(u"Basis"_s, u"Basis_WSA_MinutenRichtZeitProAuftrag"_s, 15);
    PlanerEinstellungenLesen(a);
    EXPECT_EQ(S(a.EigenschaftZustaendig), "Mechaniker");
    EXPECT_EQ(a.MinutenRichtZeitProAuftrag, 15);
    // The settings are shared state; creating the records again clears the two values so that
    // later tests do not see them.
    GlobConfRecordsErzeugen();
}

// Runs the PlanerDatenbank tests once per mode; the settings test above is a plain TEST and runs
// once, without a database.
INSTANTIATE_TEST_SUITE_P(Modes, PlanerDatenbank,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server), ModusName);

} // namespace
} // namespace korv::test
