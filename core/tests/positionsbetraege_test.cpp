// Gross/net conversion and the totals of a document line as functions of values.
#include "core/Positionsbetraege.h"

#include <gtest/gtest.h>

using namespace korv;

// The rate is a whole number in hundredths of a percent, so 1900 means 19 %. The flag picks the
// side that counts as typed, and the other is derived from it: a gross price of 10.00 at 700 gives
// 10 / 1.07 = 9.3458, rounded to 9.35, which leaves 0.65 VAT.
TEST(Positionsbetraege, BruttoNettoUmrechnenInBeideRichtungen)
{
    struct Fall {
        const char* name;
        double brutto, netto;
        int satz;
        bool vonNetto;
        TBruttoNetto erwartet;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties and show that halves go to the
    // even cent: 0.125 down to 0.12, 0.375 up to 0.38. Rounding halves away from zero would turn
    // the first into 0.13.
    const Fall faelle[] = {
        {"19 % vom Brutto", 119.0, 0.0, 1900, false, {119.0, 100.0, 19.0}},
        {"19 % vom Netto", 0.0, 100.0, 1900, true, {119.0, 100.0, 19.0}},
        {"7 % vom Brutto", 10.0, 0.0, 700, false, {10.0, 9.35, 0.65}},
        {"halber Cent gerade gerundet", 0.0, 0.125, 0, true, {0.12, 0.12, 0.0}},
        {"halber Cent gerade aufgerundet", 0.375, 0.0, 0, false, {0.38, 0.38, 0.0}},
        {"Gutschrift", -119.0, 0.0, 1900, false, {-119.0, -100.0, -19.0}},
        {"krummer Satz", 10.75, 0.0, 750, false, {10.75, 10.0, 0.75}},
        // The typed side is rounded too: both edits are rewritten.
        {"getippter Bruttobetrag mit drei Stellen", 1.006, 0.0, 0, false, {1.01, 1.01, 0.0}},
    };
    for (const Fall& f : faelle) {
        const TBruttoNetto r = BruttoNettoUmrechnen(f.brutto, f.netto, f.satz, f.vonNetto);
        EXPECT_DOUBLE_EQ(r.Brutto, f.erwartet.Brutto) << f.name;
        EXPECT_DOUBLE_EQ(r.Netto, f.erwartet.Netto) << f.name;
        // VAT needs a tolerance because a difference of two rounded doubles carries a tiny error;
        // 10.0 - 9.35 is not exactly the double 0.65.
        EXPECT_NEAR(r.USt, f.erwartet.USt, 1e-9) << f.name;
    }
}

// Here the rate is a percentage as a double and the gross amount is not rounded, unlike in
// BruttoNettoUmrechnen. Only the net amount is rounded and VAT takes what remains: 5.555 / 1.19 =
// 4.668 becomes 4.67, which leaves 0.885.
TEST(Positionsbetraege, NettoAusBruttoDieSteuerIstDerRestBisZumBrutto)
{
    struct Fall {
        double brutto, prozent, netto, ust;
    };
    const Fall faelle[] = {
        {119.0, 19.0, 100.0, 19.0},
        {10.0, 7.0, 9.35, 0.65},
        {1.125, 0.0, 1.12, 0.005},  // net is rounded to the even cent, the half cent is VAT
        {0.125, 0.0, 0.12, 0.005},
        {5.555, 19.0, 4.67, 0.885},
        {100.0, 0.0, 100.0, 0.0},
        {0.0, 19.0, 0.0, 0.0},
        {-119.0, 19.0, -100.0, -19.0},
    };
    for (const Fall& f : faelle) {
        const TBruttoNetto r = NettoAusBruttoProzent(f.brutto, f.prozent);
        EXPECT_DOUBLE_EQ(r.Netto, f.netto) << f.brutto;
        EXPECT_NEAR(r.USt, f.ust, 1e-12) << f.brutto;
        // Compared without tolerance: the sum has to hit the gross double exactly, so a change to
        // how VAT is derived can fail here even if the amounts look right.
        EXPECT_EQ(r.Netto + r.USt, f.brutto) << "net and VAT add up to the gross amount: " << f.brutto;
    }
    // The same holds for every amount with fractions of a cent at the usual rates.
    for (int tausendstel = 0; tausendstel <= 20000; tausendstel += 7)
        for (double prozent : {0.0, 5.0, 7.0, 16.0, 19.0}) {
            // Counting whole thousandths and dividing anew each time keeps errors from piling up
            // over the steps; the amounts run from 0.000 over 0.007 to 19.999.
            const double brutto = tausendstel / 1000.0;
            const TBruttoNetto r = NettoAusBruttoProzent(brutto, prozent);
            // Stops at the first amount that does not add up instead of reporting thousands.
            ASSERT_EQ(r.Netto + r.USt, brutto) << brutto << " at " << prozent;
        }
}

TEST(Positionsbetraege, UStSatzAusProzentInHundertstel)
{
    EXPECT_EQ(UStSatzAusProzent(19.0), 1900);
    EXPECT_EQ(UStSatzAusProzent(7.5), 750);
    EXPECT_EQ(UStSatzAusProzent(0.0), 0);
    // 16.005 % is 1600.5 hundredths and has to go up to 1601; cutting off the fraction would give
    // 1600.
    EXPECT_EQ(UStSatzAusProzent(16.005), 1601);
}

// The line is built from the rounded unit prices and the surcharge. For a net price of 10 with 1
// surcharge at 19 % the gross values are 11.90 and 1.19. Two units with a surcharge each give
// 23.80 + 2.38 = 26.18, with a single surcharge 23.80 + 1.19 = 24.99.
TEST(Positionsbetraege, ZeileMitAufpreisEinmalOderJeEinheit)
{
    struct Fall {
        const char* name;
        TPositionsEingabe e;
        TPositionsBetraege erwartet;
    };
    // PreisUmrechnen and AufpreisUmrechnen are not set here, so the defaults of the struct apply;
    // the expected values rely on both prices being converted.
    auto Eingabe = [](double Menge, double Prozent, double Brutto1, double Netto1, bool VonNetto,
                      double AufBrutto, double AufNetto, bool AufVonNetto, const char* Typ) {
        TPositionsEingabe e;
        e.Menge = Menge;
        e.UStProzent = Prozent;
        e.Brutto1 = Brutto1;
        e.Netto1 = Netto1;
        e.PreisVonNetto = VonNetto;
        e.AufpreisBrutto = AufBrutto;
        e.AufpreisNetto = AufNetto;
        e.AufpreisVonNetto = AufVonNetto;
        e.AufpreisTyp = QString::fromUtf8(Typ);
        return e;
    };
    // Only "Gesamtmenge", compared trimmed and without regard to case, charges the surcharge once;
    // an empty type counts per unit. A single surcharge does not depend on the quantity, so with
    // quantity 0 the line still comes to 1.19. The line total is rounded once more: 0.5 x 0.25 =
    // 0.125 becomes 0.12. A negative quantity turns the signs of the line amounts only, not those
    // of the unit prices.
    const Fall faelle[] = {
        {"Bruttopreis getippt, ohne Aufpreis", Eingabe(3, 19, 11.90, 0, false, 0, 0, false, "Stück"),
         {11.90, 10.0, 0, 0, 35.70, 30.0, 5.70}},
        {"Nettopreise getippt, Aufpreis je Stück", Eingabe(2, 19, 0, 10, true, 0, 1, true, "Stück"),
         {11.90, 10.0, 1.19, 1.0, 26.18, 22.0, 4.18}},
        {"Aufpreis einmal für die Gesamtmenge", Eingabe(2, 19, 0, 10, true, 0, 1, true, "Gesamtmenge"),
         {11.90, 10.0, 1.19, 1.0, 24.99, 21.0, 3.99}},
        {"Typ ohne Rücksicht auf Schreibweise", Eingabe(2, 19, 0, 10, true, 0, 1, true, " gesamtMENGE "),
         {11.90, 10.0, 1.19, 1.0, 24.99, 21.0, 3.99}},
        {"leerer Typ gilt je Einheit", Eingabe(2, 19, 0, 10, true, 0, 1, true, ""),
         {11.90, 10.0, 1.19, 1.0, 26.18, 22.0, 4.18}},
        {"halber Prozentsatz", Eingabe(1, 7.5, 10.75, 0, false, 0, 0, false, "Stück"),
         {10.75, 10.0, 0, 0, 10.75, 10.0, 0.75}},
        {"halber Cent der Zeile gerade gerundet", Eingabe(0.5, 0, 0, 0.25, true, 0, 0, false, "Stück"),
         {0.25, 0.25, 0, 0, 0.12, 0.12, 0}},
        {"Rücknahme", Eingabe(-1, 19, 11.90, 0, false, 0, 0, false, "Stück"),
         {11.90, 10.0, 0, 0, -11.90, -10.0, -1.90}},
        {"ohne Menge", Eingabe(0, 19, 11.90, 0, false, 1.19, 0, false, "Gesamtmenge"),
         {11.90, 10.0, 1.19, 1.0, 1.19, 1.0, 0.19}},
    };
    for (const Fall& f : faelle) {
        const TPositionsBetraege r = PositionsbetraegeRechnen(f.e);
        EXPECT_DOUBLE_EQ(r.Brutto1, f.erwartet.Brutto1) << f.name;
        EXPECT_DOUBLE_EQ(r.Netto1, f.erwartet.Netto1) << f.name;
        EXPECT_DOUBLE_EQ(r.AufpreisBrutto, f.erwartet.AufpreisBrutto) << f.name;
        EXPECT_DOUBLE_EQ(r.AufpreisNetto, f.erwartet.AufpreisNetto) << f.name;
        EXPECT_DOUBLE_EQ(r.ZeileBrutto, f.erwartet.ZeileBrutto) << f.name;
        EXPECT_DOUBLE_EQ(r.ZeileNetto, f.erwartet.ZeileNetto) << f.name;
        EXPECT_NEAR(r.ZeileUSt, f.erwartet.ZeileUSt, 1e-9) << f.name;
    }
}

TEST(Positionsbetraege, OhneBeidePreisfelderWirdNichtUmgerechnet)
{
    // A window that shows only the net unit price: it stays as typed and the line is computed
    // from it; the missing gross price counts as 0.
    TPositionsEingabe e;
    e.Menge = 2;
    e.UStProzent = 19;
    e.Netto1 = 5.0;
    // With both switches off each side is multiplied by itself: net 2 x 5.00 = 10.00, gross 2 x 0
    // = 0. The rate of 19 must not bring a gross price into being.
    e.PreisUmrechnen = false;
    e.AufpreisUmrechnen = false;
    e.AufpreisTyp = QStringLiteral("Stück");
    const TPositionsBetraege r = PositionsbetraegeRechnen(e);
    EXPECT_DOUBLE_EQ(r.Netto1, 5.0);
    EXPECT_DOUBLE_EQ(r.Brutto1, 0.0);
    EXPECT_DOUBLE_EQ(r.ZeileNetto, 10.0);
    EXPECT_DOUBLE_EQ(r.ZeileBrutto, 0.0);
}
