// Plain text routines: replacing, counting and removing parts, cutting at separators, padding and
// the first-letter and first-digit positions. Positions returned here count from 1.
#pragma once

#include <QString>

class QFontMetrics;

namespace korv {

// Every occurrence replaced, searching on behind each inserted replacement (so "aXa", "a" -> "aa"
// gives "aaXaa"). mitNummer puts "(n)  " in front of each replacement; exakt compares with case.
QString TextErsetzen(const QString& text, const QString& suchtext, const QString& ersatz, bool mitNummer = false,
                     bool exakt = false);

// How often the part can be removed, searching anew from the front after each removal; 0 for "".
int AnzahlVorkommen(const QString& text, const QString& teil);

// Removes the part in the same repeated way until it no longer occurs.
void TeiltextEntfernen(QString& text, const QString& teil);

// Removes every blank (code 32; tabs stay).
void LeerzeichenEntfernen(QString& text);

// The first character upper-cased. With praefixBehalten a text starting with exactly "von ", "vom ",
// "zum ", "zur " or "auf " is returned unchanged.
QString ErsterBuchstabeGross(const QString& text, bool praefixBehalten);

// At the first separator: vorher/nachher untrimmed, true. Not found: vorher = text, false.
bool TextTeilen(const QString& text, const QString& trenner, QString& vorher, QString& nachher);

// The trimmed separator cuts at its first and second occurrence; the parts are trimmed.
// True when at least one separator was found.
bool TextDreiteilen(const QString& text, const QString& trenner, QString& erster, QString& zweiter, QString& rest);

// The text from the last character of the separator's first occurrence on ("ab", "xxabyy" -> "byy");
// the whole text when the separator does not occur.
QString TextNachTrenner(const QString& trenner, const QString& text);

// token = text before the first separator, text = the rest behind it. Without separator a non-empty
// text goes trimmed into token and is emptied; an empty text stays and token is empty.
void TokenAbschneiden(QString& text, const QString& trenner, QString& token);

// The text behind the last separator; the whole text without one.
QString TextNachLetztemTrenner(const QString& text, const QString& trenner);

// tail = the text behind the last separator, text = the part before it; without one tail is empty.
void LetztesTokenAbschneiden(QString& text, const QString& trenner, QString& ende);

// The trimmed text without its last character when that equals zeichen (exactly one character);
// with a zeichen of another length the text comes back unchanged.
QString EndzeichenEntfernen(const QString& text, const QString& zeichen);

// The trimmed text padded with blanks to laenge (at most 200), in front or behind.
QString TextAufLaengeAuffuellen(const QString& text, int laenge, bool vorne);

// For aligned columns in proportional fonts: the trimmed text (with rahmen a blank on each side)
// receives the fill text, in front or behind, until it is at least as wide as the reference text.
// An empty fill text leaves the text unchanged.
QString TextAufBreiteAuffuellen(const QString& text, const QString& referenz, const QString& fuelltext,
                                const QFontMetrics& metrik, bool vorne, bool rahmen);

// 1-based position of the first ASCII letter, -1 when none.
int ErsterBuchstabePosition(const QString& text);

// 1-based position of the first digit 0-9, -1 when none.
int ErsteZifferPosition(const QString& text);

} // namespace korv
