// Rounding of numbers: even rounding of computed money, commercial rounding of typed amounts, and
// fixed-point number texts.
#pragma once

#include <QString>

namespace korv {

// Even rounding to n places: x times 10^n in extended precision, to the nearest whole number with
// halves to the even neighbour, divided back.
double GeradeRunden(double wert, int stellen);

// Commercial rounding to n places: halves away from zero, on the binary value.
double KaufmaennischRunden(double wert, int stellen);

// Computed money (sums, VAT amounts): even rounding to hundredths (0.125 -> 0.12, 0.375 -> 0.38).
double AufHundertstelRunden(double wert);

// Even rounding to ten places, used before comparing times of day.
double AufZehnStellenRunden(double wert);

// The value as a fixed-point text with exactly the given number of decimals and the decimal separator
// of the process format, rounded with halves away from zero on its 15-digit decimal form (1.005 -> "1,01").
QString FestkommaText(double wert, int stellen);

} // namespace korv
