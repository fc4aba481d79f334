// The planning, wage and employee rules as tables of cases: which stored entries a new one
// collides with, the order of start and end, the times filled in, weekly entries without days,
// the wage of a worked period slice by slice, and the short-name and shortcut-key checks.
#include "database/business/Zeitplanungsregeln.h"

#include "database/tests/planer_werkstatt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Head of the expected message. It already ends in a line break, so the conflicting rows follow it
// directly, separated by \r\n and with no break after the last one.
const QString Ueberschneidung = u"Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\n"_s;

// An empty expected message means that the new entry is allowed. A conflict needs the same type,
// compared without case and outer blanks, and the same weekly flag. Both ends of a period belong
// to it: a start at 12:00 collides with a stored end at 12:00, a start at 12:01 does not.
TEST(Zeitplanungsregeln, UeberschneidungMitBestehendemEintrag)
{
    const int Aug = T(2026, 8, 1) - 1; // Aug + n is the n-th of August
    // Ends at 0:00 on the 16th, the first minute of that day, so the case "danach" can start at
    // 0:01 on the same day without a conflict.
    const TPlanungsEintrag Urlaub{1, Aug + 1, u"0:00"_s, Aug + 16, u"0:00"_s, u"Urlaub"_s, false};
    const TPlanungsEintrag Vormittag{2, Aug + 3, u"8:00"_s, Aug + 3, u"12:00"_s, u"Geplante Arbeitszeit"_s, false};
    // Has the type and the start day to collide with the holiday cases, but 0 as its end day. No
    // expected message names row 3, so a stored entry like this must not count as a conflict.
    const TPlanungsEintrag OhneEnde{3, Aug + 1, u"8:00"_s, 0, u"12:00"_s, u"Urlaub"_s, false};
    const struct {
        const char* Name;
        TPlanungsEintrag Neu;
        // Row number of the entry being changed, 0 for a new one. That row is left out of the
        // comparison: row 2 moved to 9:00-13:00 overlaps its own stored 8:00-12:00 and is still
        // allowed.
        int EigeneZeile;
        QString Meldung;
    } Faelle[] = {
        {"Urlaub in Urlaub", {0, Aug + 10, u"08:00"_s, Aug + 20, u"17:00"_s, u"Urlaub"_s, false}, 0,
         Ueberschneidung + u"Zeile 1  01.08.2026 00:00:00 - 16.08.2026 00:00:00"_s},
        {"Typ ohne Rücksicht auf Gross und Klein", {0, Aug + 10, u"08:00"_s, Aug + 20, u"17:00"_s, u" urlaub"_s, false},
         0, Ueberschneidung + u"Zeile 1  01.08.2026 00:00:00 - 16.08.2026 00:00:00"_s},
        {"krank in Urlaub", {0, Aug + 10, u"08:00"_s, Aug + 20, u"17:00"_s, u"krank"_s, false}, 0, {}},
        {"12:00 gegen 12:00", {0, Aug + 3, u"12:00"_s, Aug + 3, u"16:00"_s, u"Geplante Arbeitszeit"_s, false}, 0,
         Ueberschneidung + u"Zeile 2  03.08.2026 08:00:00 - 03.08.2026 12:00:00"_s},
        {"12:01 danach", {0, Aug + 3, u"12:01"_s, Aug + 3, u"16:00"_s, u"Geplante Arbeitszeit"_s, false}, 0, {}},
        {"anderer Wöchentlich-Wert", {0, Aug + 3, u"12:00"_s, Aug + 3, u"16:00"_s, u"Geplante Arbeitszeit"_s, true},
         0, {}},
        {"der geänderte Eintrag selbst", {2, Aug + 3, u"9:00"_s, Aug + 3, u"13:00"_s, u"Geplante Arbeitszeit"_s, false},
         2, {}},
        {"zwei Konflikte", {0, Aug + 2, u"0:00"_s, Aug + 4, u"0:00"_s, u"Urlaub"_s, false}, 0,
         Ueberschneidung + u"Zeile 1  01.08.2026 00:00:00 - 16.08.2026 00:00:00\r\nZeile 4  03.08.2026 10:00:00 - 03.08.2026 11:00:00"_s},
        {"danach", {0, Aug + 16, u"0:01"_s, Aug + 17, u"0:00"_s, u"Urlaub"_s, false}, 0, {}},
    };
    // Row 4 is spelled in capitals on purpose. In "zwei Konflikte" it must be found beside row 1,
    // in list order, while row 2 at the same hours stays out because its type differs.
    const QList<TPlanungsEintrag> Bestehende = {
        Urlaub, Vormittag, OhneEnde, {4, Aug + 3, u"10:00"_s, Aug + 3, u"11:00"_s, u"URLAUB"_s, false}};
    for (const auto& f : Faelle) {
        const TRegelAntwort r = UeberschneidungMitBestehendemArbeitszeiteintrag(f.Neu, Bestehende, f.EigeneZeile);
        EXPECT_EQ(r.Erlaubt, f.Meldung.isEmpty()) << f.Name;
        EXPECT_EQ(S(r.Meldung), S(f.Meldung)) << f.Name;
    }
}

// Day and time are compared together as one moment: 23:00 to 1:00 of the next day passes although
// 23 is greater than 1, and 0:00 to 23:59 of the day before fails. Equal start and end are
// allowed.
TEST(Zeitplanungsregeln, ZeitraumUndWochentage)
{
    const int Tag = T(2026, 3, 5);
    const QString Hinter = u"Der Startzeitpunkt kann nicht hinter dem Zielzeitpunkt liegen"_s;
    const struct {
        TPlanungsEintrag e;
        QString Meldung;
    } Zeitraeume[] = {
        {{0, Tag, u"8:00"_s, Tag, u"8:00"_s, {}, false}, {}},
        {{0, Tag, u"8:01"_s, Tag, u"8:00"_s, {}, false}, Hinter},
        {{0, Tag + 1, u"0:00"_s, Tag, u"23:59"_s, {}, false}, Hinter},
        {{0, Tag, u"23:00"_s, Tag + 1, u"1:00"_s, {}, false}, {}},
    };
    // These cases have no name, so the start time labels a failure; keep it different in each
    // case.
    for (const auto& f : Zeitraeume)
        EXPECT_EQ(S(ZeitraumPlausibilitaetPruefen(f.e).Meldung), S(f.Meldung)) << f.e.VonZeit.toStdString();

    const QString Markieren = u"Bei wöchentlicher Wiederkehr markieren Sie bitte auch die Wochentage."_s;
    EXPECT_EQ(S(KeineWochentageBeiWoechentlich(true, {}).Meldung), S(Markieren));
    // Blanks alone count as no weekdays.
    EXPECT_EQ(S(KeineWochentageBeiWoechentlich(true, u"  "_s).Meldung), S(Markieren));
    EXPECT_TRUE(KeineWochentageBeiWoechentlich(false, {}).Erlaubt);
    EXPECT_TRUE(KeineWochentageBeiWoechentlich(true, u"Mo"_s).Erlaubt);
}

// A missing end time means that the last day counts in full, so the end becomes 0:00 of the
// following day: Tag + 2 with a blank time turns into Tag + 3, 0:00. Without an end date the start
// day is taken first, which gives Tag + 1, 0:00.
TEST(Zeitplanungsregeln, FehlendeUhrzeitenErgaenzen)
{
    const int Tag = T(2026, 3, 5);
    const struct {
        const char* Name;
        TPlanungsEintrag Vorher, Nachher;
        // The flags expected back from the call. BisTag is more than a mark for a changed value:
        // with an end day before the start it is true although the day stays Tag - 1.
        bool BisTag, VonZeit, BisZeit;
    } Faelle[] = {
        {"ohne Zeiten an einem Tag", {0, Tag, {}, Tag, {}, {}, false}, {0, Tag, u"0:00"_s, Tag + 1, u"0:00"_s, {}, false},
         true, true, true},
        {"mit Zeiten unverändert", {0, Tag, u"8:00"_s, Tag, u"9:00"_s, {}, false},
         {0, Tag, u"8:00"_s, Tag, u"9:00"_s, {}, false}, false, false, false},
        {"nur ohne Endzeit", {0, Tag, u"8:00"_s, Tag + 2, u" "_s, {}, false},
         {0, Tag, u"8:00"_s, Tag + 3, u"0:00"_s, {}, false}, true, false, true},
        {"Ende vor dem Start wird gezeigt", {0, Tag, u"8:00"_s, Tag - 1, u"9:00"_s, {}, false},
         {0, Tag, u"8:00"_s, Tag - 1, u"9:00"_s, {}, false}, true, false, false},
        {"ohne Enddatum und Endzeit", {0, Tag, u"8:00"_s, 0, {}, {}, false},
         {0, Tag, u"8:00"_s, Tag + 1, u"0:00"_s, {}, false}, true, false, true},
    };
    for (const auto& f : Faelle) {
        // The call fills in the entry it is given, so it works on a copy and the table stays as
        // written.
        TPlanungsEintrag e = f.Vorher;
        const TErgaenzteUhrzeiten g = FehlendeUhrzeitenErgaenzen(e);
        EXPECT_EQ(S(e.VonZeit), S(f.Nachher.VonZeit)) << f.Name;
        EXPECT_EQ(S(e.BisZeit), S(f.Nachher.BisZeit)) << f.Name;
        EXPECT_EQ(e.BisTag, f.Nachher.BisTag) << f.Name;
        EXPECT_EQ(g.BisTag, f.BisTag) << f.Name;
        EXPECT_EQ(g.VonZeit, f.VonZeit) << f.Name;
        EXPECT_EQ(g.BisZeit, f.BisZeit) << f.Name;
    }
}

TEST(Zeitplanungsregeln, LohnFuerZeitraum)
{
    const int Mo = T(2026, 5, 25); // a Monday; Sunday 31.05.
    const int Mai = T(2026, 5, 1) - 1;
    // Builds a wage row from what a case cares about. Without Ab it is valid from 1 May, before
    // all the periods tested; a BisDatum of 0 leaves the end open.
    auto L = [&](double Lohn, const QString& Von = {}, const QString& Bis = {}, const QString& Tage = {},
                 int Ab = 0, int BisDatum = 0) {
        return TEntlohnung{Ab ? Ab : Mai + 1, BisDatum, Lohn, Von, Bis, Tage, 0};
    };
    // The 7 is the employee number passed to the call below; change both together. The message
    // names the whole period asked for, not the gap: if only 07:45-08:00 is unpaid, it still says
    // 07:45 to 09:10.
    const QString Fehlt = u"Es fehlen (ganz oder teilweise) passende Entlohnungszeilen für Mitarbeiter 7 von "_s;
    const struct {
        const char* Name;
        double Start, Ende;
        QList<TEntlohnung> Zeilen;
        // Paid by the minute: 07:45-09:10 is 85 minutes, at 12 an hour 17.00. Where rows overlap
        // the higher wage counts. The case of 400 days pays 8784, which is 366 days of 24 hours at
        // 1, and reports the rest as missing.
        double Lohn;
        // Filled where two different wages were paid, empty for a single one. Its hours are
        // rounded for display: 0,52h x 10 and 0,17h x 20 would give 8.60, but the wage comes from
        // 31 and 10 minutes and is 8.50.
        QString Info;
        // An empty list of wage rows gives 0 without a message, while a row with a wage of 0
        // counts as missing.
        QString Meldung;
    } Faelle[] = {
        {"07:45-09:10 ganz bezahlt", Um(Mo, 7, 45), Um(Mo, 9, 10), {L(12)}, 17.00, {}, {}},
        {"Zeile ab 08:00 deckt 07:45-08:00 nicht", Um(Mo, 7, 45), Um(Mo, 9, 10), {L(12, u"08:00"_s, u"18:00"_s)}, 14.00,
         {}, Fehlt + u"25.05.2026 07:45:00 bis 25.05.2026 09:10:00"_s},
        {"08:29 bis zur vollen Stunde in einer Scheibe", Um(Mo, 8, 29), Um(Mo, 9, 10),
         {L(10, u"08:00"_s, u"09:00"_s), L(20, u"09:00"_s)}, 8.50, u"0,52h x 10,00\r\n0,17h x 20,00"_s, {}},
        {"zwei Zeilen zugleich, die höhere zahlt", Um(Mo, 8), Um(Mo, 10), {L(12), L(15)}, 30.00, {}, {}},
        {"0 je Stunde zahlt nie", Um(Mo, 8), Um(Mo, 10), {L(0)}, 0, {},
         Fehlt + u"25.05.2026 08:00:00 bis 25.05.2026 10:00:00"_s},
        {"gültig bis 31.05. zahlt den 31.05.", Um(Mai + 31, 10), Um(Mai + 31, 12), {L(12, {}, {}, {}, 0, Mai + 31)},
         24.00, {}, {}},
        {"gültig bis 30.05. zahlt den 31.05. nicht", Um(Mai + 31, 10), Um(Mai + 31, 12),
         {L(12, {}, {}, {}, 0, Mai + 30)}, 0, {}, Fehlt + u"31.05.2026 10:00:00 bis 31.05.2026 12:00:00"_s},
        {"gültig ab dem Folgetag", Um(Mai + 30, 23), Um(Mai + 31, 1), {L(12, {}, {}, {}, Mai + 31)}, 12.00, {},
         Fehlt + u"30.05.2026 23:00:00 bis 31.05.2026 01:00:00"_s},
        // Monday 08:00 to Wednesday 0:00: 40 hours on Monday and Tuesday.
        {"Wochentage", Um(Mo, 8), Um(Mo + 2, 0), {L(10, {}, {}, u"Mo, Di"_s)}, 400.00, {}, {}},
        {"Wochentage ohne Mittwoch", Um(Mo + 2, 8), Um(Mo + 2, 9), {L(10, {}, {}, u"Mo, Di"_s)}, 0, {},
         Fehlt + u"27.05.2026 08:00:00 bis 27.05.2026 09:00:00"_s},
        {"Uhrzeit bis Mitternacht", Um(Mo, 22), Um(Mo + 1, 2), {L(10, u"20:00"_s, u"00:00"_s), L(8)}, 36.00,
         u"2,00h x 10,00\r\n2,00h x 8,00"_s, {}},
        {"mehr als 502 halbe Stunden ganz bezahlt", Um(Mo, 0), Um(Mo + 12, 0), {L(10)}, 2880.00, {}, {}},
        {"über ein Jahr wird genannt", Um(Mo, 0), Um(Mo + 400, 0), {L(1)}, 8784.00, {},
         Fehlt + u"25.05.2026 00:00:00 bis 29.06.2027 00:00:00"_s},
        {"keine Lohnzeile: 0 ohne Meldung", Um(Mo, 8), Um(Mo, 10), {}, 0, {}, {}},
        {"Ende vor Start", Um(Mo, 10), Um(Mo, 8), {L(12)}, 0, {}, {}},
    };
    for (const auto& f : Faelle) {
        const TLohnErgebnis r = LohnFuerZeitraumBerechnen(7, f.Start, f.Ende, f.Zeilen);
        // Um builds moments as fractions of a day, which a double often cannot hold exactly, and
        // this comparison tolerates just four units in the last place. Errors from adding up
        // slices must therefore not reach the amount.
        EXPECT_DOUBLE_EQ(r.Lohn, f.Lohn) << f.Name;
        EXPECT_EQ(S(r.BerechnungsInfo), S(f.Info)) << f.Name;
        EXPECT_EQ(S(r.Meldung), S(f.Meldung)) << f.Name;
        EXPECT_EQ(r.Unvollstaendig, !f.Meldung.isEmpty()) << f.Name;
    }
}

TEST(Mitarbeiterregeln, KurznameUndKurzwahl)
{
    // Tom and "tom " are a duplicate that is already stored, differing in case and a trailing
    // blank.
    const QList<TMitarbeiterKurz> Alle = {{7, u"Max"_s, u"F7"_s}, {8, u"Tom"_s, {}}, {9, u"tom "_s, u"F9"_s}};
    const struct {
        const char* Name;
        QString Kurzname;
        // The employee's own ID, -1 for a new one. It excludes just that one row, so Tom with ID 8
        // is still told about ID 9. The message repeats the name as typed, not as stored.
        int EigeneID;
        QString Meldung;
    } Namen[] = {
        {"neuer max bei Max", u"max"_s, -1, u"Einen Mitarbeiter mit dem Kurznamen  max  gibt es bereits. (ID: 7 )."_s},
        {"Max ändert sich selbst", u"Max"_s, 7, {}},
        {"Tom neben tom, schon doppelt gespeichert", u"Tom"_s, 8,
         u"Einen Mitarbeiter mit dem Kurznamen  Tom  gibt es bereits. (ID: 9 )."_s},
        {"neuer Name", u"Maxi"_s, -1, {}},
        {"leer", u" "_s, -1, {}},
    };
    for (const auto& f : Namen)
        EXPECT_EQ(S(KurznameDoppeltPruefen(f.Kurzname, f.EigeneID, Alle).Meldung), S(f.Meldung)) << f.Name;

    const struct {
        // Here the owner is recognised by short name instead of ID, ignoring case: "max" may keep
        // the F7 of Max. An empty key is accepted.
        QString Taste, Eigener, Meldung;
    } Tasten[] = {
        {u"F7"_s, u"Tom"_s, u"Die Kurzwahl-Taste  F7  ist bereits dem Mitarbeiter  Max  zugeordnet."_s},
        {u"F7"_s, u"max"_s, {}},
        {u"F8"_s, u"Tom"_s, {}},
        {{}, u"Tom"_s, {}},
    };
    for (const auto& f : Tasten)
        EXPECT_EQ(S(KurzwahlPruefen(f.Taste, f.Eigener, Alle).Meldung), S(f.Meldung)) << S(f.Taste);
}

} // namespace
} // namespace korv::test
