// The one printer choice of every printed report: the printer stored for this workstation and
// report name, or the printer-setup dialog when none is stored or the user asks to choose. A
// cancelled dialog stores nothing, and the caller prints nothing.
#pragma once

#include "platform/print/Printers.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace korv {

// The printer-setup dialog: the printers of this workstation, among them always the PDF printer
// with the file it writes, and the number of copies.
class TDruckereinrichtung : public QDialog {
    Q_OBJECT
public:
    explicit TDruckereinrichtung(const report::PrinterSettings& Vorgabe, QWidget* Parent = nullptr);
    // The settings with the printer and copies chosen.
    report::PrinterSettings Einstellung() const;

    QComboBox* Cob_Drucker = nullptr;
    QLineEdit* E_Datei = nullptr;
    QPushButton* B_DateiWaehlen = nullptr;
    QSpinBox* SE_Kopien = nullptr;
    QPushButton* B_OK = nullptr;

private:
    void DruckerGewaehlt();
    void DateiWaehlen();

    report::PrinterSettings Vorgabe_;
    QLabel* L_Datei_ = nullptr;
};

// Prepares the printer for the report ReportName. A stored setting of this workstation is used
// as it is unless MitWahl; otherwise the dialog is shown (preset with the stored setting, the PDF
// printer with a file named after the report in the document folder), and its choice stored and
// used. False when the user cancelled the dialog: nothing was stored and
// the caller must not print.
bool DruckerEinstellungenHolen(const QString& ReportName, report::PrinterSettings& Einstellung, bool MitWahl);

} // namespace korv
