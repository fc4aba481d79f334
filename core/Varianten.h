// Values of unknown type (QVariant): the empty test, comparisons, their text form in the process
// format and the getters that read a value with a default.
#pragma once

#include <QString>
#include <QVariant>

namespace korv {

// The value's text form: numbers in the process format ("2,5"), texts as they are, empty for null.
QString VariantText(const QVariant& wert);

// The one rule by which a stored flag or setting reads as a Boolean: a Boolean value as it is, else
// the trimmed text "-1", "1" or "true" (any case); everything else, empty and null included, is false.
bool WertIstWahr(const QVariant& wert);

// Unassigned, null, or its text form is the empty text (a text of blanks is not empty).
bool VariantLeer(const QVariant& wert);
bool VariantNichtLeer(const QVariant& wert);

// The value as a floating-point number; a text is read in the process format. A value that is none
// (also null or an empty text) raises KonvertierungsFehler.
double VariantAlsFloat(const QVariant& wert);

// The value as a whole number; fractions are rounded with halves to even. Raises KonvertierungsFehler
// for a value that is none or lies outside the 32-bit range.
int VariantAlsGanzzahl(const QVariant& wert);

// VariantLeer, or its number equals 0. A text that is no number raises KonvertierungsFehler.
bool VariantLeerOderNull(const QVariant& wert);

// Both empty; false when exactly one is; otherwise TextGleich of the text forms (5 equals "5").
bool VariantGleich(const QVariant& a, const QVariant& b);
bool VariantUngleich(const QVariant& a, const QVariant& b);

// The number when VariantNichtLeer, 0 when empty or not convertible.
double VariantZuFloat(const QVariant& wert);

// The getters set the out value (the default when empty) and return VariantNichtLeer.
bool VarFloatHolen(const QVariant& wert, double& ergebnis);
bool VarIntegerHolen(const QVariant& wert, int& ergebnis);
bool VarIDHolen(const QVariant& wert, int& ergebnis); // default -1: 0 can be a key
bool VarTextHolen(const QVariant& wert, QString& ergebnis);
int VarAlsInteger(const QVariant& wert);

// The text form with every "," replaced by ".", for number literals in SQL.
QString VariantAlsSQLZahl(const QVariant& wert);

// 0 when the value is empty, else the value; then raised to min or lowered to max.
QVariant WertBegrenzen(const QVariant& wert, const QVariant& min, const QVariant& max);

// The value as a whole number: 0 when its trimmed text is empty or no whole number; a day number
// with a time counts by its day, true is -1.
int WertAlsInteger(const QVariant& Wert);

} // namespace korv
