// Plain text routines.
#include "core/TextRoutinen.h"

#include "core/TextVergleich.h"

#include <QFontMetrics>

namespace korv {

QString TextErsetzen(const QString& text, const QString& suchtext, const QString& ersatz, bool mitNummer, bool exakt)
{
    // An empty search text would be found at every position, and the loop would never end.
    if (suchtext.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = exakt ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString ergebnis = text;
    qsizetype ab = 0;
    int schritt = 0;
    for (;;) {
        const qsizetype pos = ergebnis.indexOf(suchtext, ab, cs);
        if (pos < 0)
            break;
        ++schritt;
        // The number counts the replacements from 1: "a;b" with ";" replaced by "|" gives "a(1)
        // |b". The replacement is joined on after arg(), so a "%1" inside it stays as it is.
        const QString eingesetzt =
            mitNummer ? QStringLiteral("(%1)  ").arg(schritt) + ersatz : ersatz;
        ergebnis.replace(pos, suchtext.size(), eingesetzt);
        ab = pos + eingesetzt.size();
    }
    return ergebnis;
}

// Removing a part can join its neighbours into a new one: "aabb" with "ab" counts 2, since taking
// out the middle leaves another "ab".
int AnzahlVorkommen(const QString& text, const QString& teil)
{
    if (teil.isEmpty())
        return 0;
    QString rest = text;
    int anzahl = 0;
    for (qsizetype pos = rest.indexOf(teil); pos >= 0; pos = rest.indexOf(teil)) {
        rest.remove(pos, teil.size());
        ++anzahl;
    }
    return anzahl;
}

void TeiltextEntfernen(QString& text, const QString& teil)
{
    // An empty part would be found again and again without shortening the text; any other part
    // makes it shorter with each round, so the loop ends.
    if (teil.isEmpty())
        return;
    for (qsizetype pos = text.indexOf(teil); pos >= 0; pos = text.indexOf(teil))
        text.remove(pos, teil.size());
}

void LeerzeichenEntfernen(QString& text)
{
    text.remove(QLatin1Char(' '));
}

QString ErsterBuchstabeGross(const QString& text, bool praefixBehalten)
{
    if (text.isEmpty())
        return text;
    if (praefixBehalten) {
        const QString anfang = text.left(4);
        // The blank belongs to the prefix and case counts: "von Berg" stays, "vonnöten" becomes
        // "Vonnöten".
        for (const char* praefix : {"von ", "vom ", "zum ", "zur ", "auf "})
            if (anfang == QLatin1String(praefix))
                return text;
    }
    // Only a one-to-one mapping is taken, so the text keeps its length ("ß" stays).
    const QString gross = text.left(1).toUpper();
    if (gross.size() != 1)
        return text;
    return gross + text.mid(1);
}

bool TextTeilen(const QString& eingabe, const QString& trenner, QString& vorher, QString& nachher)
{
    // A copy first (it shares the characters): a caller may cut a text into itself.
    const QString text = eingabe;
    vorher.clear();
    nachher.clear();
    if (text.isEmpty())
        return false;
    // An empty separator counts as not found; indexOf would report it at position 0.
    const qsizetype pos = trenner.isEmpty() ? -1 : text.indexOf(trenner);
    if (pos < 0) {
        vorher = text;
        return false;
    }
    vorher = text.left(pos);
    nachher = text.mid(pos + trenner.size());
    return true;
}

bool TextDreiteilen(const QString& eingabe, const QString& trenner, QString& erster, QString& zweiter, QString& rest)
{
    // Copied before the outputs are cleared, so that the input may also be one of them.
    const QString text = eingabe;
    erster.clear();
    zweiter.clear();
    rest.clear();
    if (text.isEmpty())
        return false;
    // A separator of blanks alone is empty after trimming and counts as not found. " - " cuts at
    // "-", so "a - b - c - d" gives "a", "b" and "c - d".
    const QString t = TextTrimmen(trenner);
    const qsizetype pos1 = t.isEmpty() ? -1 : text.indexOf(t);
    if (pos1 < 0) {
        erster = TextTrimmen(text);
        return false;
    }
    erster = TextTrimmen(text.left(pos1));
    const QString dahinter = text.mid(pos1 + t.size());
    const qsizetype pos2 = dahinter.indexOf(t);
    if (pos2 < 0) {
        zweiter = TextTrimmen(dahinter);
        return true;
    }
    zweiter = TextTrimmen(dahinter.left(pos2));
    rest = TextTrimmen(dahinter.mid(pos2 + t.size()));
    return true;
}

QString TextNachTrenner(const QString& trenner, const QString& text)
{
    const qsizetype pos = trenner.isEmpty() ? -1 : text.indexOf(trenner);
    if (pos < 0)
        return text;
    // The last character of the separator stays in the result, so with a separator of one
    // character the result begins with it: ";" and "a;b" give ";b".
    return text.mid(pos + trenner.size() - 1);
}

// Repeated calls take a list apart from the front: "a;b;c" gives "a", "b" and "c". An empty token
// does not mark the end, since "a;;b" has one in the middle. text and token must be different
// strings, because token is cleared first.
void TokenAbschneiden(QString& text, const QString& trenner, QString& token)
{
    token.clear();
    const qsizetype pos = trenner.isEmpty() ? -1 : text.indexOf(trenner);
    if (pos >= 0) {
        token = text.left(pos);
        text = text.mid(pos + trenner.size());
        return;
    }
    // Only this last token is trimmed. A text of blanks alone is left in place, so a loop must not
    // wait for text to become empty.
    if (TextNichtLeer(text)) {
        token = TextTrimmen(text);
        text.clear();
    }
}

QString TextNachLetztemTrenner(const QString& text, const QString& trenner)
{
    if (trenner.isEmpty())
        return text;
    // Cut repeatedly at the first occurrence, so overlapping separators ("aaa", "aa") leave "a".
    QString rest = text;
    for (qsizetype pos = rest.indexOf(trenner); pos >= 0 && !rest.isEmpty(); pos = rest.indexOf(trenner))
        rest = rest.mid(pos + trenner.size());
    return rest;
}

// The search runs from the end, so overlapping separators differ from TextNachLetztemTrenner:
// "aaa" with "aa" leaves "a" in text and an empty ende. text and ende must be different strings.
void LetztesTokenAbschneiden(QString& text, const QString& trenner, QString& ende)
{
    ende.clear();
    const qsizetype pos = trenner.isEmpty() ? -1 : text.lastIndexOf(trenner);
    if (pos < 0)
        return;
    ende = text.mid(pos + trenner.size());
    text = text.left(pos);
}

QString EndzeichenEntfernen(const QString& text, const QString& zeichen)
{
    if (zeichen.size() != 1)
        return text;
    // Trimming first lets "abc; " lose its ";". It happens even when the end character does not
    // match, and only one character is cut: "a;;" becomes "a;".
    QString ergebnis = TextTrimmen(text);
    if (ergebnis.endsWith(zeichen.at(0)))
        ergebnis.chop(1);
    return ergebnis;
}

QString TextAufLaengeAuffuellen(const QString& text, int laenge, bool vorne)
{
    QString ergebnis = TextTrimmen(text);
    // The limit applies to the padding only; a trimmed text longer than laenge is never cut.
    const qsizetype ziel = qMin(laenge, 200);
    if (ergebnis.size() < ziel) {
        const QString fuellung(ziel - ergebnis.size(), QLatin1Char(' '));
        ergebnis = vorne ? fuellung + ergebnis : ergebnis + fuellung;
    }
    return ergebnis;
}

QString TextAufBreiteAuffuellen(const QString& text, const QString& referenz, const QString& fuelltext,
                                const QFontMetrics& metrik, bool vorne, bool rahmen)
{
    if (fuelltext.isEmpty())
        return text;
    QString ergebnis = TextTrimmen(text);
    if (rahmen)
        ergebnis = QLatin1Char(' ') + ergebnis + QLatin1Char(' ');
    const int zielbreite = metrik.horizontalAdvance(referenz);
    int breite = metrik.horizontalAdvance(ergebnis);
    // Whole fill texts are added, so the result can end up wider than the reference. The complete
    // text is measured anew each time, because the width of a joined text need not be the sum of
    // its parts.
    while (breite < zielbreite) {
        ergebnis = vorne ? fuelltext + ergebnis : ergebnis + fuelltext;
        const int neu = metrik.horizontalAdvance(ergebnis);
        if (neu <= breite) // a fill text without width would never get there
            break;
        breite = neu;
    }
    return ergebnis;
}

// Umlauts do not count as letters here: "Öl" gives 2, "12a" gives 3.
int ErsterBuchstabePosition(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            return static_cast<int>(i + 1);
    }
    return -1;
}

int ErsteZifferPosition(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u >= u'0' && u <= u'9')
            return static_cast<int>(i + 1);
    }
    return -1;
}

} // namespace korv
