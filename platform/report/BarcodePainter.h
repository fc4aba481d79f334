// Barcodes of every symbology the labels and documents use, encoded by libzint and drawn as
// vector rectangles with QPainter, so they stay sharp in PDF and on the printer.
#pragma once

#include "platform/report/ReportModel.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace korv::report {

// libzint's symbology number for a type; GS1-128 falls back to plain Code 128 for a value
// without application identifiers in brackets.
int zintSymbology(BarcodeType type, const QString& value);

// Draws the code for value into target (device pixels), rotated by the object's rotation.
// False with a German message when the value cannot be encoded; nothing is drawn then.
bool paintBarcode(QPainter& painter, const QRectF& target, const BarcodeObject& object, const QString& value,
                  QString* error = nullptr);

// Checks that value can be encoded in the symbology, without drawing.
bool barcodeValueValid(BarcodeType type, const QString& value, QString* error = nullptr);

} // namespace korv::report
