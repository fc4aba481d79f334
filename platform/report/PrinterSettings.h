// The stored printer settings of a report: a small JSON record of printer name, paper,
// orientation, copies, duplex and margins. Putting them on a real printer is platform/print.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <QStringList>

namespace korv::report {

struct PrinterSettings {
    QString printerName; // empty: the default printer; pdfPrinterName(): a PDF file
    QString pdfFile;     // the file the PDF printer writes
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    int copies = 1;
    bool duplex = false;
    QMarginsF margins; // mm

    QByteArray toJson() const;
    // False with a German message when the bytes are no such record; settings stay as they were.
    static bool fromJson(const QByteArray& json, PrinterSettings& settings, QString* error = nullptr);
};

// The printer that writes each print as a PDF file (PrinterSettings::pdfFile): offered on every
// workstation, also one without a print system or paper printer.
QString pdfPrinterName();

} // namespace korv::report
