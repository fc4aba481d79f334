// The one printer choice of every printed report: the printer stored for this workstation and
// report name, or the printer-setup dialog when none is stored or the user asks to choose. A
// cancelled dialog stores nothing, and the caller prints nothing.
#pragma once

#include "platform/report/PrinterSettings.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QSpinBox;

namespace korv {

// The printer-setup dialog: the printers of this workstation and the number of copies.
class TDruckereinrichtung : public QDialog {
    Q_OBJECT
public:
    explicit TDruckereinrichtung(const report::PrinterSettings& Vorgabe, QWidget* Parent = nullptr);
    // The settings with the printer and copies chosen.
    report::PrinterSettings Einstellung() const;

    QComboBox* Cob_Drucker = nullptr;
    QSpinBox* SE_Kopien = nullptr;

private:
    report::PrinterSettings Vorgabe_;
};

// Prepares the printer for the report ReportName. A stored setting of this workstation is used
// as it is unless MitWahl; otherwise the dialog is shown (preset with the stored setting), and
// its choice stored and used. False when the user cancelled the dialog: nothing was stored and
// the caller must not print.
bool DruckerEinstellungenHolen(const QString& ReportName, report::PrinterSettings& Einstellung, bool MitWahl);

} // namespace korv
