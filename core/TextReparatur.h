// Character filters and repairs of texts from outside, and the letter-shift scrambler of the old
// stored form of the administrator password.
#pragma once

#include <QString>

namespace korv {

// Keeps only digits, ASCII letters, "-", "_", "/" and "\" (with umlaute also "äöüÄÖÜ");
// used to clean user and workstation names.
QString ErlaubteZeichenFiltern(const QString& text, bool umlaute);

// Repairs German characters in texts from web pages and files: text that was UTF-8 read as
// Windows-1252 is decoded again, JSON escapes ("\u00fc") and mis-decoded pairs ("Ã¼") become the
// umlauts, and the entity "&amp;" becomes "&".
QString UmlauteKorrigieren(const QString& text);

// The shift of the scrambler in code points; writing and reading must use the same.
inline constexpr int BuchstabenVerschiebung = 3;

// Mode 1 shifts every letter A-Z and a-z by BuchstabenVerschiebung code points (without wrapping);
// rueckwaerts undoes it. Any other mode returns the text unchanged.
QString BuchstabenVerschieben(const QString& text, bool rueckwaerts, int modus);

} // namespace korv
