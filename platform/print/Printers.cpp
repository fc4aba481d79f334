// Printers of this computer (through CUPS): the installed ones, file printers, the stored
// settings put on a printer, and a report printed.
#include "platform/print/Printers.h"

#include "platform/report/ReportModel.h"
#include "platform/report/ReportRenderer.h"

#include <QMap>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace korv::report {

namespace {

QMap<QString, QString>& filePrinters()
{
    static QMap<QString, QString> printers;
    return printers;
}

} // namespace

bool applyPrinterSettings(const PrinterSettings& settings, QPrinter& printer, QString* error)
{
    bool ok = true;
    if (settings.printerName == pdfPrinterName()) {
        if (settings.pdfFile.trimmed().isEmpty()) {
            if (error)
                *error = QStringLiteral("Für den Druck in eine PDF-Datei ist keine Datei gewählt.");
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.pdfFile);
    } else if (const QString file = filePrinterPath(settings.printerName); !file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else if (!settings.printerName.isEmpty()) {
        if (QPrinterInfo::printerInfo(settings.printerName).isNull()) {
            ok = false;
            if (error)
                *error = QStringLiteral("Der Drucker \"%1\" ist an diesem Arbeitsplatz nicht eingerichtet; es wird der Standarddrucker verwendet.")
                             .arg(settings.printerName);
        } else {
            printer.setPrinterName(settings.printerName);
        }
    }
    printer.setCopyCount(std::max(1, settings.copies));
    printer.setDuplex(settings.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    return ok;
}

QStringList printerNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(pdfPrinterName());
    names << pdfPrinterName();
    for (const QString& name : filePrinters().keys())
        if (!names.contains(name))
            names << name;
    return names;
}

QString defaultPrinterName()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdfPrinterName() : name;
}

void addFilePrinter(const QString& name, const QString& pdfPath)
{
    if (!name.isEmpty())
        filePrinters().insert(name, pdfPath);
}

void removeFilePrinters()
{
    filePrinters().clear();
}

QString filePrinterPath(const QString& name)
{
    return name.isEmpty() ? QString() : filePrinters().value(name);
}

bool printReport(Report& report, const PrinterSettings& settings, QString* error)
{
    // A print into a file (the "PDF-Datei" printer, a file printer) holds business data (labels,
    // documents): it is written as the PDF export writes, readable by its owner only and never
    // cut off by a full disk. Without a chosen file the printer below says what is missing.
    const QString file = settings.printerName == pdfPrinterName() ? settings.pdfFile.trimmed()
                                                                  : filePrinterPath(settings.printerName);
    if (!file.isEmpty()) {
        ReportRenderer renderer(report);
        renderer.prepare();
        return renderer.exportPdf(file, error);
    }
    QPrinter printer(QPrinter::HighResolution);
    QString warn;
    if (!applyPrinterSettings(settings, printer, &warn) && settings.printerName == pdfPrinterName()) {
        if (error)
            *error = warn;
        return false;
    }
    if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty()) {
        if (error)
            *error = QStringLiteral("Es ist kein Drucker eingerichtet.");
        return false;
    }
    ReportRenderer renderer(report);
    renderer.prepare();
    return renderer.print(printer, error);
}

} // namespace korv::report
