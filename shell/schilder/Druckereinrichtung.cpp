#include "shell/schilder/Druckereinrichtung.h"

#include "core/Benutzer.h"
#include "core/Log.h"
#include "database/settings/Druckerwahl.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

void Schritt(int Nummer)
{
    LogZeileSchreiben(u"DruckerEinstellungenHolen "_s + QString::number(Nummer), true, 1);
}

} // namespace

TDruckereinrichtung::TDruckereinrichtung(const report::PrinterSettings& Vorgabe, QWidget* Parent)
    : QDialog(Parent ? Parent : QApplication::activeWindow())
    , Vorgabe_(Vorgabe)
{
    setObjectName(u"Druckereinrichtung"_s);
    setWindowTitle(u"Drucker einrichten"_s);
    setModal(true);
    Cob_Drucker = new QComboBox(this);
    Cob_Drucker->setObjectName(u"Cob_Drucker"_s);
    Cob_Drucker->addItems(report::printerNames());
    const QString Gewaehlt = Vorgabe.printerName.isEmpty() ? report::defaultPrinterName() : Vorgabe.printerName;
    Cob_Drucker->setCurrentIndex(std::max(0, Cob_Drucker->findText(Gewaehlt)));
    SE_Kopien = new QSpinBox(this);
    SE_Kopien->setObjectName(u"SE_Kopien"_s);
    SE_Kopien->setRange(1, 999);
    SE_Kopien->setValue(std::max(1, Vorgabe.copies));

    auto* Knoepfe = new QDialogButtonBox(this);
    QPushButton* OK = Knoepfe->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    OK->setObjectName(u"B_OK"_s);
    OK->setDefault(true);
    QPushButton* Abbrechen = Knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    Abbrechen->setObjectName(u"B_Abbrechen"_s);
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Formular = new QFormLayout;
    Formular->addRow(u"Drucker"_s, Cob_Drucker);
    Formular->addRow(u"Exemplare"_s, SE_Kopien);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Formular);
    Layout->addWidget(Knoepfe);
}

report::PrinterSettings TDruckereinrichtung::Einstellung() const
{
    report::PrinterSettings s = Vorgabe_;
    s.printerName = Cob_Drucker->currentText();
    s.copies = SE_Kopien->value();
    return s;
}

bool DruckerEinstellungenHolen(const QString& ReportName, report::PrinterSettings& Einstellung, bool MitWahl)
{
    const QString Arbeitsplatz = ArbeitsplatzName(0);
    Schritt(1);
    // The stored setting is read also when the user chooses anew: it presets the dialog.
    report::PrinterSettings Gespeichert;
    const bool Vorhanden = DruckerEinstellungLesen(Arbeitsplatz, ReportName, Gespeichert);
    if (!Vorhanden || MitWahl) {
        Schritt(2);
        TDruckereinrichtung Dialog(Vorhanden ? Gespeichert : report::PrinterSettings{});
        Schritt(3);
        if (Dialog.exec() != QDialog::Accepted) {
            LogZeileSchreiben(u"DruckerEinstellungenHolen abgebrochen: "_s + ReportName, true, 1);
            return false;
        }
        Gespeichert = Dialog.Einstellung();
        Schritt(4);
        DruckerEinstellungSpeichern(Arbeitsplatz, ReportName, Gespeichert);
        Schritt(5);
        Schritt(6);
    }
    Schritt(7);
    Einstellung = Gespeichert;
    Schritt(8);
    return true;
}

} // namespace korv
