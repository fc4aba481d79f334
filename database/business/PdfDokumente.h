// PDF copies of workshop and rental orders in the shared document folder: export under the fixed
// name scheme, whether copies of a document exist (the window's "pdf" button), and opening one.
// Folder setting "Basis_OrdnerDokumente"; the common documents folder is the second place.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace korv {

namespace report {
class Report;
}

// The two answers of DokumentenOrdnerLesen: the document folder of the global settings (trimmed,
// empty when not set) and the common documents folder, where copies go when the first is missing.
QString DokumentOrdner();
QString OeffentlicherDokumentOrdner();
// When set, stands in for the common documents folder (tests, which must not write into the
// system's shared folder).
inline std::function<QString()> OeffentlicherDokumentOrdnerHook;

// Exports the report as PDF copy: prefix "AU" or "MA", the document's number, the customer name
// (repaired and cleaned for the file name), the date, whether to open it. Pfad is the file
// written, empty when nothing was written (the reason has been shown).
void ReportAlsPDFSpeichern(report::Report& Report, const QString& Prefix, qint64 DokumentNr, const QString& Name,
                           const QDate& Datum, bool Oeffnen, QString& Pfad);
void FreienDateinamenSuchen(const QString& Pfad, QString& FreierPfad);
// Shows the button when a copy of the document exists in either folder, else hides it.
void CheckPDFvorhanden(QWidget* Button, const QString& Prefix, qint64 DokumentNr);
// Opens the one copy, or lets the user choose among several; no copy: a message.
void PDFAnzeigen(const QString& Prefix, qint64 DokumentNr, QWidget* Fenster, QWidget* Button);
// Opens the file of one entry of the choice list.
void PDFOeffnen(const QString& Eintrag);

} // namespace korv
