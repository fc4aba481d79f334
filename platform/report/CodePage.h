// Windows code pages of texts from outside (RTF escapes, files of the previous program
// generation), converted through iconv.
#pragma once

#include <QByteArray>
#include <QString>

namespace korv::report {

// Decodes bytes of a Windows code page (1250, 1252, ...); unknown pages are read as 1252.
QString decodeCodePage(const QByteArray& bytes, int codePage);

// The Windows-1252 byte of a character; false when 1252 has none.
bool toCp1252(QChar c, unsigned char& byte);

// A decoder of one Windows code page through iconv that tells whether the bytes were all
// defined: files of the previous generation are read line by line, and a line holding a byte
// the page does not define is reported instead of being guessed at.
class CodePageDecoder {
public:
    explicit CodePageDecoder(int codePage);
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    // The text of the bytes; false when a byte was rejected (it is left out of the text).
    bool decode(const QByteArray& bytes, QString& text);

private:
    void* cd_;
};

// The text in a Windows code page through iconv; false (and the bytes of the characters before)
// when a character has no byte in that page.
bool encodeCodePage(const QString& text, int codePage, QByteArray& bytes);

// Windows code page of an RTF font character set (\fcharsetN); 0 when the document's own applies.
int codePageOfCharset(int charset);

} // namespace korv::report
