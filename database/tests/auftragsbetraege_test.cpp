// The amounts of quotes and orders as tables of cases: the labour line's minutes and price with
// and without a percentage or a fixed price, the document's labour total from the exact time,
// material lines with a surcharge per unit and for the whole quantity, the head's totals with a
// 0 shown as empty, and cents that fall on a half going to the even neighbour.
#include "database/business/Auftragsbetraege.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

constexpr std::nullopt_t Leer = std::nullopt;

// Amounts compared to a tenth of a cent's hundredth: the rules' results are exact decimal
// fractions only where they round.
void ErwarteBetrag(double Ist, double Soll, const char* Was)
{
    EXPECT_NEAR(Ist, Soll, 1e-9) << Was;
}

TEST(Auftragsbetraege, Arbeitszeile)
{
    struct Fall {
        const char* Name;
        TArbeitszeile Zeile;
        std::optional<double> Stundenlohn;
        double Minuten, Preis;
    } Faelle[] = {
        {"90 s, Hebesatz leer", {90, Leer, Leer}, 60.0, 1.5, 1.50},
        {"90 s, Hebesatz 0", {90, 0, Leer}, 60.0, 1.5, 1.50},
        {"90 s, Hebesatz 100", {90, 100, Leer}, 60.0, 1.5, 1.50},
        {"90 s, Hebesatz 150", {90, 150, Leer}, 60.0, 1.5, 2.25},
        // 1.67 / 60 * 50 = 1.3916...: the line starts from the rounded minutes.
        {"100 s zu 50,00", {100, Leer, Leer}, 50.0, 1.67, 1.39},
        {"Festpreis 0 kostet nichts", {3600, Leer, 0.0}, 60.0, 60.0, 0.0},
        {"Festpreis wird nicht gerundet", {60, 150, 12.345}, 60.0, 1.0, 12.345},
        {"ohne Stundenlohn", {600, Leer, Leer}, Leer, 10.0, 0.0},
        {"ohne Sekunden", {Leer, Leer, Leer}, 60.0, 0.0, 0.0},
        // A cent that falls on a half goes to the even neighbour.
        {"halber Cent abwärts", {3600, Leer, Leer}, 0.125, 60.0, 0.12},
        {"halber Cent aufwärts", {3600, Leer, Leer}, 0.375, 60.0, 0.38},
    };
    for (const Fall& f : Faelle) {
        const TArbeitszeilenWerte W = ArbeitszeileBerechnen(f.Zeile, f.Stundenlohn);
        ErwarteBetrag(W.Minuten, f.Minuten, f.Name);
        ErwarteBetrag(W.PreisBrutto, f.Preis, f.Name);
    }
}

TEST(Auftragsbetraege, ArbeitenSummeAusGenauerZeit)
{
    // 100 s at 50,00: the line shows 1,39 from its rounded minutes, the total adds 1,3888...
    const TArbeitenSummen S = ArbeitenBerechnen({{100, Leer, Leer}}, 50.0, 19.0);
    ErwarteBetrag(S.Brutto, 100.0 / 3600.0 * 50.0, "Brutto");
    ErwarteBetrag(S.Netto, 100.0 / 3600.0 * 50.0 / 1.19, "Netto");
    ErwarteBetrag(S.Minuten, 100.0 / 60.0, "Minuten");
    EXPECT_EQ(S.Sekunden, 100);

    // A fixed price wins over the time; 0 and empty percentages leave the price; without a
    // rate or VAT both count as 0.
    const TArbeitenSummen Gemischt =
        ArbeitenBerechnen({{90, 150, Leer}, {3600, Leer, 0.0}, {90, 0, Leer}, {90, 100, Leer}}, 60.0, Leer);
    ErwarteBetrag(Gemischt.Brutto, 2.25 + 0.0 + 1.5 + 1.5, "gemischt Brutto");
    ErwarteBetrag(Gemischt.Netto, Gemischt.Brutto, "gemischt Netto ohne USt");
    EXPECT_EQ(Gemischt.Sekunden, 90 + 3600 + 90 + 90);
    const TArbeitenSummen OhneLohn = ArbeitenBerechnen({{3600, Leer, Leer}}, Leer, 19.0);
    ErwarteBetrag(OhneLohn.Brutto, 0.0, "ohne Stundenlohn");
}

TEST(Auftragsbetraege, Materialzeile)
{
    struct Fall {
        const char* Name;
        TMaterialzeile Zeile;
        double Netto1, NettoAufpreis, NettoZeile, BruttoZeile;
    } Faelle[] = {
        {"Aufpreis je Stück", {3, 11.90, 2.38, u"Stück"_s, 19.0}, 10.00, 2.00, 36.00, 42.84},
        {"leerer Typ ist je Stück", {3, 11.90, 2.38, {}, 19.0}, 10.00, 2.00, 36.00, 42.84},
        {"Aufpreis für die Gesamtmenge", {3, 11.90, 2.38, u"Gesamtmenge"_s, 19.0}, 10.00, 2.00, 32.00, 38.08},
        {"Gesamtmenge ohne Rücksicht auf Schreibung", {3, 11.90, 2.38, u" gesamtMENGE "_s, 19.0},
         10.00, 2.00, 32.00, 38.08},
        // 0,05 / 1,19 = 0,0420...
        {"kleiner Bruttopreis", {1, 0.05, Leer, {}, 19.0}, 0.04, 0.0, 0.04, 0.05},
        {"ohne USt-Satz", {2, 5.0, Leer, {}, Leer}, 5.0, 0.0, 10.0, 10.0},
        {"ohne Preis", {4, Leer, Leer, {}, 19.0}, 0.0, 0.0, 0.0, 0.0},
        {"halber Cent im Einzelnetto", {1, 0.125, Leer, {}, 0.0}, 0.12, 0.0, 0.12, 0.125},
        {"halber Cent im Aufpreisnetto", {1, 0.0, 0.375, u"Gesamtmenge"_s, 0.0}, 0.0, 0.38, 0.38, 0.375},
    };
    for (const Fall& f : Faelle) {
        const TMaterialzeilenWerte W = MaterialzeileBerechnen(f.Zeile);
        ErwarteBetrag(W.Netto1Einheit, f.Netto1, f.Name);
        ErwarteBetrag(W.NettoAufpreis, f.NettoAufpreis, f.Name);
        ErwarteBetrag(W.NettoZeile, f.NettoZeile, f.Name);
        ErwarteBetrag(W.BruttoZeile, f.BruttoZeile, f.Name);
        ErwarteBetrag(W.UStZeile, f.BruttoZeile - f.NettoZeile, f.Name);
    }
}

TEST(Auftragsbetraege, MaterialSummeUndAufpreismarke)
{
    const TMaterialzeile MitAufpreis{3, 11.90, 2.38, u"Stück"_s, 19.0};
    const TMaterialzeile OhneAufpreis{2, 0.05, 0.0, u"Stück"_s, 19.0};
    const TMaterialSummen S = MaterialBerechnen({MitAufpreis, OhneAufpreis});
    ErwarteBetrag(S.Netto, 36.00 + 2 * 0.04, "Netto");
    ErwarteBetrag(S.Brutto, 42.84 + 2 * 0.05, "Brutto");
    EXPECT_TRUE(S.EsGibtAufpreise);
    EXPECT_FALSE(MaterialBerechnen({OhneAufpreis}).EsGibtAufpreise);
    EXPECT_FALSE(MaterialBerechnen({}).EsGibtAufpreise);
}

TEST(Auftragsbetraege, KopfBetraege)
{
    // An order without lines: every total empty, a VAT of 0 in the edit, no surcharge mark.
    const TKopfBetraege Leerer = KopfBetraegeBerechnen({}, {});
    EXPECT_FALSE(Leerer.ArbeitenNetto || Leerer.ArbeitenBrutto || Leerer.Minuten || Leerer.MaterialNetto
                 || Leerer.MaterialBrutto || Leerer.Netto || Leerer.Brutto || Leerer.USt
                 || Leerer.MaterialEsGibtAufpreise);
    EXPECT_EQ(KopfUStBetrag({}, {}), 0.0);

    // Two labour lines and a material line with a surcharge.
    const TArbeitenSummen A = ArbeitenBerechnen({{90, Leer, Leer}, {100, Leer, Leer}}, 60.0, 19.0);
    const TMaterialSummen M = MaterialBerechnen({{3, 11.90, 2.38, u"Stück"_s, 19.0}});
    const TKopfBetraege K = KopfBetraegeBerechnen(A, M);
    ErwarteBetrag(K.ArbeitenBrutto.value_or(-1), 190.0 / 60.0, "Arbeiten Brutto");
    ErwarteBetrag(K.ArbeitenNetto.value_or(-1), 190.0 / 60.0 / 1.19, "Arbeiten Netto");
    ErwarteBetrag(K.MaterialNetto.value_or(-1), 36.00, "Material Netto");
    ErwarteBetrag(K.MaterialBrutto.value_or(-1), 42.84, "Material Brutto");
    ErwarteBetrag(K.Netto.value_or(-1), 190.0 / 60.0 / 1.19 + 36.00, "Netto");
    ErwarteBetrag(K.Brutto.value_or(-1), 190.0 / 60.0 + 42.84, "Brutto");
    ErwarteBetrag(K.USt.value_or(-1), *K.Brutto - *K.Netto, "USt");
    EXPECT_EQ(K.MaterialEsGibtAufpreise, std::optional<bool>(true));
    // 3,1666... minutes in the whole-number field.
    EXPECT_EQ(K.Minuten, std::optional<qint64>(3));
    ErwarteBetrag(KopfUStBetrag(A, M), std::round((*K.Brutto - *K.Netto) * 100) / 100, "USt-Edit");

    // Whole minutes: halves go to the even neighbour (90 s = 1,5 -> 2; 150 s = 2,5 -> 2).
    EXPECT_EQ(KopfBetraegeBerechnen(ArbeitenBerechnen({{90, Leer, Leer}}, 60.0, Leer), {}).Minuten,
              std::optional<qint64>(2));
    EXPECT_EQ(KopfBetraegeBerechnen(ArbeitenBerechnen({{150, Leer, Leer}}, 60.0, Leer), {}).Minuten,
              std::optional<qint64>(2));
}

TEST(Auftragsbetraege, TerminText)
{
    EXPECT_EQ(TerminText(std::nullopt), QString());
    EXPECT_EQ(TerminText(0), QString());
    EXPECT_EQ(TerminText(-5), QString());
    EXPECT_EQ(TerminText(45000), u"Mi 15.03.2023"_s);
    EXPECT_EQ(TerminText(1), u"So 31.12.1899"_s);
}

} // namespace
} // namespace korv
