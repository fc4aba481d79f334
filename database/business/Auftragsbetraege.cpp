/*
 * Computes the amounts of an order from its labour and material lines; prices come in gross, and
 * net is derived from them with the VAT percent. ArbeitszeileBerechnen gives the rounded figures
 * of one labour line, while ArbeitenBerechnen sums such lines unrounded from their seconds, so the
 * two can differ slightly. MaterialBerechnen adds up what MaterialzeileBerechnen yields for each
 * line. Both sums then feed KopfBetraegeBerechnen and KopfUStBetrag. Nothing is kept between
 * calls.
 */
#include "database/business/Auftragsbetraege.h"

#include "core/Datum.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A percentage that changes the time-based price: empty, 0 and 100 leave it as it is.
bool HebesatzWirkt(std::optional<qint64> Hebesatz)
{
    // The first test also fails for an empty value, so the dereference is reached only when there
    // is one.
    return Hebesatz.value_or(0) != 0 && *Hebesatz != 100;
}

double Netto(double Brutto, double UStProzent)
{
    return Brutto / (1.0 + UStProzent / 100.0);
}

std::optional<double> LeerBeiNull(double Wert)
{
    // The comparison is exact: a tiny remainder of floating-point sums still counts as a value.
    return Wert == 0.0 ? std::nullopt : std::optional<double>(Wert);
}

} // namespace

TArbeitszeilenWerte ArbeitszeileBerechnen(const TArbeitszeile& Zeile,
                                          std::optional<double> StundenlohnBrutto)
{
    TArbeitszeilenWerte W;
    // The price below starts from these rounded minutes: 100 seconds become 1.67, which at 60.00
    // an hour costs 1.67.
    W.Minuten = AufHundertstelRunden(static_cast<double>(Zeile.Sekunden.value_or(0)) / 60.0);
    // A fixed price of 0 counts as set; wage and percentage are then ignored, but the minutes stay
    // filled.
    if (Zeile.Festpreis) {
        W.PreisBrutto = *Zeile.Festpreis;
        return W;
    }
    double Preis = W.Minuten / 60.0 * StundenlohnBrutto.value_or(0);
    if (HebesatzWirkt(Zeile.Hebesatz))
        Preis = Preis * static_cast<double>(*Zeile.Hebesatz) / 100.0;
    W.PreisBrutto = AufHundertstelRunden(Preis);
    return W;
}

TArbeitenSummen ArbeitenBerechnen(const QList<TArbeitszeile>& Zeilen,
                                  std::optional<double> StundenlohnBrutto,
                                  std::optional<double> UStProzent)
{
    const double Satz = StundenlohnBrutto.value_or(0);
    const double Prozent = UStProzent.value_or(0);
    TArbeitenSummen S;
    for (const TArbeitszeile& z : Zeilen) {
        const qint64 Sekunden = z.Sekunden.value_or(0);
        double Preis = 0;
        if (z.Festpreis) {
            Preis = *z.Festpreis;
        } else {
            // Exact seconds, so line roundings do not add up: 100 seconds at 60.00 an hour add
            // 1.666..., not 1.67.
            Preis = static_cast<double>(Sekunden) / 3600.0 * Satz;
            // 100 would give the same price; only 0 and empty leave the factor out.
            if (z.Hebesatz.value_or(0) != 0)
                Preis = Preis * static_cast<double>(*z.Hebesatz) / 100.0;
        }
        S.Brutto += Preis;
        S.Netto += Netto(Preis, Prozent);
        S.Minuten += static_cast<double>(Sekunden) / 60.0;
        S.Sekunden += Sekunden;
    }
    return S;
}

bool AufpreisFuerGesamtmenge(const QString& AufpreisTyp)
{
    return TextGleich(AufpreisTyp, QString::fromUtf16(AufpreisTypGesamtmenge));
}

TMaterialzeilenWerte MaterialzeileBerechnen(const TMaterialzeile& Zeile)
{
    const double Prozent = Zeile.UStProzent.value_or(0);
    const double Brutto1 = Zeile.Brutto1Einheit.value_or(0);
    const double BruttoAufpreis = Zeile.BruttoAufpreis.value_or(0);
    TMaterialzeilenWerte W;
    // Net is rounded per unit before the quantity multiplies it: 9.99 at 19 percent gives 8.39, so
    // three units are 25.17 net against 29.97 gross.
    W.Netto1Einheit = AufHundertstelRunden(Netto(Brutto1, Prozent));
    W.NettoAufpreis = AufHundertstelRunden(Netto(BruttoAufpreis, Prozent));
    // An empty type is "Stück": per unit.
    if (AufpreisFuerGesamtmenge(Zeile.AufpreisTyp)) {
        W.NettoZeile = Zeile.Menge * W.Netto1Einheit + W.NettoAufpreis;
        W.BruttoZeile = Zeile.Menge * Brutto1 + BruttoAufpreis;
    } else {
        W.NettoZeile = Zeile.Menge * (W.Netto1Einheit + W.NettoAufpreis);
        W.BruttoZeile = Zeile.Menge * (Brutto1 + BruttoAufpreis);
    }
    // Taken as the difference, so net and VAT add up to gross despite the rounded unit price; 4.80
    // in that example.
    W.UStZeile = W.BruttoZeile - W.NettoZeile;
    return W;
}

TMaterialSummen MaterialBerechnen(const QList<TMaterialzeile>& Zeilen)
{
    TMaterialSummen S;
    for (const TMaterialzeile& z : Zeilen) {
        const TMaterialzeilenWerte W = MaterialzeileBerechnen(z);
        // A negative surcharge also sets the flag; without one, both branches come to the same
        // amounts.
        if (z.BruttoAufpreis.value_or(0) != 0) {
            S.Netto += W.NettoZeile;
            S.Brutto += W.BruttoZeile;
            S.EsGibtAufpreise = true;
        } else {
            S.Netto += z.Menge * W.Netto1Einheit;
            S.Brutto += z.Menge * z.Brutto1Einheit.value_or(0);
        }
    }
    return S;
}

TKopfBetraege KopfBetraegeBerechnen(const TArbeitenSummen& Arbeiten, const TMaterialSummen& Material)
{
    TKopfBetraege K;
    K.ArbeitenNetto = LeerBeiNull(Arbeiten.Netto);
    K.ArbeitenBrutto = LeerBeiNull(Arbeiten.Brutto);
    // The minutes field holds whole numbers: the exact minutes are rounded into it.
    const auto Minuten = static_cast<qint64>(GeradeRunden(Arbeiten.Minuten, 0));
    // Less than half a minute in total rounds to 0 and leaves the field empty.
    if (Minuten != 0)
        K.Minuten = Minuten;
    K.MaterialNetto = LeerBeiNull(Material.Netto);
    K.MaterialBrutto = LeerBeiNull(Material.Brutto);
    // Added from the raw sums, since the fields above may already be empty.
    const double Netto = Arbeiten.Netto + Material.Netto;
    const double Brutto = Arbeiten.Brutto + Material.Brutto;
    K.Netto = LeerBeiNull(Netto);
    K.Brutto = LeerBeiNull(Brutto);
    K.USt = LeerBeiNull(Brutto - Netto);
    if (Material.EsGibtAufpreise)
        K.MaterialEsGibtAufpreise = true;
    return K;
}

double KopfUStBetrag(const TArbeitenSummen& Arbeiten, const TMaterialSummen& Material)
{
    // Rounded once at the end, and 0 rather than empty, unlike the VAT field of
    // KopfBetraegeBerechnen.
    return AufHundertstelRunden(Arbeiten.Brutto + Material.Brutto - Arbeiten.Netto - Material.Netto);
}

QString TerminText(std::optional<qint64> ErledigenBisTag)
{
    // The range is checked on the 64-bit value, before the cast to int could cut it.
    if (!ErledigenBisTag || *ErledigenBisTag < 1 || *ErledigenBisTag > GroessteTagNummer)
        return {};
    const auto Tag = static_cast<int>(*ErledigenBisTag);
    return WochentagKurz(Tag) + u" "_s + TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s);
}

} // namespace korv
