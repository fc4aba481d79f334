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

// Windows code page of an RTF font character set (\fcharsetN); 0 when the document's own applies.
int codePageOfCharset(int charset);

} // namespace korv::report
