/*
 * Lets the user choose, field by field, between a stored and a handed-over value and has the
 * choice written to one record. WerteEintragen works out the differing rows, fixes the target
 * record and its stored row, fills the grid and then blocks in exec(). Clicks and typing change
 * the last column, which BokClick turns back into typed values for AenderungEintragen.
 * Geschrieben_ carries the outcome back and decides whether the target window moves to the record
 * or the earlier focus returns. Schliessen then schedules the deletion of the dialog, so one
 * instance serves one WerteEintragen call.
 */
#include "shell/dialoge/Aenderung.h"
#include "controls/FensterRegister.h"
#include "ui_Aenderung.h"

#include "core/Log.h"
#include "controls/ShellZuordnung.h"
#include "controls/StringGrids.h"
#include "core/TextListen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/binding/Eingabehilfen.h"
#include "database/datenfenster/Feldverzeichnis.h"
#include "controls/fenster/Layouts.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/dialoge/DialogPlatz.h"

#include <QStyledItemDelegate>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Grid row 0 holds the titles, so data starts at row 1, and grid row r belongs to Zeilen_[r - 1].
enum SpalteAenderung { SpFeld = 0, SpName = 1, SpBisher = 2, SpNeu = 3, SpEintragen = 4 };

// Marks in bold the stored or handed-over value that equals the value to be written.
class AenderungDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // The title row and the other columns keep their plain font.
        if (i.row() < 1 || (i.column() != SpBisher && i.column() != SpNeu))
            return;
        const QString Eintragen = i.siblingAtColumn(SpEintragen).data().toString();
        // With "rot" stored, "blau" handed over and "blau" to be written, the handed-over cell is
        // bold; once "gelb" is typed instead, neither is.
        o->font.setBold(TextGleich(i.data().toString(), Eintragen));
    }
};

} // namespace

TFAenderung::TFAenderung(QWidget* Parent)
    : QDialog(Parent)
    , ui(new Ui::TFAenderung)
{
    ui->setupUi(this);
    setModal(true);
    ui->SGaenderung->setColumnCount(5);
    ui->SGaenderung->setRowCount(1);
    ui->SGaenderung->setRowTexts(0, {u"Tab-Feld"_s, u"Feld"_s, u"Bisher"_s, u"Neu"_s, u"Eintragen"_s});
    ui->SGaenderung->setItemDelegate(new AenderungDelegate(ui->SGaenderung));
    // A single click is left out of the edit triggers because ZelleGeklickt uses it to pick a
    // value.
    ui->SGaenderung->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                     | QAbstractItemView::DoubleClicked);
    connect(ui->SGaenderung, &QTableWidget::cellClicked, this, &TFAenderung::ZelleGeklickt);
    // The font of two neighbouring cells depends on the changed cell, so repainting that cell
    // alone would leave their bold marks outdated.
    connect(ui->SGaenderung, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // The bold mark follows the value being written.
        if (it && it->column() == SpEintragen)
            ui->SGaenderung->viewport()->update();
    });
    connect(ui->Bok, &QPushButton::clicked, this, &TFAenderung::BokClick);
    connect(ui->Babbrechen, &QPushButton::clicked, this, &TFAenderung::BabbrechenClick);
    FensterMonitorSetzen(this);
    ReadUserConfig(this);
    ReadUserConfig_StringGrid(ui->SGaenderung);
    // Comes after ReadUserConfig so that a restored place or size is corrected as well.
    DialogImArbeitsbereichHalten(this);
}

TFAenderung::~TFAenderung() { delete ui; }

TFAenderung* TFAenderung::Fensterzeigen()
{
    TFAenderung* f = FensterRegister::OffenOderNeu<TFAenderung>();
    f->setWindowState(Qt::WindowNoState);
    return f;
}

bool TFAenderung::WerteEintragen(QWidget* Form, const TDatContRecArray& RecArr,
                                 const QList<TTransferRec>& TransferrecArr)
{
    // Must be taken before a message or the dialog opens, since either one moves the focus.
    const FokusMerker Fokus;
    ZielForm = Form;
    // Kept as a copy because ZielForm turns null when the window is destroyed, and BokClick still
    // names the window in its message.
    ZielformCaption = Form ? Form->windowTitle() : QString();
    Zeilen_ = AenderungZeilenErmitteln(RecArr, TransferrecArr);
    // Missing input ends without a message; the message below is for input that was compared and
    // gave no row.
    if (TransferrecArr.isEmpty() || RecArr.isEmpty()) {
        Schliessen();
        return false;
    }
    if (Zeilen_.isEmpty()) {
        ui::DialogService::information(u"Es gab keine Änderungen."_s);
        Schliessen();
        Fokus.Zurueckgeben();
        return false;
    }
    // The record is fixed now, by its key, together with its row as stored at this moment: the
    // write goes into this record whatever the target window shows by then.
    Ziel_ = AenderungZielErmitteln(RecArr, Zeilen_.first().Feld);
    // If no row could be read, the stored state handed to AenderungEintragen later is an empty
    // map.
    Stand_ = AenderungZeileLesen(Ziel_).value_or(QVariantMap());

    ui::StringGrid* SG = ui->SGaenderung;
    // Back to the title row alone; the rows are then appended in the order of Zeilen_, which
    // BokClick relies on to pair the two.
    SG->setRowCount(1);
    for (const TAenderungZeile& z : std::as_const(Zeilen_)) {
        const int r = SG->rowCount();
        SG->setRowCount(r + 1);
        // The last column starts with the handed-over value, so pressing OK at once writes the new
        // values.
        SG->setRowTexts(r, {z.Feld, z.AnzeigeName, AenderungWertText(z.Bisher), AenderungWertText(z.Neu),
                            AenderungWertText(z.Neu)});
        // The loop stops before SpEintragen, which leaves that column as the one the user can type
        // in.
        for (int s = SpFeld; s < SpEintragen; ++s)
            if (QTableWidgetItem* it = SG->item(r, s))
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    }
    SpaltenbreitenAnpassen();
    exec();
    // Geschrieben_ is set by BokClick during exec() and stays false after a cancel, a refusal or
    // an OK without changes.
    const bool Geschrieben = Geschrieben_;
    Schliessen();
    // ZielZeigen still reads members after Schliessen. This works because deleteLater waits until
    // control is back in the event loop; an immediate delete there would break it.
    if (Geschrieben)
        ZielZeigen();
    else
        Fokus.Zurueckgeben();
    return Geschrieben;
}

// Each column gets the width of its widest text, title included, capped at 500 pixels plus 20 for
// the margin: 80 becomes 100, 620 becomes 520.
void TFAenderung::SpaltenbreitenAnpassen()
{
    ui::StringGrid* SG = ui->SGaenderung;
    const QFontMetrics fm(SG->font());
    int Breite[5] = {};
    for (int s = 0; s < 5; ++s) {
        for (int z = 0; z < SG->rowCount(); ++z)
            Breite[s] = std::max(Breite[s], fm.horizontalAdvance(SG->cell(z, s)));
        Breite[s] = std::min(Breite[s], 500) + 20;
    }
    // The field name column is hidden; BokClick takes the names from Zeilen_, not from the grid.
    Breite[SpFeld] = 0;
    // The last column can take over either source text, so it gets the wider of the two: 100 and
    // 240 give 240.
    Breite[SpEintragen] = std::max(Breite[SpBisher], Breite[SpNeu]);
    for (int s = 0; s < 5; ++s)
        SG->setColumnWidth(s, Breite[s]);
    SG->setColumnHidden(SpFeld, true);
}

void TFAenderung::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The first editable cell becomes current, so that a key press starts editing right there.
    // With the title row alone there is no such cell.
    if (ui->SGaenderung->rowCount() > 1)
        ui->SGaenderung->setCurrentCell(1, SpEintragen);
    ui->SGaenderung->setFocus();
    DialogImArbeitsbereichNachAnzeige(this);
}

// Copies the clicked text into the last column; BokClick later finds the typed value belonging to
// that text. The parameter hides the enum of the same name in here, while its enumerators stay
// usable.
void TFAenderung::ZelleGeklickt(int Zeile, int SpalteAenderung)
{
    if (Zeile < 1 || (SpalteAenderung != SpBisher && SpalteAenderung != SpNeu))
        return;
    ui->SGaenderung->setCell(Zeile, SpEintragen, ui->SGaenderung->cell(Zeile, SpalteAenderung));
}

void TFAenderung::BokClick()
{
    // ZielForm is null once the target window has been destroyed. The dialog then closes through
    // accept() with Geschrieben_ still false, so the caller learns that nothing was written.
    if (!ZielForm) {
        ui::DialogService::information(u"Das Fenster "_s + ZielformCaption
                                       + u" wurde bereits geschlossen. Es können dort jetzt  keine "
                                         u"Änderungen eingetragen werden."_s);
        accept();
        return;
    }
    ui::StringGrid* SG = ui->SGaenderung;
    QStringList Bisher, Eintragen;
    for (int z = 1; z < SG->rowCount(); ++z) {
        Bisher << SG->cell(z, SpBisher);
        Eintragen << SG->cell(z, SpEintragen);
    }
    // The comparison is by displayed text: if each row was set back to its stored text, the
    // database is not touched.
    if (StringListenGleich(Bisher, Eintragen)) {
        ui::DialogService::information(u"Es gab keine Änderungen."_s);
        accept();
        return;
    }

    // The value of each row: the stored or the handed-over value itself where the user kept it
    // (its type intact), the typed text otherwise.
    TFeldWerte Werte, Gezeigt;
    // The second condition keeps the index into Zeilen_ in range should the grid hold more rows.
    for (int z = 1; z < SG->rowCount() && z - 1 < Zeilen_.size(); ++z) {
        const TAenderungZeile& Zeile = Zeilen_[z - 1];
        // Ziel_ is one record of one table, so a field of another table is logged and left out
        // while the remaining fields are still written.
        if (TabelleZuFeld(Zeile.Feld).compare(Ziel_.Tabelle, Qt::CaseInsensitive) != 0) {
            LogFehlerSchreiben(u"Änderung eintragen. Das Feld "_s + Zeile.Feld + u" wurde nicht gefunden."_s,
                               true);
            continue;
        }
        const QString Text = SG->cell(z, SpEintragen);
        QVariant Wert = Text;
        // The handed-over value is tested first, so it wins if both columns show the same text.
        if (Text == SG->cell(z, SpNeu))
            Wert = Zeile.Neu;
        else if (Text == SG->cell(z, SpBisher))
            Wert = Zeile.Bisher;
        Werte.append({Zeile.Feld, Wert});
        // Filled in step with Werte, so the call below gets for each field both the value the user
        // was shown and the value to write.
        Gezeigt.append({Zeile.Feld, Zeile.Bisher});
    }

    TAenderungErgebnis Ergebnis;
    try {
        Ergebnis = AenderungEintragen(Ziel_, Stand_, Gezeigt, Werte);
    } catch (const std::exception& e) {
        // The dialog stays open with the user's choice.
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // Both refusals leave Geschrieben_ false, so WerteEintragen returns false and gives the focus
    // back instead of showing the record.
    if (Ergebnis == TAenderungErgebnis::Geloescht) {
        ui::DialogService::warning(AenderungMeldungGeloescht);
        reject();
        return;
    }
    if (Ergebnis == TAenderungErgebnis::Geaendert) {
        ui::DialogService::warning(AenderungMeldungGeaendert);
        reject();
        return;
    }
    // Success is reported by this flag and not by the dialog's result code, because accept() also
    // ends the early cases above that wrote nothing.
    Geschrieben_ = true;
    accept();
}

void TFAenderung::ZielZeigen()
{
    // The cast gives null for a destroyed window as well as for another kind of window; there is
    // then nothing to position.
    auto* F = qobject_cast<TDatenfensterForm*>(ZielForm.data());
    TDatenfensterTabelle* T = F ? F->Kern().Tabelle(Ziel_.Tabelle) : nullptr;
    if (!T)
        return;
    // The written record becomes the current row of the window's list, read anew.
    if (data::Dataset* Q = F->FDQ(*T); Q && Q->isOpen()) {
        // Looks through the loaded rows for the one whose key fields all equal Ziel_.Schluessel; a
        // key field missing from the dataset rules the row out.
        for (int r = 0; r < Q->recordCount(); ++r) {
            bool Passt = true;
            for (const auto& [Feld, Wert] : Ziel_.Schluessel) {
                data::Field* f = Q->findField(Feld);
                Passt = Passt && f && VariantGleich(Q->value(r, f->index()), Wert);
            }
            if (Passt) {
                // Rows are counted from 0 here and from 1 in moveTo, so row 4 is reached with 5.
                // The move has to come first because refreshRecord works on the current record.
                Q->moveTo(r + 1);
                Q->refreshRecord();
                break;
            }
        }
    }
    F->activateWindow();
    if (TDBGrid_plus* G = F->DBG(*T)) {
        // A disabled widget cannot take the focus, hence the order. Both calls are repeated after
        // DBG_CellClick so that the grid ends up enabled and focused whatever that call changed.
        G->setEnabled(true);
        G->setFocus();
        F->DBG_CellClick(*T, 0);
        G->setEnabled(true);
        G->setFocus();
    }
    if (ui::ActionList* AL = F->AL(*T)) {
        ActionStatusSetzen(AL, AQ_Abbrechen);
        ActionAusfuehren(AL, AQ_Abbrechen);
    }
}

void TFAenderung::BabbrechenClick() { reject(); }

void TFAenderung::Schliessen()
{
    // Makes a second call harmless, so the settings are written and the deletion is scheduled
    // once.
    if (Geschlossen_)
        return;
    Geschlossen_ = true;
    LogZeileSchreiben(objectName() + u".close 1"_s, false, 1);
    WriteUserConfig(this, {}, {}, {}, 0);
    WriteUserConfig_StringGrid(ui->SGaenderung);
    // Signed off before the deferred deletion, so that the register does not hand out a dialog
    // that is about to go.
    FensterRegister::Abmelden(this);
    deleteLater();
}

} // namespace korv
