// Rounding of numbers and fixed-point number texts.
#include "core/Runden.h"
#include "core/Programm.h"

#include "core/Zahlformat.h"

#include <cmath>

namespace korv {

namespace {

long double zehnHoch(int stellen)
{
    return std::pow(10.0L, static_cast<long double>(stellen));
}

// Divides a whole number back by 10^n in double precision, so that the result is the double
// nearest to the decimal value (12 / 100 gives exactly the double of 0.12).
double zurueckteilen(long double ganz, int stellen)
{
    if (stellen >= 0)
        return static_cast<double>(ganz) / static_cast<double>(zehnHoch(stellen));
    return static_cast<double>(ganz * zehnHoch(-stellen));
}

} // namespace

double GeradeRunden(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return wert;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const long double ganz = std::nearbyint(static_cast<long double>(wert) * zehnHoch(stellen));
    return zurueckteilen(ganz, stellen);
}

double KaufmaennischRunden(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return wert;
    long double x = static_cast<long double>(wert) * zehnHoch(stellen);
    x += wert < 0 ? -0.5L : 0.5L;
    return zurueckteilen(std::trunc(x), stellen);
}

double AufHundertstelRunden(double wert)
{
    return GeradeRunden(wert, 2);
}

double AufZehnStellenRunden(double wert)
{
    return GeradeRunden(wert, 10);
}

QString FestkommaText(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return ProzessFloatZuText(wert);
    if (stellen < 0)
        stellen = 0;
    // The positional form with 15 significant digits, '.' as separator, without sign.
    QString text = ProzessFloatZuTextOhneExponent(std::fabs(wert));
    text.replace(Programm().Formate.ProzessFormat.Dezimaltrenner, QLatin1Char('.'));
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    QString ganz = punkt < 0 ? text : text.left(punkt);
    QString bruch = punkt < 0 ? QString() : text.mid(punkt + 1);
    while (bruch.size() < stellen + 1)
        bruch += QLatin1Char('0');
    const bool aufrunden = bruch.at(stellen) >= QLatin1Char('5');
    QString ziffern = ganz + bruch.left(stellen);
    if (aufrunden) {
        qsizetype i = ziffern.size() - 1;
        while (i >= 0 && ziffern.at(i) == QLatin1Char('9')) {
            ziffern[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            ziffern.prepend(QLatin1Char('1'));
        else
            ziffern[i] = QChar(ziffern.at(i).unicode() + 1);
    }
    ganz = ziffern.left(ziffern.size() - stellen);
    bruch = ziffern.right(stellen);
    bool nurNullen = true;
    for (QChar c : ziffern)
        if (c != QLatin1Char('0'))
            nurNullen = false;
    QString ergebnis = (wert < 0 && !nurNullen) ? QStringLiteral("-") : QString();
    ergebnis += ganz;
    if (stellen > 0)
        ergebnis += Programm().Formate.ProzessFormat.Dezimaltrenner + bruch;
    return ergebnis;
}

} // namespace korv
