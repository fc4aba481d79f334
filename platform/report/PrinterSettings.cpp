#include "platform/report/PrinterSettings.h"

#include "platform/report/ReportModel.h"
#include "platform/report/ReportRenderer.h"

#include <QJsonDocument>
#include <QJsonObject>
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

QByteArray PrinterSettings::toJson() const
{
    QJsonObject o;
    o["printer"] = printerName;
    if (!pdfFile.isEmpty())
        o["file"] = pdfFile;
    o["paper"] = paper;
    o["orientation"] = landscape ? "landscape" : "portrait";
    o["copies"] = copies;
    o["duplex"] = duplex;
    QJsonObject m;
    m["left"] = margins.left();
    m["top"] = margins.top();
    m["right"] = margins.right();
    m["bottom"] = margins.bottom();
    o["margins"] = m;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool PrinterSettings::fromJson(const QByteArray& json, PrinterSettings& settings, QString* error)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("Die gespeicherten Druckereinstellungen sind unlesbar und werden nicht verwendet.");
        return false;
    }
    const QJsonObject o = doc.object();
    PrinterSettings s;
    s.printerName = o["printer"].toString();
    s.pdfFile = o["file"].toString();
    s.paper = o["paper"].toString(QStringLiteral("A4"));
    s.landscape = o["orientation"].toString() == "landscape";
    s.copies = std::clamp(o["copies"].toInt(1), 1, 999);
    s.duplex = o["duplex"].toBool();
    const QJsonObject m = o["margins"].toObject();
    s.margins = QMarginsF(m["left"].toDouble(), m["top"].toDouble(), m["right"].toDouble(), m["bottom"].toDouble());
    settings = s;
    return true;
}

bool PrinterSettings::applyTo(QPrinter& printer, QString* error) const
{
    bool ok = true;
    if (printerName == pdfPrinterName()) {
        if (pdfFile.trimmed().isEmpty()) {
            if (error)
                *error = QStringLiteral("Für den Druck in eine PDF-Datei ist keine Datei gewählt.");
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    } else if (const QString file = filePrinterPath(printerName); !file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else if (!printerName.isEmpty()) {
        if (QPrinterInfo::printerInfo(printerName).isNull()) {
            ok = false;
            if (error)
                *error = QStringLiteral("Der Drucker \"%1\" ist an diesem Arbeitsplatz nicht eingerichtet; es wird der Standarddrucker verwendet.")
                             .arg(printerName);
        } else {
            printer.setPrinterName(printerName);
        }
    }
    printer.setCopyCount(std::max(1, copies));
    printer.setDuplex(duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    return ok;
}

PrinterSettings PrinterSettings::from(const QPrinter& printer)
{
    PrinterSettings s;
    s.printerName = printer.printerName();
    const QPageLayout layout = printer.pageLayout();
    s.paper = layout.pageSize().key();
    s.landscape = layout.orientation() == QPageLayout::Landscape;
    s.copies = printer.copyCount();
    s.duplex = printer.duplex() != QPrinter::DuplexNone;
    s.margins = layout.margins(QPageLayout::Millimeter);
    return s;
}

QString pdfPrinterName()
{
    return QStringLiteral("PDF-Datei");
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
    QPrinter printer(QPrinter::HighResolution);
    QString warn;
    if (!settings.applyTo(printer, &warn) && settings.printerName == pdfPrinterName()) {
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
