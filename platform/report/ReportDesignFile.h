// Report designs as JSON files kept with the window that prints them: page, bands and objects.
#pragma once

#include "platform/report/ReportModel.h"

#include <QByteArray>
#include <QString>

namespace korv::report {

// Reads a design into report (replacing its bands and objects). False with a German message
// when the file is missing or not a design; report is left as it was then.
bool loadReportDesign(const QString& path, Report& report, QString* error = nullptr);
bool parseReportDesign(const QByteArray& json, Report& report, QString* error = nullptr);

// Writes the design (through a temporary file, so a failed write keeps the old one).
bool saveReportDesign(const QString& path, const Report& report, QString* error = nullptr);
QByteArray reportDesignJson(const Report& report);

// Names of the barcode types in design files ("EAN-13", "Code128", "QR" ...).
QString barcodeTypeName(BarcodeType type);
bool barcodeTypeFromName(const QString& name, BarcodeType& type);

} // namespace korv::report
