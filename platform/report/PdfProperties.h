// Document properties that Qt's PDF writer leaves out of the document information (author,
// subject), added to a finished PDF as an incremental update: the standard way to amend a PDF
// without rewriting what is already there.
#pragma once

#include <QString>

namespace korv::report {

// False with a German message when the file is no PDF this routine understands or cannot be
// written; the file is then unchanged.
bool setPdfProperties(const QString& path, const QString& title, const QString& author, const QString& subject,
                      QString* error = nullptr);

} // namespace korv::report
