// Printers of this computer (through CUPS): the installed ones and file printers, the stored
// settings of a report put on a printer, and a report printed.
#pragma once

#include "platform/report/PrinterSettings.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace korv::report {

class Report;

// Puts the settings on a printer. A printer that is no longer installed leaves the printer's
// choice alone (the default one) and says so.
bool applyPrinterSettings(const PrinterSettings& settings, QPrinter& printer, QString* error = nullptr);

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
