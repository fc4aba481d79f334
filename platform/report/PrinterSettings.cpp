/*
 * Converts printer settings to a compact JSON record and back. Reading fills a fresh struct, so a
 * field the record lacks gets its default, not the value the caller's struct held before.
 */
#include "platform/report/PrinterSettings.h"


#include <QJsonDocument>
#include <QJsonObject>

namespace korv::report {

QByteArray PrinterSettings::toJson() const
{
    QJsonObject o;
    o["printer"] = printerName;
    // Left out when empty; fromJson reads the missing key as an empty string again.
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
    // A missing or non-numeric count gives 1; the clamp then turns 0 into 1 and 5000 into 999.
    s.copies = std::clamp(o["copies"].toInt(1), 1, 999);
    s.duplex = o["duplex"].toBool();
    const QJsonObject m = o["margins"].toObject();
    s.margins = QMarginsF(m["left"].toDouble(), m["top"].toDouble(), m["right"].toDouble(), m["bottom"].toDouble());
    settings = s;
    return true;
}

// Stored records carry this text as printerName, so a changed text no longer matches them.
QString pdfPrinterName()
{
    return QStringLiteral("PDF-Datei");
}

} // namespace korv::report
