// Gross and net amounts and the totals of a document line.
#include "core/Positionsbetraege.h"

#include "core/Runden.h"
#include "core/TextVergleich.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

// The missing side is computed in extended precision, and only then are both sides rounded, so the
// given amount can change too if it has fractions of a cent. Net 1.05 at rate 1900 gives 1.2495,
// hence gross 1.25 and VAT 0.20.
TBruttoNetto BruttoNettoUmrechnen(double Brutto, double Netto, int Satz, bool VonNetto)
{
    const long double Faktor = (static_cast<long double>(Satz) + 10000.0L) / 10000.0L;
    if (VonNetto)
        Brutto = static_cast<double>(Netto * Faktor);
    else
        Netto = static_cast<double>(Brutto / Faktor);
    TBruttoNetto r;
    r.Netto = AufHundertstelRunden(Netto);
    r.Brutto = AufHundertstelRunden(Brutto);
    // Subtracting two rounded doubles can leave a tiny binary remainder; this rounding removes it.
    r.USt = AufHundertstelRunden(r.Brutto - r.Netto);
    return r;
}

TBruttoNetto NettoAusBruttoProzent(double Brutto, double Prozent)
{
    TBruttoNetto r;
    r.Brutto = Brutto;
    r.Netto = AufHundertstelRunden(static_cast<double>(Brutto / (1.0L + Prozent / 100.0L)));
    r.USt = Brutto - r.Netto;
    return r;
}

int UStSatzAusProzent(double Prozent)
{
    // Rounds instead of truncating, because 19.99 * 100 is slightly below 1999 in binary and a
    // plain cast would give 1998.
    return static_cast<int>(std::lround(Prozent * 100.0));
}

TPositionsBetraege PositionsbetraegeRechnen(const TPositionsEingabe& E)
{
    const int Satz = UStSatzAusProzent(E.UStProzent);
    TPositionsBetraege r;
    r.Brutto1 = E.Brutto1;
    r.Netto1 = E.Netto1;
    r.AufpreisBrutto = E.AufpreisBrutto;
    r.AufpreisNetto = E.AufpreisNetto;
    if (E.PreisUmrechnen) {
        const TBruttoNetto p = BruttoNettoUmrechnen(E.Brutto1, E.Netto1, Satz, E.PreisVonNetto);
        r.Brutto1 = p.Brutto;
        r.Netto1 = p.Netto;
    }
    if (E.AufpreisUmrechnen) {
        const TBruttoNetto a =
            BruttoNettoUmrechnen(E.AufpreisBrutto, E.AufpreisNetto, Satz, E.AufpreisVonNetto);
        r.AufpreisBrutto = a.Brutto;
        r.AufpreisNetto = a.Netto;
    }
    // The totals start from the already rounded unit prices in r: net 1.05 at 19 % has gross 1.25,
    // so 100 units make 125.00 gross, not 124.95.
    const long double Menge = E.Menge;
    long double Netto = 0;
    long double Brutto = 0;
    // Quantity 3, price 10 and surcharge 2 give 32 for "Gesamtmenge" and 36 for any other type, an
    // empty one included.
    if (TextGleich(E.AufpreisTyp, u"Gesamtmenge"_s)) {
        Netto = Menge * r.Netto1 + r.AufpreisNetto;
        Brutto = Menge * r.Brutto1 + r.AufpreisBrutto;
    } else {
        Netto = Menge * (static_cast<long double>(r.Netto1) + r.AufpreisNetto);
        Brutto = Menge * (static_cast<long double>(r.Brutto1) + r.AufpreisBrutto);
    }
    r.ZeileNetto = AufHundertstelRunden(static_cast<double>(Netto));
    r.ZeileBrutto = AufHundertstelRunden(static_cast<double>(Brutto));
    r.ZeileUSt = AufHundertstelRunden(r.ZeileBrutto - r.ZeileNetto);
    return r;
}

} // namespace korv
