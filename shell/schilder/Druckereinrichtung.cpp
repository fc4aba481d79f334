/*
 * Decides which printer, PDF file and number of copies a report is printed with.
 * DruckerEinstellungenHolen reads the setting stored under workstation and report name and either
 * hands it on directly or presets the modal dialog with it. In the dialog, changes of printer and
 * of file name lead to the same slot, which enables the file controls and OK together. An accepted
 * dialog gives back its preset with printer, file and copies replaced, and this result is stored
 * before it reaches the caller.
 */
#include "shell/schilder/Druckereinrichtung.h"

#include "core/Benutzer.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/settings/ProgrammInfo.h"
#include "database/settings/Druckerwahl.h"
#include "platform/report/PdfArchive.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The last number in the log shows how far a call got: a 2 without a 3 means it stopped while the
// preset or the dialog was being built.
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
    // A preset without a printer name falls back to the default printer. findText gives -1 for a
    // name that is not in the list, which would leave the box without a selection, so the first
    // entry is taken instead.
    const QString Gewaehlt = Vorgabe.printerName.isEmpty() ? report::defaultPrinterName() : Vorgabe.printerName;
    Cob_Drucker->setCurrentIndex(std::max(0, Cob_Drucker->findText(Gewaehlt)));
    E_Datei = new QLineEdit(Vorgabe.pdfFile, this);
    E_Datei->setObjectName(u"E_Datei"_s);
    E_Datei->setMinimumWidth(QFontMetrics(E_Datei->font()).horizontalAdvance(QString(40, u'x')));
    B_DateiWaehlen = new QPushButton(u"Datei wählen …"_s, this);
    B_DateiWaehlen->setObjectName(u"B_DateiWaehlen"_s);
    // Push buttons in a dialog are auto-default, so Enter could open the file choice instead of
    // accepting the dialog. OK stays the default button.
    B_DateiWaehlen->setAutoDefault(false);
    SE_Kopien = new QSpinBox(this);
    SE_Kopien->setObjectName(u"SE_Kopien"_s);
    SE_Kopien->setRange(1, 999);
    // A preset of 0 copies is shown as 1.
    SE_Kopien->setValue(std::max(1, Vorgabe.copies));

    auto* Knoepfe = new QDialogButtonBox(this);
    B_OK = Knoepfe->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    B_OK->setObjectName(u"B_OK"_s);
    B_OK->setDefault(true);
    QPushButton* Abbrechen = Knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    Abbrechen->setObjectName(u"B_Abbrechen"_s);
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Dateizeile = new QHBoxLayout;
    Dateizeile->addWidget(E_Datei, 1);
    Dateizeile->addWidget(B_DateiWaehlen);
    auto* Formular = new QFormLayout;
    Formular->addRow(u"Drucker"_s, Cob_Drucker);
    Formular->addRow(u"Datei"_s, Dateizeile);
    // addRow creates the label itself, so it is fetched here to be greyed out together with its
    // row.
    L_Datei_ = qobject_cast<QLabel*>(Formular->labelForField(Dateizeile));
    Formular->addRow(u"Exemplare"_s, SE_Kopien);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Formular);
    Layout->addWidget(Knoepfe);

    // Connected after all controls exist and are filled, because the slot uses the OK button and
    // the file label. The direct call below sets the state for the preset, which no signal has
    // announced.
    connect(Cob_Drucker, &QComboBox::currentTextChanged, this, &TDruckereinrichtung::DruckerGewaehlt);
    connect(E_Datei, &QLineEdit::textChanged, this, &TDruckereinrichtung::DruckerGewaehlt);
    connect(B_DateiWaehlen, &QPushButton::clicked, this, &TDruckereinrichtung::DateiWaehlen);
    DruckerGewaehlt();

    // As large as its contents need, and at least as wide as its title with the buttons of the
    // window frame beside it, so that the title can be read.
    Layout->setSizeConstraint(QLayout::SetMinimumSize);
    const int TitelBreite = QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) + 160;
    setMinimumWidth(std::max(minimumSizeHint().width(), TitelBreite));
    resize(minimumSize().expandedTo(sizeHint()));
}

// Runs after a change of the printer as well as of the file text. With the PDF printer OK needs a
// file name that is not blank; with another printer the file text does not matter.
void TDruckereinrichtung::DruckerGewaehlt()
{
    // The file belongs to the PDF printer; a print into it needs one.
    const bool Pdf = Cob_Drucker->currentText() == report::pdfPrinterName();
    E_Datei->setEnabled(Pdf);
    B_DateiWaehlen->setEnabled(Pdf);
    if (L_Datei_)
        L_Datei_->setEnabled(Pdf);
    B_OK->setEnabled(!Pdf || !E_Datei->text().trimmed().isEmpty());
}

void TDruckereinrichtung::DateiWaehlen()
{
    const QString Datei = ui::DialogService::chooseSaveFile(u"PDF-Datei wählen"_s, E_Datei->text(),
                                                            u"PDF-Dateien (*.pdf)"_s);
    // An empty result leaves the edit alone. Setting the text fires textChanged, so OK is enabled
    // again without further code here.
    if (!Datei.isEmpty())
        E_Datei->setText(Datei);
}

report::PrinterSettings TDruckereinrichtung::Einstellung() const
{
    // Starting from the preset keeps the settings that the dialog does not show. The file is
    // emptied for other printers, so a path typed earlier is not stored with them.
    report::PrinterSettings s = Vorgabe_;
    s.printerName = Cob_Drucker->currentText();
    s.pdfFile = s.printerName == report::pdfPrinterName() ? E_Datei->text().trimmed() : QString();
    s.copies = SE_Kopien->value();
    return s;
}

// Einstellung is written just before the successful return; after a cancelled dialog it still
// holds what the caller passed in.
bool DruckerEinstellungenHolen(const QString& ReportName, report::PrinterSettings& Einstellung, bool MitWahl)
{
    const QString Arbeitsplatz = ArbeitsplatzName(0);
    Schritt(1);
    // The stored setting is read also when the user chooses anew: it presets the dialog.
    report::PrinterSettings Gespeichert;
    const bool Vorhanden = DruckerEinstellungLesen(Arbeitsplatz, ReportName, Gespeichert);
    if (!Vorhanden || MitWahl) {
        Schritt(2);
        report::PrinterSettings Vorgabe = Vorhanden ? Gespeichert : report::PrinterSettings{};
        // The PDF printer writes into the document folder, a file named after the report,
        // until the user names another.
        if (Vorgabe.pdfFile.isEmpty()) {
            QString Ordner, Gemeinsam;
            DokumentenOrdnerLesen(Ordner, Gemeinsam);
            // The first folder is used unless it is blank, then the second one takes its place.
            Ordner = TextTrimmen(Ordner).isEmpty() ? Gemeinsam : TextTrimmen(Ordner);
            Vorgabe.pdfFile = QDir(Ordner).filePath(report::DateinameBereinigen(ReportName) + u".pdf"_s);
        }
        TDruckereinrichtung Dialog(Vorgabe);
        Schritt(3);
        if (Dialog.exec() != QDialog::Accepted) {
            LogZeileSchreiben(u"DruckerEinstellungenHolen abgebrochen: "_s + ReportName, true, 1);
            return false;
        }
        Gespeichert = Dialog.Einstellung();
        Schritt(4);
        // Stored before returning, so the next call for this report without MitWahl finds the
        // setting and shows no dialog.
        DruckerEinstellungSpeichern(Arbeitsplatz, ReportName, Gespeichert);
        Schritt(5);
        Schritt(6);
    }
    Schritt(7);
    // Both ways meet here: Gespeichert holds either the setting as read or the one just chosen.
    Einstellung = Gespeichert;
    Schritt(8);
    return true;
}

} // namespace korv
