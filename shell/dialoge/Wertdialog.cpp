/*
 * Shows a set of filter entries as check boxes and a date range and writes the user's choice back
 * into them. WertDialogFilterWaehlen runs the whole cycle: it hands the dialog a pointer to the
 * caller's entries, has EintraegeZeigen fill the controls, waits in exec and deletes the dialog.
 * B_OKClick alone changes the entries; on a cancel they stay as they were. FilterGewaehlt carries
 * the outcome back to the caller.
 */
#include "shell/dialoge/Wertdialog.h"
#include "controls/FensterRegister.h"
#include "ui_Wertdialog.h"

#include "core/Datum.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "platform/ui/DialogService.h"
#include "shell/dialoge/DialogPlatz.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace korv {

TF_Wertdialog::TF_Wertdialog(QWidget* Parent)
    : QDialog(Parent)
    , ui(new Ui::TF_Wertdialog)
{
    ui->setupUi(this);
    setModal(true);
    // Everything optional starts hidden, and EintraegeZeigen shows what the entries name.
    // B_OKClick later takes the visibility of MC as the sign that a date range was asked for.
    for (QWidget* w : {static_cast<QWidget*>(ui->MC), static_cast<QWidget*>(ui->L_DTP),
                       static_cast<QWidget*>(ui->CB1), static_cast<QWidget*>(ui->CB2),
                       static_cast<QWidget*>(ui->CB3)})
        w->hide();
    connect(ui->B_OK, &QPushButton::clicked, this, &TF_Wertdialog::B_OKClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TF_Wertdialog::Button1Click);
    // Closing the window or pressing Esc also ends in rejected without passing through
    // Button1Click.
    connect(this, &QDialog::rejected, this, [this] { FilterGewaehlt = false; });
}

TF_Wertdialog::~TF_Wertdialog() { delete ui; }

// An unknown name gives nullptr, and both callers then skip the entry.
QCheckBox* TF_Wertdialog::CheckBox(const QString& Name) const
{
    for (QCheckBox* c : {ui->CB1, ui->CB2, ui->CB3})
        if (TextGleich(c->objectName(), Name))
            return c;
    return nullptr;
}

void TF_Wertdialog::EintraegeZeigen()
{
    if (!WertDialog_Werte)
        return;
    for (const TWertDialogFilter& f : std::as_const(*WertDialog_Werte)) {
        if (TextGleich(f.Controlname, u"MC"_s)) {
            ui->MC->show();
            ui->MC->BereichSetzen(FilterDatum(f.Wert1), FilterDatum(f.Wert2));
            ui->L_DTP->setText(f.Text);
            ui->L_DTP->show();
        } else if (QCheckBox* c = CheckBox(f.Controlname)) {
            c->setText(f.Text);
            c->setChecked(WertIstWahr(f.Wert1));
            c->show();
        }
    }
    // Only now is it settled which controls are visible, so the size is fitted after the loop and
    // the position corrected after that.
    adjustSize();
    DialogImArbeitsbereichHalten(this);
}

void TF_Wertdialog::B_OKClick()
{
    LogZeileSchreiben(u"F_Wertdialog.B_OKClick 1"_s, true, 1);
    // An incomplete range is refused before anything is handed back.
    if (ui->MC->isVisibleTo(this) && !ui->MC->BereichGewaehlt()) {
        ui::DialogService::information(u"Bitte wählen Sie einen Datumsbereich."_s);
        return;
    }
    FilterGewaehlt = true;
    // The entries are matched by control name again, just as in EintraegeZeigen, so their order
    // does not matter. Entries that fit no control keep their values.
    if (WertDialog_Werte) {
        for (TWertDialogFilter& f : *WertDialog_Werte) {
            if (TextGleich(f.Controlname, u"MC"_s)) {
                if (ui->MC->isVisibleTo(this)) {
                    // Both ends of the range are stored as day numbers in a double, not as QDate.
                    f.Wert1 = double(DatumZuTagNummer(ui->MC->Von()));
                    f.Wert2 = double(DatumZuTagNummer(ui->MC->Bis()));
                }
            } else if (QCheckBox* c = CheckBox(f.Controlname)) {
                f.Wert1 = c->isChecked();
            }
        }
    }
    LogZeileSchreiben(u"F_Wertdialog.B_OKClick 2"_s, true, 1);
    accept();
}

void TF_Wertdialog::Button1Click()
{
    FilterGewaehlt = false;
    reject();
}

// The dialog works directly on the caller's array. That holds because exec blocks: Filter outlives
// the dialog, which is deleted before this function returns.
bool WertDialogFilterWaehlen(const QString& Caption, TWertDialogFilterArray& Filter)
{
    const FokusMerker Fokus;
    TF_Wertdialog* d = FensterRegister::OffenOderNeu<TF_Wertdialog>();
    d->FilterGewaehlt = false;
    d->WertDialog_Werte = &Filter;
    d->setWindowTitle(Caption);
    d->EintraegeZeigen();
    d->exec();
    // The flag lives in the dialog and must be read before the delete.
    const bool Ergebnis = d->FilterGewaehlt;
    delete d;
    Fokus.Zurueckgeben();
    return Ergebnis;
}

} // namespace korv
