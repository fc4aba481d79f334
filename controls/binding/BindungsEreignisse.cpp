// Edit events of bound controls.
#include "controls/binding/BindungsEreignisse.h"
#include "controls/ControlAdapter.h"

#include "core/Benutzer.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/CheckListBox.h"

#include <QApplication>
#include <QTableView>
#include <QThread>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The key of the lookup row whose result field equals the text; nothing without one.
QVariant LookupSchluessel(const TDatControlRec& Rec, const QString& Text)
{
    // An empty text stands for no choice, so the table is not asked and the key is an invalid
    // QVariant.
    if (Text.isEmpty())
        return {};
    QVariant Schluessel;
    WertAusTabelleLesenGleich(Rec.Lookup_FeldKey, Rec.Lookup_FeldResult, Text, {}, {}, {}, {},
                              Schluessel);
    return Schluessel;
}

// The sleep blocks the calling thread, and processEvents then runs whatever handlers are waiting.
// After this call a caller must not rely on indexes or states it tested before.
void Pause()
{
    if (NeuStartPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(NeuStartPauseMs));
    QCoreApplication::processEvents();
}

} // namespace

void ControlInBindungLesen(const QWidget* w, TDatControlRec& Rec)
{
    const TLookupSchluessel Lookup = [&Rec](const QString& Text) {
        return LookupSchluessel(Rec, Text);
    };
    // A binding with a key field gives the adapter a lookup that turns a shown text into the key
    // of its row; other bindings pass null.
    const TControlWert v = ControlAdapterVon(w).Lesen(
        w, TextLeer(Rec.Lookup_FeldKey) ? nullptr : &Lookup);
    Rec.Wert = v.Wert;
    Rec.Wert_Max = v.Wert_Max;
    // A floating-point field takes the number of its text: a money edit shows "12,50 €", and a
    // text the record cannot read as a number stays as typed, for the save to refuse.
    if (Rec.Datentyp == Tdatentyp::r && TextLeer(Rec.Lookup_FeldKey)
        && Rec.Wert.typeId() == QMetaType::QString)
        if (const std::optional<double> Zahl = ZahlAusBetragsText(Rec.Wert.toString()))
            Rec.Wert = *Zahl;
}

// Handles a change in a bound control: for each binding that names the control it first starts the
// change or new-record action of the binding's table if none is open, and then takes over the
// value. The actions can alter Recs while the loop runs, so entries are reached by index and the
// index is tested again afterwards.
void AendernAnleiern(QWidget* Control, TDatContRecArray& Recs, bool AuchOhneFokus,
                     QWidget* ZweitesControl)
{
    // While WertAnzeigeLaeuft is above zero, a change event neither starts an action nor marks a
    // binding.
    if (!Control || WertAnzeigeLaeuft > 0)
        return;
    const TControlAdapter& a = ControlAdapterVon(Control);
    // Comes before the input check below, so the single choice is enforced even for a change that
    // is not regarded as input.
    if (auto* l = qobject_cast<ui::CheckListBox*>(Control); l && ControlTag(l) == 0)
        CheckListeEinfachauswahl(l);
    if (!a.EingabeBeachten(Control, AuchOhneFokus))
        return;

    const QString Name = Control->objectName();
    const QString Zweiter = ZweitesControl ? ZweitesControl->objectName() : QString();
    const bool Fensterlos = a.Fensterlos();
    for (int i = 0; i < Recs.size(); ++i) {
        // Bindings without a control name are skipped first, because an unnamed control would
        // otherwise match them by its empty name.
        if (Recs[i].EditCtrl.isEmpty()
            || (Recs[i].EditCtrl != Name && (Zweiter.isEmpty() || Recs[i].EditCtrl != Zweiter)))
            continue;
        const bool IstZweites = ZweitesControl == Control;
        if (a.VomBenutzer(Control, AuchOhneFokus, IstZweites)) {
            QWidget* Fenster = Control->window();
            ui::ActionList* AL = ALzuTabelle(Fenster, Recs[i].Tabelle);
            // A state below 0 means that no change or new record is open. Once one is open, Query
            // stays null here, so the first input starts the action and later ones go straight to
            // taking the value.
            auto* Query = AL && ActionListZustand(AL) < 0
                ? qobject_cast<data::Dataset*>(FDQzuKomponente(Fenster, AL))
                : nullptr;
            if (Query && !Query->isEmpty()) {
                LogZeileSchreiben(u"--- --- --- Ändern anleiern AL.name: "_s + AL->objectName(),
                                  true, 1);
                ActionAusfuehren(AL, AQ_Aendern);
                LogZeileSchreiben(u"--- --- --- Nach Ändern anleiern AL.name: "_s
                                      + AL->objectName(),
                                  true, 1);
                // A refused change (a booked record, a missing right, a row gone) stores nothing:
                // what was typed gives way to the stored row again, rather than standing on
                // screen as if it were kept.
                if (ActionListZustand(AL) < 0 && !Query->isEmpty()) {
                    // The name is copied because Recs is handed to the same call, and a reference
                    // into it would depend on what that call does with the array.
                    const QString Tabelle = Recs[i].Tabelle;
                    DatensatzInFormAnzeigen(Fenster, Recs, Query, Tabelle);
                    return;
                }
            } else if (Query) {
                // Typing into an empty list starts a new record; the typed value survives the
                // emptying that the new-record action does.
                ControlInBindungLesen(Control, Recs[i]);
                const QVariant Behalten = Recs[i].Wert;
                ActionAusfuehren(AL, AQ_Neu);
                // The new-record action may have left Recs shorter, so the kept value is written
                // back only if the entry still exists.
                if (i < Recs.size()) {
                    Recs[i].Wert = Behalten;
                    ControlRecInControlAnzeigen(Fenster, Recs[i]);
                }
                Pause();
            }
        }
        // The actions and the events run by Pause can shorten Recs; going on would read past its
        // end.
        if (i >= Recs.size())
            break;
        ControlInBindungLesen(Control, Recs[i]);
        // The flag is assigned, not just raised: a control that changes without the focus and
        // without AuchOhneFokus gets false. A windowless control is marked only when
        // ZweitesControl is given together with AuchOhneFokus.
        Recs[i].WertGeaendert = (ZweitesControl && AuchOhneFokus)
            || (!Fensterlos && (Control->hasFocus() || AuchOhneFokus));
    }
}

void OffeneBearbeitungAbschliessen(ui::ActionList* AL)
{
    if (!AL)
        return;
    // An open change (2) or new record (1) is ended by running the same action that starts it. The
    // state is read afresh for the second test, as the first action may have changed it.
    if (ActionListZustand(AL) == 2)
        ActionAusfuehren(AL, AQ_Aendern);
    if (ActionListZustand(AL) == 1)
        ActionAusfuehren(AL, AQ_Neu);
}

void AendernOderNeuStarten(data::Dataset* Query, ui::ActionList* AL, bool NurNeu)
{
    // An open change or new record has a state of 0 or more and is left untouched.
    if (!AL || ActionListZustand(AL) >= 0)
        return;
    // Changing needs a row to change. With no query, an empty one, NurNeu or the Ctrl key held
    // down, a new record is started instead.
    if (Query && !Query->isEmpty() && !NurNeu && !TasteGedrueckt(VK_CONTROL)) {
        ActionAusfuehren(AL, AQ_Aendern);
    } else {
        ActionAusfuehren(AL, AQ_Neu);
        Pause();
    }
}

void GridFokusUndErsteZeile(QTableView* Grid)
{
    if (!Grid || !Grid->isEnabled() || !Grid->isVisible() || Grid->focusPolicy() == Qt::NoFocus)
        return;
    Grid->setFocus();
    const QModelIndex i = Grid->model() ? Grid->model()->index(
                                              Grid->currentIndex().isValid()
                                                  ? Grid->currentIndex().row()
                                                  : 0,
                                              0)
                                        : QModelIndex();
    // The signal is sent by hand so that the grid's click handlers run as if the user had clicked
    // the current row, or row 0 when there is none, in column 0. Without a model they receive an
    // invalid index.
    emit Grid->clicked(i);
}

} // namespace korv
