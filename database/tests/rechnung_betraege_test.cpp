// The amounts of a debtor invoice as the window, the list and the printout show them: line net and
// gross with a surcharge per unit or once for the quantity, labour net from the sum rather than
// from the lines, the payments and the open amount (negative when overpaid), a canceled invoice
// that costs nothing while its payments still count, an empty invoice whose list columns stay
// empty while its boxes show 0,00, and cents on a half going to the even neighbour.
#include "database/business/Rechnungsbetraege.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using Betrag = std::optional<double>;

struct TRechnungFall {
    const char* Name;
    QString Zustand;
    QList<TMaterialzeile> Material;
    QList<Betrag> Arbeiten;
    Betrag ArbeitUStProzent;
    QList<Betrag> Zahlungen;
    // The first material line as its edits show it (when the case has one).
    TMaterialzeilenWerte ErsteZeile;
    // The labour lines' own net values.
    QList<double> ArbeitenNettoJeZeile;
    // The list's columns (empty instead of 0).
    Betrag Netto, USt, Brutto, Gezahlt, Offen;
    bool Aufpreise;
    // The amount boxes: invoice amount, paid, open, the open amount in bold.
    QString BoxRechnung, BoxGezahlt, BoxOffen;
    bool OffenFett;
};

constexpr double kCent = 1e-9;

void ErwarteBetrag(const Betrag& Ist, const Betrag& Soll, const char* Was)
{
    SCOPED_TRACE(Was);
    ASSERT_EQ(Ist.has_value(), Soll.has_value());
    if (Soll) {
        EXPECT_NEAR(*Ist, *Soll, kCent);
    }
}

TEST(RechnungBetraege, Faelle)
{
    const QString Stueck = u"Stück"_s;
    const QString Gesamt = u"Gesamtmenge"_s;
    const TMaterialzeile Schlauch{2, 11.90, {}, {}, 19};
    const TRechnungFall Faelle[] = {
        {"2 x 11,90 ohne Aufpreis", u"angelegt"_s, {Schlauch}, {}, 19, {},
         {10.00, 0, 20.00, 23.80, 3.80}, {},
         20.00, 3.80, 23.80, {}, 23.80, false, u"23,80"_s, u"0,00"_s, u"23,80"_s, true},
        {"Aufpreis 1,19 je Stück", u"angelegt"_s, {TMaterialzeile{2, 11.90, 1.19, Stueck, 19}}, {}, 19, {},
         {10.00, 1.00, 22.00, 26.18, 4.18}, {},
         22.00, 4.18, 26.18, {}, 26.18, true, u"26,18"_s, u"0,00"_s, u"26,18"_s, true},
        {"Aufpreis 1,19 einmal", u"angelegt"_s, {TMaterialzeile{2, 11.90, 1.19, Gesamt, 19}}, {}, 19, {},
         {10.00, 1.00, 21.00, 24.99, 3.99}, {},
         21.00, 3.99, 24.99, {}, 24.99, true, u"24,99"_s, u"0,00"_s, u"24,99"_s, true},
        {"Aufpreistyp leer ist Stück, getrimmt ohne Groß/klein", u"angelegt"_s,
         {TMaterialzeile{2, 11.90, 1.19, {}, 19}, TMaterialzeile{2, 11.90, 1.19, u" gesamtMENGE\t"_s, 19}}, {}, 19, {},
         {10.00, 1.00, 22.00, 26.18, 4.18}, {},
         43.00, 8.17, 51.17, {}, 51.17, true, u"51,17"_s, u"0,00"_s, u"51,17"_s, true},
        {"Zwei Arbeiten zu 50,00: netto aus der Summe", u"angelegt"_s, {}, {50.00, 50.00}, 19, {},
         {}, {42.02, 42.02},
         84.03, 15.97, 100.00, {}, 100.00, false, u"100,00"_s, u"0,00"_s, u"100,00"_s, true},
        {"119,00 mit 50,00 und 69,00 bezahlt", u"angelegt"_s, {TMaterialzeile{1, 119.00, {}, {}, 19}}, {}, 19,
         {50.00, 69.00}, {100.00, 0, 100.00, 119.00, 19.00}, {},
         100.00, 19.00, 119.00, 119.00, {}, false, u"119,00"_s, u"119,00"_s, u"0,00"_s, false},
        {"119,00 mit 119,50 überzahlt", u"angelegt"_s, {TMaterialzeile{1, 119.00, {}, {}, 19}}, {}, 19, {119.50},
         {100.00, 0, 100.00, 119.00, 19.00}, {},
         100.00, 19.00, 119.00, 119.50, -0.50, false, u"119,00"_s, u"119,50"_s, u"-0,50"_s, false},
        {"storniert mit Zahlung", u"storniert"_s, {TMaterialzeile{2, 11.90, 1.19, Gesamt, 19}}, {50.00}, 19,
         {50.00}, {10.00, 1.00, 21.00, 24.99, 3.99}, {42.02},
         {}, {}, {}, 50.00, -50.00, false, u"0,00"_s, u"50,00"_s, u"-50,00"_s, false},
        {"STORNIERT mit Rändern, ohne Zahlung", u"  STORNIERT\r\n"_s, {Schlauch}, {}, 19, {},
         {10.00, 0, 20.00, 23.80, 3.80}, {},
         {}, {}, {}, {}, {}, false, u"0,00"_s, u"0,00"_s, u"0,00"_s, false},
        {"Ohne Zeilen und Zahlungen", u"angelegt"_s, {}, {}, 19, {}, {}, {},
         {}, {}, {}, {}, {}, false, u"0,00"_s, u"0,00"_s, u"0,00"_s, false},
        {"Leere Werte zählen 0", u"angelegt"_s, {TMaterialzeile{0, {}, {}, {}, {}}}, {Betrag{}}, {}, {Betrag{}},
         {0, 0, 0, 0, 0}, {0},
         {}, {}, {}, {}, {}, false, u"0,00"_s, u"0,00"_s, u"0,00"_s, false},
        // 0.125 and 0.375 are exact in binary: the halves go to the even cent.
        {"Halber Cent abwärts", u"angelegt"_s, {TMaterialzeile{1, 0.125, {}, {}, 0}}, {0.125}, 0, {},
         {0.12, 0, 0.12, 0.125, 0.005}, {0.12},
         0.24, 0.01, 0.25, {}, 0.25, false, u"0,25"_s, u"0,00"_s, u"0,25"_s, true},
        {"Halber Cent aufwärts", u"angelegt"_s, {TMaterialzeile{1, 0.375, {}, {}, 0}}, {0.375}, 0, {},
         {0.38, 0, 0.38, 0.375, -0.005}, {0.38},
         0.76, -0.01, 0.75, {}, 0.75, false, u"0,75"_s, u"0,00"_s, u"0,75"_s, true},
        // A rest far below a cent is no open amount: 0,1 + 0,2 paid on 0,30.
        {"Rest unter einem Cent", u"angelegt"_s, {TMaterialzeile{1, 0.30, {}, {}, 0}}, {}, 0, {0.10, 0.20},
         {0.30, 0, 0.30, 0.30, 0}, {},
         0.30, {}, 0.30, 0.30, 0.30 - (0.10 + 0.20), false, u"0,30"_s, u"0,30"_s, u"0,00"_s, false},
    };
    for (const TRechnungFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        if (!f.Material.isEmpty()) {
            const TMaterialzeilenWerte z = PositionsbetraegeBerechnen(f.Material.first());
            EXPECT_NEAR(z.Netto1Einheit, f.ErsteZeile.Netto1Einheit, kCent);
            EXPECT_NEAR(z.NettoAufpreis, f.ErsteZeile.NettoAufpreis, kCent);
            EXPECT_NEAR(z.NettoZeile, f.ErsteZeile.NettoZeile, kCent);
            EXPECT_NEAR(z.BruttoZeile, f.ErsteZeile.BruttoZeile, kCent);
            EXPECT_NEAR(z.UStZeile, f.ErsteZeile.UStZeile, kCent);
        }
        ASSERT_EQ(f.Arbeiten.size(), f.ArbeitenNettoJeZeile.size());
        for (qsizetype i = 0; i < f.Arbeiten.size(); ++i)
            EXPECT_NEAR(ArbeitszeileNetto(f.Arbeiten[i], f.ArbeitUStProzent), f.ArbeitenNettoJeZeile[i], kCent);

        const TRechnungKopfBetraege k =
            RechnungKopfBetraegeBerechnen(f.Zustand, RechnungArbeitenBerechnen(f.Arbeiten, f.ArbeitUStProzent),
                                          MaterialBerechnen(f.Material), ZahlungenSummieren(f.Zahlungen));
        ErwarteBetrag(k.Netto, f.Netto, "Netto");
        ErwarteBetrag(k.USt, f.USt, "USt");
        ErwarteBetrag(k.Brutto, f.Brutto, "Brutto");
        ErwarteBetrag(k.Zahlungen, f.Gezahlt, "Zahlungen");
        ErwarteBetrag(k.BetragOffen, f.Offen, "Offen");
        EXPECT_EQ(k.MaterialAufpreiseVorhanden, f.Aufpreise);
        // The parts of the boxes add up to the totals.
        EXPECT_EQ(k.Arbeiten.Netto + k.Material.Netto, k.Netto.value_or(0));
        EXPECT_EQ(k.Arbeiten.Brutto + k.Material.Brutto, k.Brutto.value_or(0));

        const TZahlungsZustand z = ZahlungsZustand(f.Zustand, k.Brutto, ZahlungenSummieren(f.Zahlungen));
        EXPECT_EQ(BetragsfeldText(z.Rechnungsbetrag), f.BoxRechnung);
        EXPECT_EQ(BetragsfeldText(z.Gezahlt), f.BoxGezahlt);
        EXPECT_EQ(BetragsfeldText(z.Offen), f.BoxOffen);
        EXPECT_EQ(z.OffenFett, f.OffenFett);
        ErwarteBetrag(z.Zahlungen, f.Gezahlt, "Zahlungen im Zahlungszustand");
        EXPECT_EQ(OffenerBetragVorhanden(z.Offen), f.BoxOffen != u"0,00"_s);
    }
}

TEST(RechnungBetraege, SummenDerGezeigtenPositionen)
{
    const QList<TMaterialzeilenWerte> Zeilen = {PositionsbetraegeBerechnen({2, 11.90, {}, {}, 19}),
                                                PositionsbetraegeBerechnen({2, 11.90, 1.19, u"Gesamtmenge"_s, 19})};
    struct Fall {
        QString Zustand;
        double Netto, Brutto;
    };
    // Only the exact upper-case state empties the page's totals; the head's check is lenient.
    const Fall Faelle[] = {
        {u"angelegt"_s, 41.00, 48.79}, {u"STORNIERT"_s, 0, 0}, {u"storniert"_s, 41.00, 48.79}, {u" STORNIERT"_s, 41.00, 48.79},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Zustand.toStdString());
        const TPositionsSummen s = GezeigtePositionenSummieren(f.Zustand, Zeilen);
        EXPECT_NEAR(s.Netto, f.Netto, kCent);
        EXPECT_NEAR(s.Brutto, f.Brutto, kCent);
        EXPECT_NEAR(s.USt, f.Brutto - f.Netto, kCent);
    }
    EXPECT_EQ(GezeigtePositionenSummieren(u"angelegt"_s, {}).Brutto, 0.0);
}

TEST(RechnungBetraege, ArbeitenNettoAusDerSummeNichtAusDenZeilen)
{
    const TRechnungArbeiten A = RechnungArbeitenBerechnen({50.00, 50.00}, 19);
    EXPECT_DOUBLE_EQ(A.Netto, 84.03);
    EXPECT_NE(A.Netto, 2 * ArbeitszeileNetto(50.00, 19));
    EXPECT_NEAR(A.USt, 15.97, kCent);
}

} // namespace
} // namespace korv::test
