// PDF copies of documents at the window's "pdf" button: shown only when a copy exists, and a
// click opens the copy or lets the user choose among several.
#pragma once

#include "database/business/PdfDokumente.h"

class QWidget;

namespace korv {

// Shows the button when a copy of the document exists in either folder, else hides it.
void CheckPDFvorhanden(QWidget* Button, const QString& Prefix, qint64 DokumentNr);
// Opens the one copy, or lets the user choose among several; no copy: a message.
void PDFAnzeigen(const QString& Prefix, qint64 DokumentNr, QWidget* Fenster, QWidget* Button);

} // namespace korv
