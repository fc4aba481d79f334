// The daily-business case as values: its amounts with surcharge and deposit, its deadline text,
// its type and state lists with the state colour, and when a save stamps the state change.
#include "database/business/Tagesgeschaeft.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

// Checks the value functions of a daily-business case directly, with plain arguments and no
// database. The amounts and the state stamp are each tested by a table of cases, where
// SCOPED_TRACE names the row that failed. The deadline text and the lists are compared with
// literal results. The last test also feeds one multi-line setting text both to the state list and
// to the colour rules, so the two readings of the same text are checked side by side.
TEST(TagesgeschaeftBetraege, SurchargePerUnitOrOnceAndTheDeposit)
{
    struct Fall {
        const char* Name;
        TTGPosition Position;
        double Netto1, NettoAufpreis, NettoTotal, BruttoTotal, Zahlbetrag;
    };
    // Prices go in gross and each net unit amount is rounded first: 10 / 1.19 gives 8.40 and 2 /
    // 1.19 gives 1.68. Per unit the net total is 3 x (8.40 + 1.68) = 30.24, not 36 / 1.19 = 30.25.
    // With "Gesamtmenge" the surcharge counts once: 3 x 8.40 + 1.68 = 26.88 net and 3 x 10 + 2 =
    // 32 gross. The deposit comes off the gross total and may push it below zero.
    const Fall Faelle[] = {
        {"Stück", {3.0, 10.0, 2.0, u"Stück"_s, 19.0, 5.0}, 8.40, 1.68, 30.24, 36.0, 31.0},
        {"leerer Typ zählt als Stück", {3.0, 10.0, 2.0, {}, 19.0, 5.0}, 8.40, 1.68, 30.24, 36.0, 31.0},
        {"Gesamtmenge", {3.0, 10.0, 2.0, u"Gesamtmenge"_s, 19.0, 5.0}, 8.40, 1.68, 26.88, 32.0, 27.0},
        {"Gesamtmenge, Schreibung frei", {3.0, 10.0, 2.0, u" gesamtMENGE "_s, 19.0, 5.0}, 8.40, 1.68, 26.88, 32.0,
         27.0},
        {"ohne Anzahlung", {3.0, 10.0, 2.0, u"Stück"_s, 19.0, {}}, 8.40, 1.68, 30.24, 36.0, 36.0},
        {"ohne Aufpreis und ohne USt", {2.0, 12.5, {}, {}, {}, {}}, 12.5, 0, 25.0, 25.0, 25.0},
        {"ohne Menge", {{}, 10.0, 2.0, {}, 19.0, 5.0}, 8.40, 1.68, 0, 0, -5.0},
        {"Anzahlung über dem Betrag", {1.0, 10.0, {}, {}, 0.0, 15.0}, 10.0, 0, 10.0, 10.0, -5.0},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TTGBetraege b = TGBetraegeBerechnen(f.Position);
        EXPECT_NEAR(b.Netto1Einheit, f.Netto1, 1e-9);
        EXPECT_NEAR(b.NettoAufpreis, f.NettoAufpreis, 1e-9);
        EXPECT_NEAR(b.NettoTotal, f.NettoTotal, 1e-9);
        EXPECT_NEAR(b.BruttoTotal, f.BruttoTotal, 1e-9);
        EXPECT_NEAR(b.Zahlbetrag, f.Zahlbetrag, 1e-9);
    }
}

TEST(TagesgeschaeftBetraege, StateChangeIsStampedOnlyWhenTheStateChanges)
{
    const double Jetzt = 46000.75;
    struct Fall {
        const char* Name;
        QString Vorher, Nachher;
        std::optional<double> Gespeichert, Erwartet;
    };
    // An unchanged state keeps the stored stamp, even when that is empty; a changed one takes
    // Jetzt.
    const Fall Faelle[] = {
        {"angelegt zu Bestellt", u"angelegt"_s, u"Bestellt"_s, 45000.5, Jetzt},
        {"anderes geändert, Zustand gleich", u"angelegt"_s, u"angelegt"_s, 45000.5, 45000.5},
        {"noch nie gewechselt, Zustand gleich", u"angelegt"_s, u"angelegt"_s, std::nullopt, std::nullopt},
        {"erster Zustand", {}, u"angelegt"_s, std::nullopt, Jetzt},
        // The combo box holds the text as typed: another spelling is another state.
        {"nur die Schreibung", u"bestellt"_s, u"Bestellt"_s, 45000.5, Jetzt},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(TGZustandsWechselBeimSpeichern(f.Vorher, f.Nachher, f.Gespeichert, Jetzt), f.Erwartet);
    }
}

TEST(TagesgeschaeftBetraege, DeadlineTextNeedsADayAboveZero)
{
    // 45000 is Wednesday, 15 March 2023.
    EXPECT_EQ(TGDeadlineText(45000), u"Mi 15.03.2023"_s);
    // The time of day is cut off, not rounded: 45000.9 is still Wednesday.
    EXPECT_EQ(TGDeadlineText(45000.9), u"Mi 15.03.2023"_s);
    EXPECT_EQ(TGDeadlineText(0), QString());
    EXPECT_EQ(TGDeadlineText(-3), QString());
    EXPECT_EQ(TGDeadlineText(std::nullopt), QString());
}

TEST(TagesgeschaeftBetraege, TypeAndStateListsAndTheStateColour)
{
    // The list starts with an empty entry and "Bestellung", even without a setting; a configured
    // "Bestellung" is not added twice.
    EXPECT_EQ(TGTypListe(std::nullopt), (QStringList{{}, u"Bestellung"_s}));
    EXPECT_EQ(TGTypListe(u"\r\n"_s), (QStringList{{}, u"Bestellung"_s}));
    EXPECT_EQ(TGTypListe(u"Bestellung\r\nRückruf\r\n"_s), (QStringList{{}, u"Bestellung"_s, u"Rückruf"_s}));

    const QString Zustaende = u"bestellt|255|65535\r\nIn Arbeit|0|255\r\nGEBUCHT|0|0\r\n\r\nWartet"_s;
    const QStringList Fest = TGFesteZustaende;
    // Only the part before the first bar is the name. "bestellt" is dropped because the fixed
    // states already hold it in another spelling, and the blank line is skipped. Passing true also
    // leaves out GEBUCHT.
    EXPECT_EQ(TGZustandsListe(Zustaende, false), (Fest + QStringList{u"In Arbeit"_s, u"GEBUCHT"_s, u"Wartet"_s}));
    EXPECT_EQ(TGZustandsListe(Zustaende, true), (Fest + QStringList{u"In Arbeit"_s, u"Wartet"_s}));
    EXPECT_EQ(TGZustandsListe(std::nullopt, false), Fest);

    TFarbArr Regeln;
    FarbRecsAusListe(Zustaende.split(u"\r\n"_s), Regeln);
    // The colour lookup ignores case and outer blanks, unlike the stamp above, where another
    // spelling counts as a change.
    EXPECT_EQ(TGZustandsfarbe(Regeln, u" In arbeit"_s), (TZellfarbe{0, 255}));
    EXPECT_EQ(TGZustandsfarbe(Regeln, u"Bestellt"_s), (TZellfarbe{255, 65535}));
    EXPECT_FALSE(TGZustandsfarbe(Regeln, u"Liegt bereit"_s).Gefaerbt());
}

} // namespace
} // namespace korv
