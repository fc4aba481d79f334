// Edit events of bound controls.
#include "database/BindungsEreignisse.h"

#include "core/Benutzer.h"
#include "core/Listen.h"
#include "core/Log.h"
#include "core/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "database/Datensatzanzeige.h"
#include "database/DatenfelderDatasets.h"
#include "database/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QThread>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The two memo classes share no base that offers the text, so each is tried in turn; a widget of
// another class yields an empty string.
QString MemoText(const QWidget* w)
{
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* m = qobject_cast<const QTextEdit*>(w))
        return m->toPlainText();
    return {};
}

// Relies on the document's modified flag, which MemoTextSetzen clears after the program fills a
// memo, so a set flag points to typing since then.
bool MemoGeaendert(const QWidget* w)
{
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->document()->isModified();
    if (auto* m = qobject_cast<const QTextEdit*>(w))
        return m->document()->isModified();
    return false;
}

// The key of the lookup row whose result field equals the text; nothing without one.
QVariant LookupSchluessel(const TDatControlRec& Rec, const QString& Text)
{
    // An empty text is not looked up, so a lookup row with an empty result field cannot supply a
    // key by accident.
    if (Text.isEmpty())
        return {};
    QVariant Schluessel;
    WertAusTabelleLesenGleich(Rec.Lookup_FeldKey, Rec.Lookup_FeldResult, Text, {}, {}, {}, {},
                              Schluessel);
    return Schluessel;
}

// Cuts the time of day off a day number: 45123.75 becomes 45123.
int Tag(double Wert)
{
    return static_cast<int>(std::trunc(Wert));
}

// Blocks the calling thread for the configured time and then handles the events that have queued
// up. Those handlers may change bindings or windows, so callers must recheck indexes afterwards.
void Pause()
{
    if (NeuStartPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(NeuStartPauseMs));
    QCoreApplication::processEvents();
}

// Keyboard focus sits on a button inside the group, not on the group widget, so the direct child
// buttons are asked.
bool RadioHatFokus(const QWidget* Gruppe)
{
    for (const QRadioButton* b : Gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (b->hasFocus())
            return true;
    return false;
}

// Whether the edit counts as the user's, which may start the window's change or new mode.
bool VomBenutzer(const QWidget* w, TControltyp Typ, bool AuchOhneFokus, bool IstZweites)
{
    // The buttoned edit is tested first because it is judged by focus, whereas other line edits
    // are judged by their modified flag, which Qt resets on setText. Labels, images and month
    // calendars fall to the default and so never start a mode.
    switch (Typ) {
    case TControltyp::e:
    case TControltyp::mm:
        if (qobject_cast<const ui::ButtonedEdit*>(w))
            return w->hasFocus() || AuchOhneFokus;
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            return e->isModified() || IstZweites;
        return MemoGeaendert(w) || IstZweites;
    case TControltyp::cob:
    case TControltyp::lb:
    case TControltyp::clb: return w->hasFocus() || AuchOhneFokus;
    case TControltyp::cb:
    case TControltyp::dtp: return w->hasFocus();
    case TControltyp::rg: return RadioHatFokus(w);
    default: return false;
    }
}

} // namespace

// Reads the control's current content into the binding. Both values are emptied first, so a kind
// that is not read here, or a control without a choice, leaves them unassigned instead of keeping
// an old value. With a lookup key field, the stored value is the key belonging to the shown text,
// which may cost a table query.
void ControlInBindungLesen(const QWidget* w, TDatControlRec& Rec)
{
    Rec.Wert = QVariant();
    Rec.Wert_Max = QVariant();
    const bool Lookup = !TextLeer(Rec.Lookup_FeldKey);
    switch (ControltypVon(w)) {
    case TControltyp::e:
    case TControltyp::mm: {
        const auto* e = qobject_cast<const QLineEdit*>(w);
        const QString Text = e ? e->text() : MemoText(w);
        Rec.Wert = Lookup ? LookupSchluessel(Rec, Text) : QVariant(Text);
        break;
    }
    case TControltyp::cob: {
        const auto* c = static_cast<const QComboBox*>(w);
        if (!c->isEditable()) {
            // Without a selection the value stays unassigned, which differs from an empty text.
            const bool Gewaehlt = c->currentIndex() >= 0;
            if (!Lookup) {
                if (Gewaehlt)
                    Rec.Wert = c->currentText();
            } else {
                Rec.Wert = LookupSchluessel(Rec, c->currentText());
            }
        } else if (!Lookup) {
            Rec.Wert = c->currentText();
        }
        break;
    }
    case TControltyp::cb: Rec.Wert = static_cast<const QCheckBox*>(w)->isChecked(); break;
    case TControltyp::lb: {
        const auto* l = static_cast<const QListWidget*>(w);
        QString Text;
        // Each entry ends with a line break, the last one too: A and B give "A\r\nB\r\n".
        // ListenZeilenZeigen skips empty parts, so the trailing break adds no entry when the text
        // is shown again.
        for (int i = 0; i < l->count(); ++i)
            Text += l->item(i)->text() + u"\r\n"_s;
        Rec.Wert = Text;
        break;
    }
    case TControltyp::clb: {
        const auto* l = static_cast<const ui::CheckListBox*>(w);
        // Two entries with tag 0 form a yes/no pair. First checked gives true, second checked
        // gives false, and both or neither leave the value unassigned. Other lists are stored as
        // text.
        if (l->count() == 2 && ControlTag(l) == 0) {
            const bool a = l->isChecked(0);
            const bool b = l->isChecked(1);
            if (a != b)
                Rec.Wert = a;
        } else {
            Rec.Wert = CheckListeAlsText(l, true);
        }
        break;
    }
    case TControltyp::dtp:
        if (const auto* p = qobject_cast<const ui::DateTimePicker*>(w)) {
            // Day numbers up to 1.0 count as no date and become Null; ControlLeeren sets 0.0 for
            // this purpose. A later value loses its time, so 45000.6 is kept as 45000.
            if (p->kind() == ui::DateTimePicker::Kind::Date)
                Rec.Wert = p->value() <= 1.0 ? QVariant::fromValue(nullptr) : QVariant(Tag(p->value()));
        } else if (const auto* d = qobject_cast<const QDateTimeEdit*>(w);
                   d && (d->displayedSections() & QDateTimeEdit::DateSections_Mask)) {
            const double v = ui::DateTimePicker::toDayNumber(d->dateTime());
            Rec.Wert = v <= 1.0 ? QVariant::fromValue(nullptr) : QVariant(Tag(v));
        }
        break;
    case TControltyp::mc: {
        // A month calendar chooses one day; the range it gives is that day.
        const auto* c = static_cast<const QCalendarWidget*>(w);
        const int t = Tag(ui::DateTimePicker::toDayNumber(QDateTime(c->selectedDate(), QTime(0, 0))));
        Rec.Wert = t;
        Rec.Wert_Max = t;
        break;
    }
    case TControltyp::rg: {
        const auto k = w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        int Index = -1;
        // The index follows the order of the child buttons, so reordering them changes the meaning
        // of stored numbers. It stays -1 when none is checked.
        for (int i = 0; i < k.size(); ++i)
            if (k[i]->isChecked())
                Index = i;
        if (k.size() == 2)
            Rec.Wert = Index == 0;
        else
            Rec.Wert = Index;
        break;
    }
    case TControltyp::l:
    case TControltyp::im:
    case TControltyp::ct_nix: break;
    }
}

// Called when a bound control changes. For each binding that names the control, it first starts
// the change or new mode if the edit counts as the user's, and then copies the control's content
// into the binding. ZweitesControl lets a binding be found through another control's name.
void AendernAnleiern(QWidget* Control, TDatContRecArray& Recs, bool AuchOhneFokus,
                     QWidget* ZweitesControl)
{
    if (!Control)
        return;
    const TControltyp Typ = ControltypVon(Control);
    // Enforces the single choice before the list is read, so the binding sees the corrected check
    // marks.
    if (Typ == TControltyp::clb && ControlTag(Control) == 0)
        CheckListeEinfachauswahl(static_cast<ui::CheckListBox*>(Control));

    switch (Typ) {
    case TControltyp::e:
    case TControltyp::mm:
    case TControltyp::cob:
    case TControltyp::cb:
    case TControltyp::lb:
    case TControltyp::clb:
    case TControltyp::dtp:
        // A control without focus was probably filled by the program, so its change is ignored
        // unless the caller asks for it with AuchOhneFokus.
        if (!Control->hasFocus() && !AuchOhneFokus)
            return;
        break;
    case TControltyp::rg:
    case TControltyp::l:
    case TControltyp::mc: break;
    default: return;
    }

    const QString Name = Control->objectName();
    const QString Zweiter = ZweitesControl ? ZweitesControl->objectName() : QString();
    const bool Fensterlos = Typ == TControltyp::l || Typ == TControltyp::im;
    for (int i = 0; i < Recs.size(); ++i) {
        // Bindings without a control name are skipped, which also passes over the empty slot 0.
        // Names are compared exactly, including upper and lower case.
        if (Recs[i].EditCtrl.isEmpty()
            || (Recs[i].EditCtrl != Name && (Zweiter.isEmpty() || Recs[i].EditCtrl != Zweiter)))
            continue;
        // True when the caller passes the same control twice; line edits and memos then need no
        // modified flag.
        const bool IstZweites = ZweitesControl == Control;
        if (VomBenutzer(Control, Typ, AuchOhneFokus, IstZweites)) {
            QWidget* Fenster = Control->window();
            ui::ActionList* AL = ALzuTabelle(Fenster, Recs[i].Tabelle);
            // A mode is started only from a negative state; otherwise Query stays null and neither
            // branch below runs.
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
            } else if (Query) {
                // Typing into an empty list starts a new record; the typed value survives the
                // emptying that the new-record action does.
                ControlInBindungLesen(Control, Recs[i]);
                const QVariant Behalten = Recs[i].Wert;
                ActionAusfuehren(AL, AQ_Neu);
                // The action may have changed the array, so the index is checked again before the
                // binding is touched.
                if (i < Recs.size()) {
                    Recs[i].Wert = Behalten;
                    ControlRecInControlAnzeigen(Fenster, Recs[i]);
                }
                Pause();
            }
        }
        // Pause and the actions can run other handlers, hence a second check of the index.
        if (i >= Recs.size())
            break;
        // Read once more in either case, so the binding holds what the control shows after the
        // mode switch.
        ControlInBindungLesen(Control, Recs[i]);
        Recs[i].WertGeaendert = (ZweitesControl && AuchOhneFokus)
            || (!Fensterlos && (Control->hasFocus() || AuchOhneFokus));
    }
}

// Runs the action belonging to the open mode once more: state 2 goes with AQ_Aendern, state 1 with
// AQ_Neu. The state is read anew for the second test because the first action may have changed it.
void OffeneBearbeitungAbschliessen(ui::ActionList* AL)
{
    if (!AL)
        return;
    if (ActionListZustand(AL) == 2)
        ActionAusfuehren(AL, AQ_Aendern);
    if (ActionListZustand(AL) == 1)
        ActionAusfuehren(AL, AQ_Neu);
}

void AendernOderNeuStarten(data::Dataset* Query, ui::ActionList* AL, bool NurNeu)
{
    // An action list whose state is zero or higher is left alone.
    if (!AL || ActionListZustand(AL) >= 0)
        return;
    // Holding Ctrl forces a new record even where one could be changed; a missing or empty dataset
    // leads to the same branch.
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
    // Takes the current row, or row 0 when none is current, in the first column.
    const QModelIndex i = Grid->model() ? Grid->model()->index(
                                              Grid->currentIndex().isValid()
                                                  ? Grid->currentIndex().row()
                                                  : 0,
                                              0)
                                        : QModelIndex();
    // Setting the focus does not emit clicked, so it is sent by hand to make the connected slots
    // react as to a mouse click. Without a model the index is invalid, which those slots must
    // tolerate.
    emit Grid->clicked(i);
}

} // namespace korv
