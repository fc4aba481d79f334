// Document properties that Qt's PDF writer leaves out of the document information (author,
// subject), added to a finished PDF as an incremental update: the standard way to amend a PDF
// without rewriting what is already there.
#pragma once

#include <QByteArray>
#include <QString>

namespace korv::report {

// Appends the update to the PDF held in memory. False with the reason when it is no PDF this
// routine understands; the bytes are then unchanged.
bool addPdfProperties(QByteArray& pdf, const QString& title, const QString& author, const QString& subject,
                      QString* error = nullptr);

} // namespace korv::report
