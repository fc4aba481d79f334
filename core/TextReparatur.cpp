// Character filters, repairs of imported texts and the letter-shift scrambler.
#include "core/TextReparatur.h"

#include "core/TextRoutinen.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace korv {

// Characters outside the set are dropped, not replaced, so the rest closes up: "Jörg M." gives
// "JrgM" without umlaute and "JörgM" with it. "ß" is in neither set and goes in both cases.
QString ErlaubteZeichenFiltern(const QString& text, bool umlaute)
{
    static const QString erlaubt =
        QStringLiteral("0123456789-_/\\abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString umlautZeichen = QStringLiteral("äöüÄÖÜ");
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (QChar c : text)
        if (erlaubt.contains(c) || (umlaute && umlautZeichen.contains(c)))
            ergebnis.append(c);
    return ergebnis;
}

namespace {

// The byte of a character in the Windows-1252 code page, none for a character outside it.
std::optional<unsigned char> cp1252Byte(char16_t c)
{
    // Index i stands for byte 0x80 + i: U+201E at index 4 gives 0x84. The five bytes without a
    // character in the code page map to the control character of the same number, so they survive
    // the way back to bytes too.
    static const char16_t obereHaelfte[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // In these ranges the code page and Unicode use the same numbers; only 0x80 to 0x9F needs the
    // table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (obereHaelfte[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) holding at least one
// multi-byte sequence.
bool istUtf8MitMehrbyteFolge(const QByteArray& bytes)
{
    bool mehrbyte = false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte fixes the number of continuation bytes, the smallest value allowed for
        // that length and the first payload bits.
        int folge = 0;
        unsigned int min = 0;
        unsigned int wert = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1, min = 0x80, wert = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2, min = 0x800, wert = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3, min = 0x10000, wert = c & 0x07;
        } else {
            // A stray continuation byte, 0xC0 and 0xC1 (only overlong forms) or a lead byte above
            // 0xF4.
            return false;
        }
        // i + folge is the index of the last byte of the sequence, tested before the loop reads
        // that far.
        if (i + folge >= n)
            return false;
        for (int k = 1; k <= folge; ++k) {
            if ((b[i + k] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 BC starts with 3, and (3 << 6) | 0x3C is
            // 0xFC, the "ü".
            wert = (wert << 6) | (b[i + k] & 0x3F);
        }
        if (wert < min || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
        mehrbyte = true;
        i += folge + 1;
    }
    return mehrbyte;
}

} // namespace

QString UmlauteKorrigieren(const QString& text)
{
    QString ergebnis = text;

    QByteArray bytes;
    bytes.reserve(text.size());
    bool alleImCodepage = true;
    for (QChar c : text) {
        const auto byte = cp1252Byte(c.unicode());
        if (!byte) {
            // A character outside the code page cannot come from UTF-8 read byte by byte.
            alleImCodepage = false;
            break;
        }
        bytes.append(static_cast<char>(*byte));
    }
    // All or nothing: one correct "ü" (byte 0xFC, no valid lead byte) keeps the whole text from
    // being decoded. Mis-decoded pairs in such a mixed text are left to the replacements below.
    if (alleImCodepage && istUtf8MitMehrbyteFolge(bytes))
        ergebnis = QString::fromUtf8(bytes);

    static const std::vector<std::pair<QString, QString>> ersetzungen = {
        {QStringLiteral("\\u00c4"), QStringLiteral("Ä")}, {QStringLiteral("\\u00e4"), QStringLiteral("ä")},
        {QStringLiteral("\\u00d6"), QStringLiteral("Ö")}, {QStringLiteral("\\u00f6"), QStringLiteral("ö")},
        {QStringLiteral("\\u00dc"), QStringLiteral("Ü")}, {QStringLiteral("\\u00fc"), QStringLiteral("ü")},
        {QStringLiteral("\\u00df"), QStringLiteral("ß")},
        {QStringLiteral("Ã„"), QStringLiteral("Ä")},      {QStringLiteral("Ã¤"), QStringLiteral("ä")},
        {QStringLiteral("Ã–"), QStringLiteral("Ö")},      {QStringLiteral("Ã¶"), QStringLiteral("ö")},
        {QStringLiteral("Ãœ"), QStringLiteral("Ü")},      {QStringLiteral("Ã¼"), QStringLiteral("ü")},
        {QStringLiteral("ÃŸ"), QStringLiteral("ß")},
        // The whole entity with its semicolon: replacing "&amp" alone would leave "&;" behind.
        {QStringLiteral("&amp;"), QStringLiteral("&")},
    };
    for (const auto& [alt, neu] : ersetzungen)
        ergebnis = TextErsetzen(ergebnis, alt, neu, false, false);
    return ergebnis;
}

QString BuchstabenVerschieben(const QString& text, bool rueckwaerts, int modus)
{
    if (text.isEmpty())
        return QString();
    QString quelle;
    QString ziel;
    // In any other mode both alphabets stay empty, no character is found in them and the loop
    // below copies the text.
    if (modus == 1) {
        for (char16_t anfang : {u'A', u'a'}) {
            // Source and target letters share an index. Without wrapping the last letters leave
            // the alphabet: "Xyz" becomes "[|}".
            for (char16_t c = anfang; c < anfang + 26; ++c) {
                quelle.append(QChar(c));
                ziel.append(QChar(static_cast<char16_t>(c + BuchstabenVerschiebung)));
            }
        }
    }
    // With the roles exchanged, the same lookup maps "D" back to "A".
    if (rueckwaerts)
        std::swap(quelle, ziel);
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (QChar c : text) {
        const qsizetype index = quelle.indexOf(c);
        ergebnis.append(index >= 0 ? ziel.at(index) : c);
    }
    return ergebnis;
}

} // namespace korv
