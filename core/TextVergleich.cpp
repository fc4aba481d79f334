// Comparisons and empty tests of texts.
#include "core/TextVergleich.h"

namespace korv {

QStringView TextTrimmenAnsicht(QStringView text)
{
    // Runs for every name compared in every lookup by name: plain code units, no calls per
    // character.
    const char16_t* zeichen = text.utf16();
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && zeichen[anfang] <= 32)
        ++anfang;
    while (ende > anfang && zeichen[ende - 1] <= 32)
        --ende;
    return text.mid(anfang, ende - anfang);
}

QString TextTrimmen(const QString& text)
{
    const QStringView getrimmt = TextTrimmenAnsicht(text);
    if (getrimmt.size() == text.size())
        return text;
    return getrimmt.toString();
}

bool TextGleich(const QString& a, const QString& b)
{
    // Case folding keeps the number of code units, so texts of different lengths are unequal
    // without the costly case-free comparison: most names of a lookup over many differ so.
    const QStringView ta = TextTrimmenAnsicht(a);
    const QStringView tb = TextTrimmenAnsicht(b);
    return ta.size() == tb.size() && ta.compare(tb, Qt::CaseInsensitive) == 0;
}

bool TextUngleich(const QString& a, const QString& b)
{
    return !TextGleich(a, b);
}

bool TextGleichUndNichtLeer(const QString& a, const QString& b)
{
    return TextGleich(a, b) && !TextLeer(a);
}

bool TextLeer(const QString& text)
{
    return TextTrimmenAnsicht(text).isEmpty();
}

bool TextNichtLeer(const QString& text)
{
    return !TextLeer(text);
}

bool TextEnthaelt(const QString& teil, const QString& text, bool exakt)
{
    if (teil.isEmpty())
        return false;
    return text.contains(teil, exakt ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool IstBezeichner(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool erlaubt = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
                             || u == u'_';
        if (!erlaubt)
            return false;
    }
    return true;
}

bool EigenschaftenPassen(const QString& eigenschaft, const QString& liste)
{
    if (TextLeer(eigenschaft) || TextLeer(liste))
        return false;
    if (TextGleich(liste, eigenschaft))
        return true;
    // The tail test does not look at the character in front of the tail ("E" matches "B, CE").
    if (TextGleich(liste.right(eigenschaft.size()), eigenschaft))
        return true;
    if (TextGleich(liste.left(eigenschaft.size() + 1), eigenschaft + QLatin1Char(',')))
        return true;
    return liste.contains(QStringLiteral(", ") + eigenschaft + QLatin1Char(','), Qt::CaseSensitive);
}

} // namespace korv
