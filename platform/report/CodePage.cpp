/*
 * Converts between bytes in Windows code pages and UTF-16 strings, mostly through iconv, with a
 * built-in table for 1252. The one-shot decoder puts a replacement character where a byte is
 * undefined and carries on, while the decoder class keeps one iconv descriptor open for many
 * calls, drops such bytes and reports them. The encoder stops at the first character the page
 * cannot hold. Both 1252 helpers read the same table, one by index and one by search.
 */
#include "platform/report/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace korv::report {

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unused bytes.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Bytes outside 0x80..0x9F have the same number in Unicode and are copied as they are. Byte 0x85
// takes table entry 5, U+2026; a zero entry such as the one for 0x81 becomes U+FFFD.
QString decode1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // Plain char may be signed, so without the cast the bytes from 0x80 up could be negative
        // and miss the range test.
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F)
            out += kCp1252High[b - 0x80] ? QChar(kCp1252High[b - 0x80]) : QChar(0xFFFD);
        else
            out += QChar(b);
    }
    return out;
}

} // namespace

QString decodeCodePage(const QByteArray& bytes, int codePage)
{
    if (codePage == 1252 || codePage <= 0)
        return decode1252(bytes);
    const QByteArray name = "CP" + QByteArray::number(codePage);
    // Naming the byte order keeps iconv from putting a byte-order mark before the text.
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    if (cd == iconv_t(-1))
        return decode1252(bytes);
    std::vector<char> out(size_t(bytes.size()) * 4 + 8);
    QByteArray in = bytes;
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = out.size();
    // On a bad byte iconv stops with inPtr on it, having already written what came before. Each
    // failure uses up one byte, so the loop ends.
    while (inLeft > 0) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            // A byte the page does not define: skip it, mark it, go on.
            ++inPtr;
            --inLeft;
            // FD FF is U+FFFD in little-endian order, matching the rest of the output.
            if (outLeft >= 2) {
                *outPtr++ = char(0xFD);
                *outPtr++ = char(0xFF);
                outLeft -= 2;
            }
        }
    }
    iconv_close(cd);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.data()), qsizetype((out.size() - outLeft) / 2));
}

CodePageDecoder::CodePageDecoder(int codePage)
{
    const QByteArray name = "CP" + QByteArray::number(codePage > 0 ? codePage : 1252);
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    // iconv_open reports failure as -1, not as null; storing null lets decode and the destructor
    // use a plain pointer test.
    cd_ = cd == iconv_t(-1) ? nullptr : cd;
}

CodePageDecoder::~CodePageDecoder()
{
    if (cd_)
        iconv_close(iconv_t(cd_));
}

// Without a usable descriptor the result is false and the text empty, so false does not by itself
// mean a bad byte.
bool CodePageDecoder::decode(const QByteArray& bytes, QString& text)
{
    text.clear();
    if (!cd_)
        return false;
    // The descriptor is shared by all calls, so it is put back to its initial state before new
    // input.
    iconv(iconv_t(cd_), nullptr, nullptr, nullptr, nullptr);
    // A single-byte page gives at most one UTF-16 unit per byte.
    std::vector<char> out(size_t(bytes.size()) * 2 + 8);
    char* inPtr = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* outPtr = out.data();
    size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(iconv_t(cd_), &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            if (errno == E2BIG)
                break; // cannot happen with the room given above
            ok = false;
            ++inPtr;
            --inLeft;
            iconv(iconv_t(cd_), nullptr, nullptr, nullptr, nullptr);
        }
    }
    text = QString::fromUtf16(reinterpret_cast<const char16_t*>(out.data()), qsizetype((out.size() - outLeft) / 2));
    return ok;
}

bool encodeCodePage(const QString& text, int codePage, QByteArray& bytes)
{
    bytes.clear();
    const QByteArray name = "CP" + QByteArray::number(codePage > 0 ? codePage : 1252);
    iconv_t cd = iconv_open(name.constData(), "UTF-16LE");
    if (cd == iconv_t(-1))
        return false;
    // A single-byte page takes at most one byte per UTF-16 unit.
    bytes.resize(text.size() + 8);
    char* inPtr = reinterpret_cast<char*>(const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16())));
    size_t inLeft = size_t(text.size()) * 2;
    char* outPtr = bytes.data();
    size_t outLeft = size_t(bytes.size());
    // One call does it all, since any failure ends the conversion. A positive result from iconv
    // still counts as success.
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && inLeft == 0;
    iconv_close(cd);
    // Cuts the buffer to what was written: 5 characters reserve 13 bytes, and with 8 left over 5
    // remain. After a failure this keeps the part before the refused character.
    bytes.resize(bytes.size() - qsizetype(outLeft));
    return ok;
}

bool toCp1252(QChar c, unsigned char& byte)
{
    const char16_t u = c.unicode();
    // U+0080..U+009F are left out on purpose: in 1252 those byte values stand for other
    // characters, so such a code goes to the table search and fails there.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        byte = static_cast<unsigned char>(u);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u && u != 0) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    return false;
}

// decodeCodePage reads a 0 as 1252, so a caller that wants the document's own page must test for 0
// before passing it on.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 238: return 1250; // Central European
    case 204: return 1251; // Cyrillic
    case 161: return 1253; // Greek
    case 162: return 1254; // Turkish
    case 186: return 1257; // Baltic
    case 0: return 1252;
    default: return 0;
    }
}

} // namespace korv::report
