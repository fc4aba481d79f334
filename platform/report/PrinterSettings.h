// Printers of this computer (through CUPS) and the stored printer settings of a report: a small
// JSON record of printer name, paper, orientation, copies, duplex and margins.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <QStringList>

class QPrinter;

namespace korv::report {

class Report;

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
    // Puts the settings on a printer. A printer that is no longer installed leaves the printer's
    // choice alone (the default one) and says so.
    bool applyTo(QPrinter& printer, QString* error = nullptr) const;
    static PrinterSettings from(const QPrinter& printer);
};

// The printer that writes each print as a PDF file (PrinterSettings::pdfFile): offered on every
// workstation, also one without a print system or paper printer.
QString pdfPrinterName();

// The installed printers, then the PDF printer, then the file printers.
QStringList printerNames();
// The system's default printer; the PDF printer where the system has none.
QString defaultPrinterName();

// File printers: a name in the printer list that writes each print job as a PDF file at a fixed
// path, for a workstation without a paper printer (and the tests, which have none).
void addFilePrinter(const QString& name, const QString& pdfPath);
void removeFilePrinters();
// The file of a file printer; empty when the name is none.
QString filePrinterPath(const QString& name);

// Prints a report with the settings (the report's own page size stays; copies and duplex come from
// the settings). False with a German message.
bool printReport(Report& report, const PrinterSettings& settings, QString* error = nullptr);

} // namespace korv::report
