// EAN-13 numbers: the check digit, the test of a complete number and the numbers this program
// hands out itself ("40", the counter filled with zeros to twelve digits, the check digit).
#pragma once

#include <QString>

namespace korv {

// The check digit of the first twelve characters of the trimmed code: positions 1, 3, … weigh 1,
// positions 2, 4, … weigh 3, a character that is no digit counts 0; (10 − sum mod 10) mod 10.
// Codes shorter than twelve characters give 0.
int BarcodePruefziffer(const QString& Code);

// Whether the trimmed text is thirteen digits whose last one is the check digit of the others.
bool EAN13Gueltig(const QString& Code);

// The number generated for a counter: "40", the counter with leading zeros to ten digits, the
// check digit. Empty for a counter that does not fit into ten digits or is negative.
QString EAN13AusZaehler(qint64 Zaehler);

// The counter of a generated number ("40" + ten digits + check digit): the ten digits; 0 for a
// text that is not such a number.
qint64 ZaehlerAusEAN13(const QString& Code);

} // namespace korv
