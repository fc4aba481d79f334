// The workshop scheduler on rows held in memory: which working time a day yields (absences,
// workshop shares, holidays, one-off over weekly rows, rows without an end), what is left when it
// is called late in the day, how far the horizon reaches, who counts as a mechanic, and what the
// answer says when nobody can take the order; then the situation report of a small workshop.
#include "database/business/PlanerSpeicherQuelle.h"

#include "database/tests/planer_werkstatt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A planning row of the employee with the contact ID.
QPair<int, TPlanungsZeile> Z(int MAB, const QString& Typ, int VonTag, const QString& Von, std::optional<int> BisTag,
                            const QString& Bis, const QString& Wochentage = {}, int Anteil = 100)
{
    static int Zeile = 0;
    TPlanungsZeile z;
    z.Zeile = ++Zeile;
    z.VonTag = VonTag;
    z.VonZeit = Von;
    z.BisTag = BisTag;
    z.BisZeit = Bis;
    z.Typ = Typ;
    z.Woechentlich = !Wochentage.isEmpty();
    z.Wochentage = Wochentage;
    z.WSanteilProzent = Anteil;
    return {MAB, z};
}

// "dd.MM. hh:mm-hh:mm" per period, in list order.
QString Perioden(const QList<TArbeitsZeit>& Zeiten)
{
    QStringList s;
    for (const TArbeitsZeit& p : Zeiten) {
        const QString Von = DatumZeitText(false, p.Von / 1440.0);
        const QString Bis = DatumZeitText(false, p.Bis / 1440.0);
        s << Von.left(6) + u' ' + Von.right(5) + u'-' + Bis.right(5);
    }
    return s.join(u"; "_s);
}

const QString Geplant = u"Geplante Arbeitszeit"_s;
const QString NichtBerechenbar = u"Der Fertigstellung-Termin kann nicht berechnet werden.\r\n"_s;
const QString KeineArbeitszeit =
    NichtBerechenbar + u"Es wurden keine zugehörigen Datensätze mit zur Verfügung stehender Arbeitszeit gefunden."_s;
const QString KeineMitarbeiter = NichtBerechenbar + u"Es wurden keine zugehörigen Datensätze mit Mitarbeiter gefunden."_s;

TEST(Werkstattplaner, ArbeitszeitDerTageUndAntwort)
{
    // Monday 02.03.2026; Wednesday 01.01.2025 is New Year's Day.
    const int Mo = T(2026, 3, 2), Fr = T(2026, 3, 6), Neujahr = T(2025, 1, 1);
    const QString Alle = u"Mo, Di, Mi, Do, Fr"_s;
    using M = TPlanerSpeicherQuelle::TMitarbeiter;
    const QList<M> NurAB = {M{{u"AB"_s, 1, {}}, false}};
    struct Fall {
        const char* Name;
        double Jetzt;
        QList<M> Mitarbeiter;
        QList<QPair<int, TPlanungsZeile>> Zeilen;
        QString Eigenschaft;
        double Minuten; // the shown order's minutes; 0: the situation report
        QString Geplant;     // the scheduled employees after "?"
        QString Frei;        // the free periods of the first of them
        QString Meldung;
        double Termin;
    } Faelle[] = {
        {"Abwesenheit nimmt den Nachmittag", Um(Mo, 6), NurAB,
         {Z(1, Geplant, Mo, u"8:00"_s, Mo, u"12:00"_s, u"Mo"_s), Z(1, Geplant, Mo, u"13:00"_s, Mo, u"17:00"_s, u"Mo"_s),
          Z(1, u"krank"_s, Mo, u"13:00"_s, Mo, u"17:00"_s)},
         {}, 0, u"AB"_s, u"02.03. 08:00-12:00"_s, {}, 0},
        {"Abwesenheit teilt den Morgen, der Rest hinten an", Um(Mo, 6), NurAB,
         {Z(1, Geplant, Mo, u"8:00"_s, Mo, u"12:00"_s, u"Mo"_s), Z(1, Geplant, Mo, u"13:00"_s, Mo, u"17:00"_s, u"Mo"_s),
          Z(1, u" Urlaub "_s, Mo, u"10:00"_s, Mo, u"11:00"_s)},
         {}, 0, u"AB"_s, u"02.03. 08:00-10:00; 02.03. 13:00-17:00; 02.03. 11:00-12:00"_s, {}, 0},
        {"Abwesenheit am Freitag lässt Montag", Um(Mo, 6), NurAB,
         {Z(1, Geplant, Mo, u"8:00"_s, Fr, u"12:00"_s, u"Mo, Fr"_s), Z(1, u"Urlaub"_s, Fr, u"0:00"_s, Fr, u"0:00"_s)},
         {}, 0, u"AB"_s, u"02.03. 08:00-12:00"_s, {}, 0},
        {"Anteil 25 %", Um(Mo, 6), NurAB, {Z(1, Geplant, Mo, u"08:00"_s, Mo, u"16:00"_s, u"Mo"_s, 25)},
         {}, 0, u"AB"_s, u"02.03. 14:00-16:00"_s, {}, 0},
        {"Anteil 0 %", Um(Mo, 6), NurAB, {Z(1, Geplant, Mo, u"08:00"_s, Mo, u"16:00"_s, u"Mo"_s, 0)},
         {}, 0, u"AB"_s, {}, KeineArbeitszeit, 0},
        {"Anteil 100 %", Um(Mo, 6), NurAB, {Z(1, Geplant, Mo, u"08:00"_s, Mo, u"16:00"_s, u"Mo"_s, 100)},
         {}, 0, u"AB"_s, u"02.03. 08:00-16:00"_s, {}, 0},
        {"Feiertag am Mittwoch zählt als Sonntag", Um(Neujahr, 6), NurAB,
         {Z(1, Geplant, Neujahr, u"08:00"_s, Neujahr, u"16:00"_s, Alle)}, {}, 0, u"AB"_s, {}, KeineArbeitszeit, 0},
        {"Feiertag mit So in den Wochentagen", Um(Neujahr, 6), NurAB,
         {Z(1, Geplant, Neujahr, u"08:00"_s, Neujahr, u"16:00"_s, Alle + u", So"_s)},
         {}, 0, u"AB"_s, u"01.01. 08:00-16:00"_s, {}, 0},
        {"einmalige Zeile vor wöchentlicher", Um(Mo, 6), NurAB,
         {Z(1, Geplant, Mo, u"08:00"_s, Mo, u"16:00"_s, u"Mo"_s), Z(1, Geplant, Mo, u"10:00"_s, Mo, u"12:00"_s)},
         {}, 0, u"AB"_s, u"02.03. 10:00-12:00"_s, {}, 0},
        {"Zeile ohne Enddatum zählt nie", Um(Mo, 6), NurAB,
         {Z(1, Geplant, Mo, u"08:00"_s, std::nullopt, u"16:00"_s, Alle)}, {}, 0, u"AB"_s, {}, KeineArbeitszeit, 0},
        {"um 14 Uhr nach der einzigen Zeit des Tages", Um(Mo, 14), NurAB,
         {Z(1, Geplant, Mo, u"08:00"_s, Mo + 1, u"12:00"_s, u"Mo, Di"_s)},
         {}, 60, u"AB"_s, u"03.03. 08:00-12:00"_s, u"Frühester Termin: 03.03.2026 09:00\r\nMitarbeiter: AB"_s, Um(Mo + 1, 9)},
        {"Horizont am Freitag endet am Mittwoch", Um(Fr, 6), NurAB,
         {Z(1, Geplant, Mo, u"08:00"_s, Mo + 14, u"12:00"_s, Alle)}, {}, 0, u"AB"_s,
         u"06.03. 08:00-12:00; 09.03. 08:00-12:00; 10.03. 08:00-12:00; 11.03. 08:00-12:00"_s, {}, 0},
        {"Eigenschaft als Eintrag der Liste", Um(Mo, 6),
         {M{{u"HM"_s, 2, u"Hilfsmechaniker"_s}, false}, M{{u"AB"_s, 1, u"Mechaniker, Fahrer"_s}, false},
          M{{u"XY"_s, 3, u"Mechaniker"_s}, true}},
         {Z(1, Geplant, Mo, u"08:00"_s, Mo, u"12:00"_s, u"Mo"_s), Z(2, Geplant, Mo, u"07:00"_s, Mo, u"12:00"_s, u"Mo"_s)},
         u"Mechaniker"_s, 30, u"AB"_s, u"02.03. 08:00-12:00"_s,
         u"Frühester Termin: 02.03.2026 08:30\r\nMitarbeiter: AB"_s, Um(Mo, 8, 30)},
        {"niemand mit der Eigenschaft", Um(Mo, 6), NurAB, {Z(1, Geplant, Mo, u"08:00"_s, Mo, u"12:00"_s, u"Mo"_s)},
         u"Mechaniker"_s, 30, {}, {}, KeineMitarbeiter, 0},
        {"niemand hat genug Zeit", Um(Mo, 6), NurAB, {Z(1, Geplant, Mo, u"08:00"_s, Mo, u"12:00"_s, u"Mo"_s)},
         {}, 600, u"AB"_s, u"02.03. 08:00-12:00"_s,
         NichtBerechenbar + u"Kein Mitarbeiter hat genug verfügbare Arbeitszeit für 600 Minuten."_s, 0},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TPlanerSpeicherQuelle q;
        q.Mitarbeiter = f.Mitarbeiter;
        q.Planungen = f.Zeilen;
        TWerkstattplaner p(q);
        TPlanerAufruf a;
        a.Jetzt = f.Jetzt;
        a.EigenschaftZustaendig = f.Eigenschaft;
        a.AuftragsID = f.Minuten > 0 ? 99 : -1;
        a.MinutenAktuellerAuftrag = f.Minuten;
        const TPlanerErgebnis e = p.Berechnen(a);
        QStringList Namen;
        for (int i = 1; i < p.MitarbeiterTage().size(); ++i)
            Namen << p.MitarbeiterTage()[i].Kurzname;
        EXPECT_EQ(S(p.MitarbeiterTage().value(0).Kurzname), "?");
        EXPECT_EQ(S(Namen.join(u", "_s)), S(f.Geplant));
        EXPECT_EQ(S(Perioden(p.MitarbeiterTage().value(1).ArbeitsZeit_Verfuegbar)), S(f.Frei));
        EXPECT_EQ(S(e.Meldung), S(f.Meldung));
        EXPECT_EQ(e.TerminGefunden, f.Termin > 0);
        EXPECT_NEAR(e.Termin, f.Termin, 1e-9);
        // Nothing to enter without a moment: never day 0 or an empty mechanic.
        EXPECT_EQ(e.Monteur.isEmpty(), !e.TerminGefunden);
    }
}

// A small workshop on Monday 02.03.2026 at 07:00: AB and CD work 08:00-12:00 Monday to
// Wednesday; 15 minutes are added to every order.
class Werkstattlage : public ::testing::Test {
protected:
    const int Mo = T(2026, 3, 2);
    TPlanerSpeicherQuelle q;
    TPlanerAufruf a;

    void SetUp() override
    {
        using M = TPlanerSpeicherQuelle::TMitarbeiter;
        q.Mitarbeiter = {M{{u"AB"_s, 1, {}}, false}, M{{u"CD"_s, 2, {}}, false}};
        q.Planungen = {Z(1, Geplant, Mo, u"08:00"_s, Mo + 2, u"12:00"_s, u"Mo, Di, Mi"_s),
                       Z(2, Geplant, Mo, u"08:00"_s, Mo + 2, u"12:00"_s, u"Mo, Di, Mi"_s)};
        a.Jetzt = Um(Mo, 7);
        a.AngeboteneMonteure = {u"AB"_s, u"CD"_s, u"EF"_s};
        a.MinutenRichtZeitProAuftrag = 15;
    }
    void Auftrag(int ID, const QString& Monteur, int Tag, const QString& Zeit, double Sekunden,
                 const QString& Zustand = {})
    {
        q.Auftraege << TPlanerAuftrag{ID, Zustand, Monteur, u"Kunde "_s + QString::number(ID), Tag, Zeit};
        q.Arbeiten.insert(ID, Sekunden);
    }
};

TEST_F(Werkstattlage, ListenDerAuftragsLage)
{
    // Overdue without a mechanic: handed out to the next free employee (AB, read first).
    Auftrag(1, {}, Mo - 1, u"10:00"_s, 30 * 60);
    // Overdue with AB: AB's backlog.
    Auftrag(2, u"AB"_s, Mo - 2, {}, 15 * 60);
    // No date at all: overdue, "-- kein Termin --".
    Auftrag(3, u"CD"_s, 0, {}, 0);
    // A mechanic the window does not offer: list A, then treated as without one.
    Auftrag(4, u"ZZ"_s, Mo + 1, u"12:00"_s, 30 * 60 + 30);
    // Offered but not scheduled: cannot be placed.
    Auftrag(5, u"EF"_s, Mo, u"11:00"_s, 60 * 60);
    // Due when CD's free time begins (CD took its own backlog and order 1 first): it does not fit
    // and is placed from CD's next free minute on, into Tuesday.
    Auftrag(6, u"CD"_s, Mo, u"09:00"_s, 200 * 60);
    // Finished orders take no part.
    Auftrag(7, u"AB"_s, Mo, u"08:00"_s, 100 * 60, u"ERLEDIGT"_s);
    // So much overdue work that no one can take it: its minutes stay with "?".
    Auftrag(8, {}, Mo - 3, {}, 3000 * 60);

    TWerkstattplaner p(q);
    const TPlanerErgebnis e = p.Berechnen(a);
    ASSERT_TRUE(e.Berechnet);
    EXPECT_EQ(S(LageText(e)),
              S(u"--- Diese Aufträge haben keinen \"gültigen\" Monteur: ---\r\n"
              u"03.03.2026 12:00   4 / Kunde 4(46) ZZ\r\n"
              u"\r\n"
              u"--- Fertigstellungs-Datum überschritten: ---\r\n"
              u"-- kein Termin --       3 / Kunde 3(15) CD\r\n"
              u"27.02.2026 00:00   8 / Kunde 8(3015) \r\n"
              u"28.02.2026 00:00   2 / Kunde 2(30) AB\r\n"
              u"01.03.2026 10:00   1 / Kunde 1(45) \r\n"
              u"Aus diesen Tagen werden 3015 Minuten zunächst auf die verfügbare Monteur-Arbeitszeit verteilt.\r\n"
              u"\r\n"
              u"--- Fertigstellungs-Termin nicht mehr realisierbar: ---\r\n"
              u"02.03.2026 09:00   6 / Kunde 6(215) CD\r\n"
              u"Frühestens fertig: 03.03.2026 08:35\r\n"
              u"\r\n"
              u"02.03.2026 11:00   5 / Kunde 5(75) EF | Kein Terminvorschlag.\r\n"
              u"\r\n"_s));
    // Readings: the employees, the orders, one planning reading per employee, one labour
    // reading per open order (the finished one is not read).
    EXPECT_EQ(q.Abfragen, 1 + 1 + 2 + 7);
}

TEST_F(Werkstattlage, AngezeigterAuftragKommtNachAllenAnderen)
{
    Auftrag(1, u"AB"_s, Mo, u"12:00"_s, 225 * 60); // AB's whole Monday with the 15 minutes
    Auftrag(2, u"CD"_s, Mo, u"12:00"_s, 105 * 60); // CD until 10:00
    // The shown order, overdue and with AB: its minutes are not AB's backlog.
    Auftrag(3, u"AB"_s, Mo - 1, {}, 600 * 60);
    a.AuftragsID = 3;
    a.MinutenAktuellerAuftrag = 60;
    TWerkstattplaner p(q);
    TPlanerErgebnis e = p.Berechnen(a);
    EXPECT_TRUE(e.TerminGefunden);
    EXPECT_EQ(S(e.Monteur), "CD");
    EXPECT_EQ(S(e.Meldung), S(u"Frühester Termin: 02.03.2026 11:00\r\nMitarbeiter: CD"_s));
    EXPECT_EQ(p.MitarbeiterTage()[1].Minuten_NochZuErledigen_VergangeneTage, 0);

    // Wanting AB: Tuesday.
    a.AuftragsMitarbeiter = u" ab "_s;
    e = TWerkstattplaner(q).Berechnen(a);
    EXPECT_EQ(S(e.Meldung), S(u"Frühester Termin: 03.03.2026 09:00\r\nMitarbeiter: AB"_s));
    // Wanting someone who is not scheduled: said so, nothing to enter.
    a.AuftragsMitarbeiter = u"EF"_s;
    e = TWerkstattplaner(q).Berechnen(a);
    EXPECT_FALSE(e.TerminGefunden);
    EXPECT_TRUE(e.Monteur.isEmpty());
    EXPECT_EQ(S(e.Meldung), S(NichtBerechenbar + u"Der Mitarbeiter EF hat nicht genug verfügbare Arbeitszeit für 60 Minuten."_s));
}

TEST_F(Werkstattlage, MinutenMitRichtzeitGeradeGerundet)
{
    const struct {
        double Sekunden;
        int Extra;
        QString Minuten;
    } Faelle[] = {{30 * 60, 15, u"45"_s}, {30.5 * 60, 0, u"30"_s}, {31.5 * 60, 0, u"32"_s}, {0, 0, u"0"_s}};
    for (const auto& f : Faelle) {
        q.Auftraege.clear();
        q.Arbeiten.clear();
        Auftrag(1, u"ZZ"_s, Mo, u"12:00"_s, f.Sekunden);
        a.MinutenRichtZeitProAuftrag = f.Extra;
        const TPlanerErgebnis e = TWerkstattplaner(q).Berechnen(a);
        ASSERT_EQ(e.ListeA.size(), 1);
        EXPECT_EQ(S(e.ListeA[0].Minuten), S(f.Minuten)) << f.Sekunden;
    }
}

TEST_F(Werkstattlage, SpaetestmoeglichLaesstDenMorgenFrei)
{
    // Due Wednesday noon without a mechanic: placed as late as possible, it leaves Monday free.
    Auftrag(1, {}, Mo + 2, u"12:00"_s, 45 * 60);
    a.ArbeitsbeginnMoeglichstSpaet = true;
    a.AuftragsID = 99;
    a.MinutenAktuellerAuftrag = 60;
    TWerkstattplaner p(q);
    const TPlanerErgebnis e = p.Berechnen(a);
    EXPECT_EQ(S(e.Meldung), S(u"Frühester Termin: 02.03.2026 09:00\r\nMitarbeiter: AB"_s));
    EXPECT_TRUE(e.ListeC.isEmpty());
    // The latest free employee is the one whose time, counted forward, covers it latest: equal
    // here, so the first read; its Wednesday ends an hour earlier.
    EXPECT_EQ(S(Perioden(p.MitarbeiterTage()[1].ArbeitsZeit_Verfuegbar)),
              "02.03. 08:00-12:00; 03.03. 08:00-12:00; 04.03. 08:00-11:00");
}

TEST(Werkstattplaner, ArbeitstageAddieren)
{
    const int Fr = T(2026, 3, 6);
    const struct {
        int Von, Anzahl, Erwartet;
    } Faelle[] = {{Fr, 3, Fr + 5}, {Fr - 4, 3, Fr - 1}, {Fr + 1, 1, Fr + 3}, {Fr, 0, Fr}};
    for (const auto& f : Faelle)
        EXPECT_EQ(ArbeitstageAddieren(f.Von, f.Anzahl), f.Erwartet) << f.Von << " " << f.Anzahl;
}

} // namespace
} // namespace korv::test
