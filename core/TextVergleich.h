// Comparisons and empty tests of texts and controls. "Trimmed" removes every leading and trailing
// character with a code of 32 or below; "case-free" treats upper and lower case (umlauts included) alike.
#pragma once

#include <QString>


namespace korv {

// The text without leading and trailing characters up to U+0020.
QString TextTrimmen(const QString& text);
// The same as a view into the text, for comparisons in loops that must not allocate.
QStringView TextTrimmenAnsicht(QStringView text);

// The program's standard comparison of names: trimmed and case-free ("  Räder " equals "RÄDER").
bool TextGleich(const QString& a, const QString& b);
bool TextUngleich(const QString& a, const QString& b);
bool TextGleichUndNichtLeer(const QString& a, const QString& b);

// A text is empty when its trimmed form has no characters.
bool TextLeer(const QString& text);
bool TextNichtLeer(const QString& text);

// Whether part occurs in text: case-free unless exakt is set. An empty part occurs nowhere.
bool TextEnthaelt(const QString& teil, const QString& text, bool exakt = false);

// Every character a digit, an ASCII letter or "_" (the empty text passes).
bool IstBezeichner(const QString& text);

// Whether a comma-separated property list ("B, C1, D") holds the required property.
bool EigenschaftenPassen(const QString& eigenschaft, const QString& liste);

} // namespace korv
