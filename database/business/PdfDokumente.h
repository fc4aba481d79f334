// PDF copies of workshop and rental orders in the shared document folder: export under the fixed
// name scheme, whether copies of a document exist, and opening one. The window's "pdf" button:
// controls/business/PdfControls.h.
// Folder setting "Basis_OrdnerDokumente"; the common documents folder is the second place.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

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
// Whether a copy of the document exists in either folder.
bool PDFVorhanden(const QString& Prefix, qint64 DokumentNr);
// The entries of the copies of the document ("name | moment"), both folders.
QStringList PDFListe(const QString& Prefix, qint64 DokumentNr);
// Opens the file of one entry of the choice list.
void PDFOeffnen(const QString& Eintrag);

} // namespace korv
