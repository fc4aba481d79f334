// Edit states on actions, buttons and grids.
#include "shell/datenfenster/Aktionsstatus.h"

#include "controls/Komponenten.h"
#include "controls/KomponentenIndex.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/datenfenster/Datenfenster.h"
#include "database/settings/Einstellungen.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QThread>
#include <QToolButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Holds the replacement pause for the flashing; an empty function means the built-in pause. It is
// returned by reference so that ButtonAufblendenPauseSetzen can assign to it.
std::function<void()>& AufblendenPause()
{
    static std::function<void()> p;
    return p;
}

void HalbePause()
{
    // A replacement takes the place of both the sleep and the event processing below.
    if (AufblendenPause()) {
        AufblendenPause()();
        return;
    }
    // Blocks the calling thread; events that arrived meanwhile are handled directly afterwards.
    QThread::msleep(200);
    QCoreApplication::processEvents();
}

// Copies caption, enabled flag and hint from the action to the button. Used by the binding in
// ButtonAnActionBinden and by BilderAnwenden.
void ButtonNachziehen(QAbstractButton* Button, const QAction* Action)
{
    Button->setText(Action->text());
    Button->setEnabled(Action->isEnabled());
    // A tool tip set again announces a change to the button even when it is the same text.
    if (const QString Hint = ActionHint(Action); Button->toolTip() != Hint)
        Button->setToolTip(Hint);
}

// A list's actions with their roles, read once for one application of a state: a data window's
// engine is asked once for the list's table, not once per action and per step.
struct TListenActions {
    // The two lists run in parallel: Rollen[i] is the role of Actions[i], empty when the action
    // has none.
    QList<QAction*> Actions;
    QList<std::optional<TAktionsRolle>> Rollen;
};

// A missing list gives an empty result, which ListeSetzen takes as nothing to do. The source of
// the roles is settled once for the whole list: the window's engine if it knows a table for the
// list, otherwise the fixed assignment.
TListenActions ListenActions(const ui::ActionList* AL)
{
    TListenActions l;
    if (!AL)
        return l;
    l.Actions = AL->actions();
    l.Rollen.reserve(l.Actions.size());
    const TDatenfensterKern* kern = KernDesFensters(AL->parent());
    const bool ausKern = kern && kern->TabelleZurListe(AL->objectName());
    for (const QAction* a : l.Actions)
        l.Rollen.append(ausKern ? kern->AktionsRolle(a) : FestgelegteAktionsRolle(a));
    return l;
}

// Entry i describes action i. BilderAnwenden writes back by the same index, so the order must not
// change in between.
TActionBilder BilderDerActions(const TListenActions& L)
{
    TActionBilder l;
    l.reserve(L.Actions.size());
    for (qsizetype i = 0; i < L.Actions.size(); ++i) {
        const QAction* a = L.Actions[i];
        l.append({a->objectName(), a->text(), ActionHint(a), a->isEnabled(), L.Rollen[i]});
    }
    return l;
}

// Whether the list's grid may be used as its actions stand now.
bool GridBedienbarNach(const TListenActions& L, const QTableView* Grid)
{
    // Only the enabled flags and the roles count.
    TActionBilder l;
    l.reserve(L.Actions.size());
    for (qsizetype i = 0; i < L.Actions.size(); ++i)
        l.append({QString(), QString(), QString(), L.Actions[i]->isEnabled(), L.Rollen[i]});
    return GridBedienbar(l, GridHatZeilen(Grid));
}

void BilderAnwenden(const TListenActions& L, const TActionBilder& Bilder,
                    const QHash<const QAction*, QAbstractButton*>& Buttons)
{
    // Stops at the shorter of the two lists. Tool buttons are left out below because they follow
    // their default action by themselves.
    for (qsizetype i = 0; i < L.Actions.size() && i < Bilder.size(); ++i) {
        QAction* a = L.Actions[i];
        a->setText(Bilder[i].Caption);
        a->setEnabled(Bilder[i].Enabled);
        ActionHintSetzen(a, Bilder[i].Hint);
        // A button whose look the window's standard hints changed follows the state as well,
        // also where the action itself did not change.
        if (QAbstractButton* b = Buttons.value(a); b && !qobject_cast<QToolButton*>(b))
            ButtonNachziehen(b, a);
    }
}

// Looks at the query behind the list; no query, a closed one or an empty one all count as no rows.
bool ListeHatZeilen(const ui::ActionList* AL)
{
    auto* q = qobject_cast<data::Dataset*>(FDQzuKomponente(AL->parent(), AL));
    return q && q->isOpen() && !q->isEmpty();
}

// The change button shows only while the table is being changed, on the place of the new-record
// button of the same list.
void AendernButtonsSetzen(const TListenActions& L, const QStringList& AendernActions,
                          TActionQuelle Zustand, const QHash<const QAction*, QAbstractButton*>& Buttons)
{
    // The first action with the role Neu that has a button supplies the place; further ones are
    // ignored.
    QAbstractButton* neuButton = nullptr;
    for (qsizetype i = 0; i < L.Actions.size(); ++i)
        if (L.Rollen[i] == TAktionsRolle::Neu)
            if (QAbstractButton* b = Buttons.value(L.Actions[i]); b && !neuButton)
                neuButton = b;
    for (qsizetype i = 0; i < L.Actions.size(); ++i) {
        QAction* a = L.Actions[i];
        // Both conditions are needed: the action was reported by CodesAnwenden and its role is
        // Aendern. Other actions keep their visibility.
        if (!AendernActions.contains(a->objectName()) || L.Rollen[i] != TAktionsRolle::Aendern)
            continue;
        QAbstractButton* b = Buttons.value(a);
        if (!b)
            continue;
        const bool zeigen = Zustand == AQ_Aendern;
        // The geometry is taken over at each showing, so the button also fits after the window's
        // layout has moved the new-record button. raise() then puts it on top of that button.
        if (zeigen && neuButton && neuButton != b)
            b->setGeometry(neuButton->geometry());
        b->setVisible(zeigen);
        if (zeigen)
            b->raise();
    }
}

// Works out the codes from the old state, records the new state, changes a copy of the actions'
// looks and writes that copy back in one go. Steps that cancel each other within the copy never
// reach the screen.
void ListeSetzen(ui::ActionList* AL, const TListenActions& L, TActionQuelle Zustand)
{
    if (!AL || L.Actions.isEmpty())
        return;
    // The list's state is the engine's; the captions follow from it.
    const TListenZustand alt = ListenZustandVon(AL);
    const QList<int> codes = CodesFuerZustand(Zustand, ListeHatZeilen(AL), alt);
    // Without codes the recorded state stays as it was too, so state and captions keep matching.
    if (codes.isEmpty())
        return;
    // Recorded before the actions are touched: changing them sends signals, and whoever reads the
    // list's state in response finds the new one.
    ListenZustandMerken(AL, ListenZustandNach(alt, Zustand));
    TActionBilder bilder = BilderDerActions(L);
    QStringList aendern;
    CodesAnwenden(codes, bilder, &aendern);
    // One walk over the window for all the list's buttons, not one per action.
    const QHash<const QAction*, QAbstractButton*> Buttons = ButtonsZuActions(AL->parent());
    BilderAnwenden(L, bilder, Buttons);
    AendernButtonsSetzen(L, aendern, Zustand, Buttons);
}

// Some action of the role shows "Speichern" by the list's state.
bool ZeigtSpeichernMitRolle(const ui::ActionList* AL, const TListenActions& L, TAktionsRolle Rolle)
{
    const TListenZustand Zustand = ListenZustandVon(AL);
    // An action without a role never matches, since an empty optional differs from every role.
    for (const std::optional<TAktionsRolle>& r : L.Rollen)
        if (r == Rolle && ZeigtSpeichern(Zustand, r))
            return true;
    return false;
}

void ListeSetzen(ui::ActionList* AL, TActionQuelle Zustand) { ListeSetzen(AL, ListenActions(AL), Zustand); }

} // namespace

TKomponentenBestand* KomponentenBestandVon(QObject* Fenster)
{
    auto* f = qobject_cast<TDatenfensterForm*>(Fenster);
    return f ? &f->Komponenten() : nullptr;
}

TActionBilder ActionBilder(const ui::ActionList* AL)
{
    return BilderDerActions(ListenActions(AL));
}

QString ActionHint(const QAction* Action)
{
    return Action ? Action->property("hint").toString() : QString();
}

void ActionHintSetzen(QAction* Action, const QString& Hint)
{
    if (!Action)
        return;
    // Every state change sets every hint again; the property is an event each time it is set.
    const QVariant Alt = Action->property("hint");
    // The type is compared as well because a property never set also reads as an empty text. With
    // an empty hint the first call therefore still stores a string, and later calls with the same
    // hint store nothing.
    if (Alt.typeId() != QMetaType::QString || Alt.toString() != Hint)
        Action->setProperty("hint", Hint);
    Action->setToolTip(Hint);
}

// Call this once per button. A second call on a push button would add a second click connection,
// and one click would then trigger the action twice.
void ButtonAnActionBinden(QAbstractButton* Button, QAction* Action)
{
    if (!Button || !Action)
        return;
    // A tool button takes caption, hint, enabled flag and click from its default action, so it
    // needs none of the connections below.
    if (auto* tb = qobject_cast<QToolButton*>(Button)) {
        tb->setDefaultAction(Action);
        return;
    }
    Button->setProperty("action", QVariant::fromValue<QObject*>(Action));
    auto folgen = [Button, Action] { ButtonNachziehen(Button, Action); };
    // Run once by hand, as the signal only reports later changes. The button is the context of the
    // first connection and the action that of the second, so both end when either object is
    // destroyed.
    folgen();
    QObject::connect(Action, &QAction::changed, Button, folgen);
    QObject::connect(Button, &QAbstractButton::clicked, Action, [Action] { Action->trigger(); });
}

void ActionListStatusSetzen(ui::ActionList* AL, TActionQuelle Zustand) { ListeSetzen(AL, Zustand); }

// Sets the list itself first, then its grid, then the other lists with a state derived from this
// one. If the list's parent is not a window, the list has already been changed when the message
// appears; only grid and other lists are left out.
void ActionStatusSetzen(ui::ActionList* AL, TActionQuelle Zustand)
{
    if (!AL)
        return;
    const TKomponentenIndex Index(AL->parent(), KomponentenBestandVon(AL->parent()));
    const TListenActions eigene = ListenActions(AL);
    ListeSetzen(AL, eigene, Zustand);
    QObject* owner = AL->parent();
    auto* Form = qobject_cast<QWidget*>(owner);
    if (!Form || !Form->isWindow()) {
        ui::DialogService::information(u"Designfehler: Der Owner von "_s + AL->objectName()
                                       + u" muss eine Tcustomform sein. (Es ist "_s
                                       + (owner ? owner->objectName() : QString()) + u")"_s);
        return;
    }
    if (QTableView* grid = DBGzuKomponente(Form, AL, true)) {
        TGridZustand* gz = GridZustandVon(grid);
        // While a new record is being entered the grid stays enabled, but its state is marked so
        // that cell clicks are held off. In every other case the actions decide whether the grid
        // is usable, and the marks of a new record are ended.
        if (ZeigtSpeichernMitRolle(AL, eigene, TAktionsRolle::Neu)) {
            grid->setEnabled(true);
            if (gz) {
                gz->DS_NeuAnlegen_ImGang = true;
                gz->CellclickVerhindern = true;
            }
        } else {
            // eigene was read before the state was applied, yet it holds pointers to the actions,
            // so the enabled flags seen here are the new ones.
            grid->setEnabled(GridBedienbarNach(eigene, grid));
            if (gz)
                NeuAnlegenBeendet(*gz);
        }
    }
    // The other tables get their own state, for example to lock them while this one is edited;
    // their grids follow from their actions afterwards.
    const TActionQuelle andere = ZustandDerAnderenTabellen(Zustand);
    for (ui::ActionList* al : ActionListsDesFensters(Form)) {
        if (al == AL)
            continue;
        const TListenActions L = ListenActions(al);
        ListeSetzen(al, L, andere);
        if (QTableView* g = DBGzuKomponente(Form, al, false))
            g->setEnabled(GridBedienbarNach(L, g));
    }
}

bool ActionZeigtSpeichern(const ui::ActionList* AL, TAktionsRolle Rolle)
{
    if (!AL)
        return false;
    for (const QAction* a : AL->actions())
        if (AktionsRolle(a) == Rolle && ActionZeigtSpeichern(a))
            return true;
    return false;
}

// The state alone is not enough: a list without a search action is never reported as searching.
bool SuchmodusAktiv(const ui::ActionList* AL)
{
    return AL && ListenZustandVon(AL) == TListenZustand::Suche
           && ActionMitRolle(AL, TAktionsRolle::Suchen);
}

// The result says whether an enabled button still shows "Speichern", not whether it flashed.
// Message and flashing are independent extras, and the message comes first, so the flashing starts
// once it has been closed.
bool ButtonAufblenden(QWidget* Form, QAction* Action, bool Aufblenden, bool MitMeldung)
{
    QAbstractButton* b = ButtonZuAction(Action, Form);
    if (!b || !ActionZeigtSpeichern(Action) || !b->isEnabled())
        return false;
    if (MitMeldung)
        ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
    if (Aufblenden) {
        const QFont alt = b->font();
        QFont fett = alt;
        fett.setBold(true);
        // A font sized in pixels reports a point size of -1, hence the second branch. The fraction
        // is cut off: 9 points become 10.8 and so 10.
        if (alt.pointSize() > 0)
            fett.setPointSize(int(alt.pointSize() * 1.2));
        else if (alt.pixelSize() > 0)
            fett.setPixelSize(int(alt.pixelSize() * 1.2));
        // Five rounds with two half pauses of 200 ms take about two seconds. repaint() draws at
        // once, as the loop does not return to the event loop, and each round ends with the
        // original font.
        for (int i = 0; i < 5; ++i) {
            b->setFont(fett);
            b->repaint();
            QCoreApplication::processEvents();
            HalbePause();
            b->setFont(alt);
            b->repaint();
            QCoreApplication::processEvents();
            HalbePause();
        }
    }
    return true;
}

void ButtonAufblendenPauseSetzen(std::function<void()> Pause) { AufblendenPause() = std::move(Pause); }

// Flashing is allowed unless the setting can be read and is true; a missing setting therefore
// leaves it on.
bool ButtonsAufblendenErlaubt()
{
    QVariant w;
    if (SQL_Lesen_UserConfig(u"User_ButtonsNichtAufblenden"_s, w, Tdatentyp::b) && WertIstWahr(w))
        return false;
    return true;
}

bool GridBedienbar(const ui::ActionList* AL, const QTableView* Grid)
{
    return GridBedienbar(ActionBilder(AL), GridHatZeilen(Grid));
}

void GridsFreigeben(QWidget* Form, bool Enabled)
{
    for (QTableView* g : GridsDesFensters(Form))
        g->setEnabled(Enabled);
}

// One disabled grid is enough; a window without grids counts as not locked.
bool GridGesperrt(const QWidget* Form)
{
    for (QTableView* g : GridsDesFensters(Form))
        if (!g->isEnabled())
            return true;
    return false;
}

// Changes the looks on a copy and writes them back like a state change, but leaves the list's
// recorded state alone.
void FesteActionsSchalten(ui::ActionList* AL, bool Wert)
{
    if (!AL)
        return;
    const TListenActions L = ListenActions(AL);
    TActionBilder bilder = BilderDerActions(L);
    FesteActionsSchalten(bilder, Wert);
    BilderAnwenden(L, bilder, ButtonsZuActions(AL->parent()));
}

bool GridHatZeilen(const QTableView* Grid)
{
    const data::Dataset* q = AbfrageDesGrids(Grid);
    return q && q->isOpen() && !q->isEmpty();
}

} // namespace korv
