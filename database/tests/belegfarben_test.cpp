// The colours of the document lists' cells as functions of a row's values and the colour settings:
// the three modes of the shared state colouring, the columns of the order and daily-business
// lists (due dates, state, material, pick-up call), the material list, and the coloured columns
// found from the settings' captions.
#include "core/EinstellungsZugriff.h"
#include "database/business/Belegfarben.h"

#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// Noon of day 46003.
constexpr double Jetzt = 46003.5;
// A default-constructed colour means the cell is not coloured. The tests also hold Gefaerbt() to
// that meaning.
constexpr TZellfarbe Normal{};
constexpr TZellfarbe Spaet{255, 65535};
// Regeln() sets neither this colour nor the two below, so these values have to agree with what the
// rules type or the colouring functions bring along themselves.
constexpr TZellfarbe Warnung{0, 5275647};
constexpr TZellfarbe Problem{16777215, 255};
constexpr TZellfarbe Anrufen{0, 6333684};

// The rules shared by the tests: one due-date rule, for the priority "hoch", and three state
// colours with small numbers that differ from each other, so a colour taken from the wrong entry
// shows up at once.
TZustandsfarbRegeln Regeln()
{
    TZustandsfarbRegeln r;
    // Late from the due moment on.
    r.PrioFarbenListe = {{u"hoch"_s, false, u'T', 0, Spaet.Schrift, Spaet.HiGru}};
    // Each entry is a state and its two colour numbers, separated by bars. The upper-case ERLEDIGT
    // also checks that states are found without regard to case.
    FarbRecsAusListe({u"ERLEDIGT|10|11"_s, u"Bestellt|1|2"_s, u"Liegt bereit|3|4"_s}, r.FarbListe);
    return r;
}

// Builds a row of priority "hoch", the one Regeln() has a rule for; a test of the case without a
// rule must overwrite Prio. Day 0 stands for no due date, and Zeit can add a clock time to the
// day.
TBelegZeile Zeile(const QString& Zustand, double Tag, const QString& Zeit = {})
{
    TBelegZeile z;
    z.Zustand = Zustand;
    z.Prio = u"hoch"_s;
    z.ErledigenBisTag = Tag;
    z.ErledigenBisZeit = Zeit;
    return z;
}

// Gives a colour as readable text for failure messages; Spaet, for example, becomes 255/65535.
std::string Text(const TZellfarbe& f)
{
    return std::to_string(f.Schrift) + "/" + std::to_string(f.HiGru);
}

} // namespace

// Mode 0 colours by due date, 1 by material and 2 by the pick-up call. Any row that meets no
// condition, and mode 3 as well, must give Normal.
TEST(Belegfarben, DieDreiModiDerZustandsfarbe)
{
    // The next rows are copies that differ in one value from the row they are copied from, so a
    // mode 2 result can be traced to the call wish, the informed customer or the state. Day 0
    // keeps a due date out of it.
    TBelegZeile ohneAnruf = Zeile(u"OK abholbereit"_s, 0);
    TBelegZeile anrufen = ohneAnruf;
    anrufen.AnrufenWennFertig = true;
    TBelegZeile weissBescheid = anrufen;
    weissBescheid.KundeWeissBescheid = true;
    TBelegZeile andererZustand = anrufen;
    andererZustand.Zustand = u"In Arbeit"_s;
    TBelegZeile anrufenKleinMitBlanks = anrufen;
    anrufenKleinMitBlanks.Zustand = u" ok ABHOLBEREIT "_s;
    // Sets the material code and leaves the rest at its default. The rows below use 5 for a
    // problem, 4 for check or order, 3 for still to order, 2 for ordered, 0 for done and -1 for no
    // material.
    auto mitCode = [](int Code) {
        TBelegZeile z;
        z.MaterialCode = Code;
        return z;
    };
    // Three days overdue, yet without a colour, because no rule exists for this priority.
    TBelegZeile andererPrio = Zeile(u"offen"_s, 46000);
    andererPrio.Prio = u"niedrig"_s;
    // Due at 18:00, which is 46003.75 and still ahead of noon at 46003.5. If the 480 minutes were
    // subtracted, work would have to start at 10:00 and the row would be late.
    TBelegZeile mitAufwand = Zeile(u"offen"_s, 46003, u"18:00"_s);
    mitAufwand.Minuten = 480;

    const struct {
        const char* Name;
        int Modus;
        TBelegZeile Zeile;
        TZellfarbe Erwartet;
    } Faelle[] = {
        // Due dates: the table of the order list's columns below.
        {"0: fällig gestern", 0, Zeile(u"offen"_s, 46002), Spaet},
        {"0: Tag 1 ist kein Termin", 0, Zeile(u"offen"_s, 1), Normal},
        {"0: Priorität ohne Regel", 0, andererPrio, Normal},
        // Effort counts only for rules that say so.
        {"0: Aufwand zählt hier nicht", 0, mitAufwand, Normal},
        {"1: Problem", 1, mitCode(5), Problem},
        {"1: prüfen oder bestellen", 1, mitCode(4), Warnung},
        {"1: bestellt nach der Regel des Tagesgeschäfts", 1, mitCode(2), TZellfarbe{1, 2}},
        {"1: zu bestellen, ohne Regel", 1, mitCode(3), Normal},
        {"1: erledigt", 1, mitCode(0), TZellfarbe{10, 11}},
        {"1: ohne Material", 1, mitCode(-1), Normal},
        {"2: abholbereit, anrufen", 2, anrufen, Anrufen},
        {"2: Zustand ohne Rücksicht auf Groß und Klein", 2, anrufenKleinMitBlanks, Anrufen},
        {"2: Kunde weiß Bescheid", 2, weissBescheid, Normal},
        {"2: nicht anrufen", 2, ohneAnruf, Normal},
        {"2: noch nicht abholbereit", 2, andererZustand, Normal},
        {"3: kein Modus", 3, Zeile(u"offen"_s, 46002), Normal},
    };
    for (const auto& f : Faelle) {
        const TZellfarbe e = ZustandsfarbeNachModus(Regeln(), f.Modus, f.Zeile, Jetzt);
        EXPECT_EQ(e, f.Erwartet) << f.Name << ": " << Text(e);
        // Ties Gefaerbt() to the comparison with Normal, so that the two cannot drift apart.
        EXPECT_EQ(e.Gefaerbt(), !(f.Erwartet == Normal)) << f.Name;
    }
}

TEST(Belegfarben, SpaltenDerAuftragsliste)
{
    TBelegfarbenEinstellungen E;
    E.Regeln = Regeln();
    // These are the order's own states, kept apart from the list in Regeln. The entry for Wartet
    // has letters where the numbers belong, so it must leave the state without a colour.
    FarbRecsAusListe({u"In Arbeit|255|65280"_s, u"Wartet|x|y"_s}, E.BelegZustaende);
    // Columns: 0 ID, 1 due day, 2 time, 3 state, 4 material, 5 call, 6 name.
    TFarbspalten S;
    // Day and time are both due-date columns and get the same colour from the combined due moment.
    S.Termin = {1, 2};
    S.Material = 4;
    // The position in this list has to match the column number, since the loop picks the field
    // name by it. S holds no index for the state and call columns, so the name is what identifies
    // them.
    const QStringList Felder{u"WSA_ID"_s, u"WSA_ErledigenBis_DT"_s, u"WSA_ErledigenBis_Zeit"_s,
                             u"WSA_Zustand"_s, u"WSA_MaterialSpalte"_s, u"WSA_AnrufenWennFertig"_s,
                             u"WSA_Kunde_Name"_s};
    // Due a week ahead, so a colour in this row can only come from the material.
    TBelegZeile problem = Zeile(u"offen"_s, 46010);
    problem.MaterialCode = 5;
    // Overdue and ready for pick-up: the due-date column stays Normal because of the state, while
    // the call column is painted.
    TBelegZeile anrufen = Zeile(u"OK abholbereit"_s, 46002);
    anrufen.AnrufenWennFertig = true;

    const struct {
        const char* Name;
        int Spalte;
        TBelegZeile Zeile;
        TZellfarbe Erwartet;
    } Faelle[] = {
        {"Termin vorbei", 1, Zeile(u"offen"_s, 46002), Spaet},
        {"Termin heute, schon vorbei", 2, Zeile(u"offen"_s, 46003, u"08:00"_s), Spaet},
        {"Termin heute, noch nicht", 1, Zeile(u"offen"_s, 46003, u"18:00"_s), Normal},
        {"Termin in der Zukunft", 2, Zeile(u"offen"_s, 46010), Normal},
        {"ohne Termin", 1, Zeile(u"offen"_s, 0), Normal},
        {"erledigt ist nie zu spät", 1, Zeile(u" erledigt"_s, 46002), Normal},
        {"abholbereit ist nie zu spät", 1, anrufen, Normal},
        {"keine Terminspalte", 6, Zeile(u"offen"_s, 46002), Normal},
        {"Zustand mit Regel", 3, Zeile(u"in arbeit"_s, 46010), TZellfarbe{255, 65280}},
        {"Zustand ohne Regel", 3, Zeile(u"offen"_s, 46002), Normal},
        {"Regel ohne gültige Farben", 3, Zeile(u"Wartet"_s, 46002), Normal},
        {"Materialspalte", 4, problem, Problem},
        {"Material nur in seiner Spalte", 6, problem, Normal},
        {"Anrufspalte", 5, anrufen, Anrufen},
    };
    for (const auto& f : Faelle) {
        // For a due date today the clock time decides: 08:00 is 46003.33 and already past at
        // 46003.5, 18:00 is 46003.75 and not. Column 6 shows that an overdue row colours its
        // due-date columns and not its other cells.
        const TZellfarbe e = KopfZellfarbe(TFarbListe::Auftraege, E, S, f.Spalte, Felder[f.Spalte], f.Zeile, Jetzt);
        EXPECT_EQ(e, f.Erwartet) << f.Name << ": " << Text(e);
    }

    // A due-date column that is also the state column: the state's rule paints over the due
    // colour; without a rule the due colour stays.
    TFarbspalten Zustandstermin;
    // Column 3 holds the state, so here two colourings meet in one cell.
    Zustandstermin.Termin = {3};
    EXPECT_EQ(KopfZellfarbe(TFarbListe::Auftraege, E, Zustandstermin, 3, u"WSA_Zustand"_s,
                            Zeile(u"In Arbeit"_s, 46002), Jetzt),
              (TZellfarbe{255, 65280}));
    EXPECT_EQ(KopfZellfarbe(TFarbListe::Auftraege, E, Zustandstermin, 3, u"WSA_Zustand"_s,
                            Zeile(u"offen"_s, 46002), Jetzt),
              Spaet);
}

TEST(Belegfarben, SpaltenDesTagesgeschaeftsUndDerMaterialliste)
{
    TBelegfarbenEinstellungen E;
    E.Regeln = Regeln();
    // The order's state rules play no part in the daily business.
    FarbRecsAusListe({u"Bestellt|7|8"_s}, E.BelegZustaende);
    TFarbspalten S;
    S.Termin = {1};
    const struct {
        const char* Name;
        int Spalte;
        QString Feld;
        TBelegZeile Zeile;
        TZellfarbe Erwartet;
    } Faelle[] = {
        {"Zustand nach den Farben des Tagesgeschäfts", 2, u"TG_Zustand"_s, Zeile(u"bestellt"_s, 46010), TZellfarbe{1, 2}},
        {"Zustand ohne Regel", 2, u"TG_Zustand"_s, Zeile(u"neu"_s, 46010), Normal},
        {"Termin vorbei", 1, u"TG_ErledigenBis_DT"_s, Zeile(u"neu"_s, 46002), Spaet},
        // Unlike the order list, a finished case stays coloured by its due date.
        {"erledigt, Termin vorbei", 1, u"TG_ErledigenBis_DT"_s, Zeile(u"ERLEDIGT"_s, 46002), Spaet},
        {"Termin in der Zukunft", 1, u"TG_ErledigenBis_DT"_s, Zeile(u"neu"_s, 46010), Normal},
        {"andere Spalte", 0, u"TG_ID"_s, Zeile(u"neu"_s, 46002), Normal},
    };
    for (const auto& f : Faelle) {
        // "bestellt" has to come back as 1 and 2 from Regeln; 7 and 8 would mean that the order's
        // list had been searched.
        const TZellfarbe e = KopfZellfarbe(TFarbListe::Tagesgeschaeft, E, S, f.Spalte, f.Feld, f.Zeile, Jetzt);
        EXPECT_EQ(e, f.Erwartet) << f.Name << ": " << Text(e);
    }

    const struct {
        QString Feld;
        QString Wert;
        TZellfarbe Erwartet;
    } Material[] = {
        {u"WSAM_Verfuegbarkeit"_s, u"Problem"_s, Problem},
        {u"WSAM_Verfuegbarkeit"_s, u" prüfen "_s, Warnung},
        {u"WSAM_Verfuegbarkeit"_s, u"Bestellen!"_s, Warnung},
        {u"WSAM_Verfuegbarkeit"_s, u"Bestellt"_s, TZellfarbe{1, 2}},
        {u"WSAM_Verfuegbarkeit"_s, u"Liegt bereit"_s, TZellfarbe{3, 4}},
        {u"WSAM_Verfuegbarkeit"_s, u"irgendwas"_s, Normal},
        {u"WSAM_Zustand_ImTG"_s, u"Liegt bereit"_s, TZellfarbe{3, 4}},
        {u"WSAM_Zustand_ImTG"_s, u"ERLEDIGT"_s, TZellfarbe{10, 11}},
        {u"WSAM_Zustand_ImTG"_s, u""_s, Normal},
        {u"WSAM_Text1"_s, u"Problem"_s, Normal},
    };
    for (const auto& m : Material) {
        // The field is what counts first: the word Problem in WSAM_Text1 stays Normal. For the
        // availability, texts are matched trimmed and without regard to case; Problem, prüfen and
        // Bestellen! have fixed colours, while Bestellt and Liegt bereit take theirs from the
        // state rules.
        const TZellfarbe e = MaterialzeilenFarbe(E.Regeln, m.Feld, m.Wert);
        EXPECT_EQ(e, m.Erwartet) << m.Feld.toStdString() << " " << m.Wert.toStdString() << ": " << Text(e);
    }
}

TEST(Belegfarben, FarbigeSpaltenNachDenBeschriftungen)
{
    // The position of a caption is the column number that the function returns, so "Erledigen bis"
    // is 1 and "Material" is 4.
    const QStringList Beschriftungen{u"ID"_s, u"Erledigen bis"_s, u"Zeit"_s, u"Priorität"_s, u"Material"_s};
    const struct {
        const char* Name;
        QString TerminFelder;
        QString MaterialSpalte;
        QList<int> Termin;
        int Material;
    } Faelle[] = {
        {"Liste mit Komma und Blank", u"Erledigen bis, Zeit"_s, u"material"_s, {1, 2}, 4},
        {"ein Feld allein", u"zeit"_s, {}, {2}, -1},
        {"nur ein Teil eines Namens", u"Erledigen bisher"_s, u"Mat"_s, {}, -1},
        {"leere Einstellungen", {}, {}, {}, -1},
    };
    for (const auto& f : Faelle) {
        // Names are compared whole, without regard to case and surrounding blanks. "Erledigen
        // bisher" must not hit "Erledigen bis", nor "Mat" hit "Material". No match gives an empty
        // list and -1 for the material.
        const TFarbspalten s = FarbspaltenErmitteln(Beschriftungen, f.TerminFelder, f.MaterialSpalte);
        EXPECT_EQ(s.Termin, f.Termin) << f.Name;
        EXPECT_EQ(s.Material, f.Material) << f.Name;
    }
}

// The settings a list reads as its window is created: the order's state rules, its coloured
// columns, and the daily business's due-date columns from its own setting.
TEST(Belegfarben, EinstellungenDerListen)
{
    // The store in memory is installed as the shared instance by its address, so it has to outlive
    // every read and be taken out again at the end.
    EinstellungenImSpeicher Speicher;
    EinstellungsZugriff::InstanzSetzen(&Speicher);
    Speicher.Schreiben(BereichBasis, u"Basis_TG_Zustand"_s, u"Bestellt|1|2"_s);
    // Entries are separated by line breaks. "angelegt" has no colours and is left out, which is
    // why one entry is expected below.
    Speicher.Schreiben(BereichBasis, u"Basis_WSA_Zustand"_s, u"In Arbeit|255|65280\r\nangelegt"_s);
    Speicher.Schreiben(BereichBasis, u"Basis_WSA_TerminFelderZuMarkieren"_s, u"Erledigen bis"_s);
    Speicher.Schreiben(BereichBasis, u"Basis_TG_TerminFelderZuMarkieren"_s, u"Zeit"_s);
    Speicher.Schreiben(BereichBasis, u"Basis_WSAM_MarkierteSpalteWSA"_s, u"Material"_s);
    Speicher.Schreiben(BereichBasis, u"Basis_WSAM_VorfallZustandTGbestellungAusgefuehrt"_s, u"Unterwegs"_s);

    const TBelegfarbenEinstellungen A = BelegfarbenLesen(TFarbListe::Auftraege);
    // This has to be an ASSERT, because the next line accesses element 0 and an empty list would
    // have none.
    ASSERT_EQ(A.BelegZustaende.size(), 1);
    EXPECT_EQ(A.BelegZustaende[0].Text, u"In Arbeit"_s);
    EXPECT_EQ(A.TerminFelder, u"Erledigen bis"_s);
    EXPECT_EQ(A.MaterialSpalte, u"Material"_s);
    // The name of the ordered state comes from the settings and takes the place of "Bestellt",
    // which the end of the test puts back.
    EXPECT_EQ(A.Regeln.WSAM_ZustandBestellt, u"Unterwegs"_s);
    ASSERT_EQ(A.Regeln.FarbListe.size(), 1);
    EXPECT_EQ(A.Regeln.FarbListe[0].Text, u"Bestellt"_s);

    const TBelegfarbenEinstellungen T = BelegfarbenLesen(TFarbListe::Tagesgeschaeft);
    EXPECT_EQ(T.TerminFelder, u"Zeit"_s);
    // The order's material column and state rules are in the store as well, but reading for the
    // daily business must leave both empty.
    EXPECT_TRUE(T.MaterialSpalte.isEmpty());
    EXPECT_TRUE(T.BelegZustaende.isEmpty());
    // Must happen before Speicher goes out of scope, or the shared instance would point to a
    // destroyed object.
    EinstellungsZugriff::InstanzSetzen(nullptr);
    // Reading has changed the shared rules behind Zustandsfarben(). Without these two lines, later
    // tests in the same process would find the colour and the state name of this one.
    Zustandsfarben().FarbListe.clear();
    Zustandsfarben().WSAM_ZustandBestellt = u"Bestellt"_s;
}
