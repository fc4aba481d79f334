// Number texts: filtering of number characters, typed amounts and whole numbers, number and money
// texts in the German format with ",".
#pragma once

#include <QString>

#include <optional>

namespace korv {

// The whole number with "0" put in front until it has width characters ("-5", 4 -> "00-5").
QString ZahlMitFuehrendenNullen(qint64 zahl, int breite);

// A right-aligned number column: two decimals, ",00" shown as three blanks, blanks in front to width.
QString ZahlTextRechtsbuendig(double wert, int breite);

// Every "." replaced by ",", then trimmed.
QString DezimaltrennerVereinheitlichen(const QString& text);

// The value in general form with between min and max decimals, rounded at the last of them with
// halves to the even neighbour (2/3 with max 2 gives "0,67", 0.125 gives "0,12"). Never in
// exponent form.
QString FloatZuText(int minStellen, int maxStellen, double wert);

// FloatZuText(2, 2, value), a blank and the currency ("12,50 €").
QString BetragAlsText(double wert);

// The money text of a typed text: exactly two decimals (cut), earlier separators count as thousands
// marks ("1.234.567,8" -> "1234567,80 €"); an empty text stays empty, "abc" gives "0,00 €".
QString BetragsTextNormieren(const QString& text);

// The number of a money or number text as an edit shows it or a person types it ("12,50 €",
// "12,50", "1.234,50 €", "-3,00 €", "12.5"): a trailing currency sign is dropped, the last
// separator is the decimal one and earlier "." are thousands marks; not rounded. Nothing for an
// empty text or one that is no such number ("abc", "12 Euro", "3-", a "," before another
// separator).
std::optional<double> ZahlAusBetragsText(const QString& text);

// Keeps "-" (first position only), the decimal "," and digits, and without ohneFremden also "."
// (turned into ","). Passes repeat until nothing is removed; see the unit for the exact rule.
QString ZahlzeichenFiltern(const QString& text, bool ohneFremden = false);

// Keeps digits, "-" unless ohneMinus, and "/" when mitSchraegstrich.
QString ZiffernFiltern(const QString& text, bool ohneMinus, bool mitSchraegstrich);

// Every character one of "-.,0123456789" (with mitLeerzeichen also the blank); "" passes.
bool IstZahlText(const QString& text, bool mitLeerzeichen);

// The number of decimal separators ",".
int AnzahlDezimaltrenner(const QString& text);

// The amount of a typed text: filtered, 0.0001 added and rounded to two places with halves away from
// zero ("2,675" -> 2.68, "12,3456" -> 12.35). "" and "-" give 0. A text that still is no number
// ("1.234,5" filters to "1,234,5") raises KonvertierungsFehler.
double TextZuFloat(const QString& text);

// The same filtering, then rounded to a whole number with halves to even ("2,5" -> 2, "3,5" -> 4).
// Raises KonvertierungsFehler for no number or a number outside the 32-bit range.
int TextZuInteger(const QString& text);

// "1023 Byte", "1,50 KB", "1,00 MB", "2,00 GB", "1,00 TB"; "Unbekannt (-1)" below 0.
void GroesseAlsText(qint64 Groesse, QString& Text);

} // namespace korv
