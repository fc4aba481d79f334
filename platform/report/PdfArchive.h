// Stored PDF copies of documents (workshop and rental orders) in the shared document folder:
// the file-name scheme, free names, the listing of the copies of one document and the export.
// Reading the folder settings and asking the user are left to the caller.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace korv::report {

class Report;

struct PdfEigenschaften {
    QString titel, autor, thema;
};

// Author = the user; subject "Mietauftrag" for "MA", "Auftrag" for "AU" (any case); title
// "Korvantis " + subject.
PdfEigenschaften PdfEigenschaftenFuer(const QString& prefix, const QString& benutzer);

// A name from data made safe as one file name: no path separators, "..", wildcards, characters
// that file systems refuse, or control characters. Never empty.
QString DateinameBereinigen(const QString& name);

// prefix_<number in 8 digits>_<yyyyMMdd>_<cleaned name>.pdf
QString PdfDateiName(const QString& prefix, qint64 nummer, const QDate& datum, const QString& name);

// path itself is taken; the first of base_01 .. base_99 + extension that does not exist, else _99.
QString FreienDateinamenSuchen(const QString& pfad);

// The mask of all copies of one document: prefix_<number in 8 digits>_*.pdf
QString PdfSuchmaske(const QString& prefix, qint64 nummer);

inline const QString kNurLokal = QStringLiteral(" (nur lokal)");

// Whether a copy exists in the document folder or in the common documents folder.
bool PdfVorhanden(const QString& dokumentOrdner, const QString& oeffentlicherOrdner, const QString& prefix, qint64 nummer);

// The entries of the choice list, sorted: "name|date time"; copies found only in the common
// documents folder carry " (nur lokal)" after the name.
QStringList PdfListe(const QString& dokumentOrdner, const QString& oeffentlicherOrdner, const QString& prefix, qint64 nummer);

// The text before the first "|" and after it (without "|": all of it and nothing).
void TextAmStrichTeilen(const QString& text, QString& vorher, QString& nachher);

// Removes " (nur lokal)" and all after it; true when it was there.
bool NurLokalEntfernen(QString& text);

// The file an entry of the choice list stands for.
QString PdfEintragPfad(const QString& eintrag, const QString& dokumentOrdner, const QString& oeffentlicherOrdner);

// Where a copy is written: the document folder when it is set and reachable, else the common
// documents folder with the message that tells the user why.
struct PdfZielOrdner {
    QString ordner;
    QString meldung; // empty when the document folder is used
};
PdfZielOrdner PdfOrdnerWaehlen(const QString& dokumentOrdner, const QString& oeffentlicherOrdner);

// Exports the report as a PDF copy into folder. An existing file gets a free name; when even
// "_99" exists, overwrite is asked (no answer: not written). The file is written aside and moved
// into place, so a failed export leaves any older copy whole. False with a German message.
bool ReportAlsPdfSpeichern(Report& report, const QString& ordner, const QString& prefix, qint64 nummer,
                           const QString& name, const QDate& datum, const QString& benutzer, QString& pfad,
                           QString* fehler = nullptr,
                           const std::function<bool(const QString&)>& ueberschreibenFragen = {});

} // namespace korv::report
