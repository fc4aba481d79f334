// Our own RTF reader: turns the rich texts stored in the database into a QTextDocument
// (paragraphs, bold, italic, underline, strike-out, font, size, colour, alignment, indents,
// \'hh escapes in the font's or document's code page, \uN characters).
#pragma once

#include <QString>

class QTextDocument;

namespace korv::report {

// Replaces the document's content. Text that is not RTF at all is taken as plain text.
// False with a German message when the RTF is broken (unbalanced groups); what could be read
// stays in the document.
bool readRtf(const QString& rtf, QTextDocument& doc, QString* error = nullptr);

// The text without formatting (labels print stored texts as plain lines).
QString rtfToPlainText(const QString& rtf);

bool looksLikeRtf(const QString& text);

} // namespace korv::report
