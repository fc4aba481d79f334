// Label printing for every data window: the labels designed for the window's topic become a
// report at run time, filled with the values of the window's current record, shown in the one
// label preview or printed on the printer stored for this workstation and label.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace korv {

namespace report {
class Report;
class ReportPreview;
} // namespace report

// The name of the label the designer wants previewed; empty except during its preview call.
inline QString VorschauSchildName;

// Previews (Drucken false) or prints the label of the window's topic for its current record.
// With several labels the user chooses one; printing asks for the printer when MitDruckerwahl
// or when none is stored yet.
void SchildDruckenFuerFenster(QWidget* Form, const QString& Thema, const TDatContRecArray& RecArr, bool Drucken,
                              bool MitDruckerwahl);

// The topic under which the dispatcher opens the window (by its component name); empty when
// it opens none.
QString SchildThemaFuerFenster(const QWidget* Form);

// The report of all labels (nullptr before the first label), its open preview (null when none).
report::Report* SchildReport();
report::ReportPreview* SchildVorschau();
// Closes the label preview, storing its place, size and zoom.
void SchildVorschauSchliessen();

} // namespace korv
