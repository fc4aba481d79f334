// Our own RTF writer: a QTextDocument as RTF that the rich-text tables keep, 7-bit clean with
// \'hh escapes for Windows-1252 characters and \uN for the rest.
#pragma once

#include <QString>

class QTextDocument;

namespace korv::report {

QString writeRtf(const QTextDocument& doc);

} // namespace korv::report
