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

using namespace Qt::StringLiterals;

namespace korv {

namespace {

std::function<void()>& AufblendenPause()
{
    static std::function<void()> p;
    return p;
}

void HalbePause()
{
    if (AufblendenPause()) {
        AufblendenPause()();
        return;
    }
    QThread::msleep(200);
    QCoreApplication::processEvents();
}

void ButtonNachziehen(QAbstractButton* Button, const QAction* Action)
{
    Button->setText(Action->text());
    Button->setEnabled(Action->isEnabled());
    // A tool tip set again announces a change to the button even when it is the same text.
    if (const QString Hint = ActionHint(Action); Button->toolTip() != Hint)
        Button->setToolTip(Hint);
}

void BilderAnwenden(ui::ActionList* AL, const TActionBilder& Bilder,
                    const QHash<const QAction*, QAbstractButton*>& Buttons)
{
    const QList<QAction*> actions = AL->actions();
    for (int i = 0; i < actions.size() && i < Bilder.size(); ++i) {
        QAction* a = actions[i];
        a->setText(Bilder[i].Caption);
        a->setEnabled(Bilder[i].Enabled);
        ActionHintSetzen(a, Bilder[i].Hint);
        // A button whose look the window's standard hints changed follows the state as well,
        // also where the action itself did not change.
        if (QAbstractButton* b = Buttons.value(a); b && !qobject_cast<QToolButton*>(b))
            ButtonNachziehen(b, a);
    }
}

bool ListeHatZeilen(const ui::ActionList* AL)
{
    auto* q = qobject_cast<data::Dataset*>(FDQzuKomponente(AL->parent(), AL));
    return q && q->isOpen() && !q->isEmpty();
}

// The change button shows only while the table is being changed, on the place of the new-record
// button of the same list.
void AendernButtonsSetzen(ui::ActionList* AL, const QStringList& AendernActions,
                          TActionQuelle Zustand, const QHash<const QAction*, QAbstractButton*>& Buttons)
{
    QAbstractButton* neuButton = nullptr;
    for (QAction* a : AL->actions())
        if (AktionsRolle(a) == TAktionsRolle::Neu)
            if (QAbstractButton* b = Buttons.value(a); b && !neuButton)
                neuButton = b;
    for (QAction* a : AL->actions()) {
        if (!AendernActions.contains(a->objectName()) || AktionsRolle(a) != TAktionsRolle::Aendern)
            continue;
        QAbstractButton* b = Buttons.value(a);
        if (!b)
            continue;
        const bool zeigen = Zustand == AQ_Aendern;
        if (zeigen && neuButton && neuButton != b)
            b->setGeometry(neuButton->geometry());
        b->setVisible(zeigen);
        if (zeigen)
            b->raise();
    }
}

void ListeSetzen(ui::ActionList* AL, TActionQuelle Zustand)
{
    if (!AL || AL->actions().isEmpty())
        return;
    // The list's state is the engine's; the captions follow from it.
    const TListenZustand alt = ListenZustandVon(AL);
    const QList<int> codes = CodesFuerZustand(Zustand, ListeHatZeilen(AL), alt);
    if (codes.isEmpty())
        return;
    ListenZustandMerken(AL, ListenZustandNach(alt, Zustand));
    TActionBilder bilder = ActionBilder(AL);
    QStringList aendern;
    CodesAnwenden(codes, bilder, &aendern);
    // One walk over the window for all the list's buttons, not one per action.
    const QHash<const QAction*, QAbstractButton*> Buttons = ButtonsZuActions(AL->parent());
    BilderAnwenden(AL, bilder, Buttons);
    AendernButtonsSetzen(AL, aendern, Zustand, Buttons);
}

} // namespace

TKomponentenBestand* KomponentenBestandVon(QObject* Fenster)
{
    auto* f = qobject_cast<TDatenfensterForm*>(Fenster);
    return f ? &f->Komponenten() : nullptr;
}

TActionBilder ActionBilder(const ui::ActionList* AL)
{
    TActionBilder l;
    if (!AL)
        return l;
    for (const QAction* a : AL->actions())
        l.append({a->objectName(), a->text(), ActionHint(a), a->isEnabled(), AktionsRolle(a)});
    return l;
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
    if (Alt.typeId() != QMetaType::QString || Alt.toString() != Hint)
        Action->setProperty("hint", Hint);
    Action->setToolTip(Hint);
}

void ButtonAnActionBinden(QAbstractButton* Button, QAction* Action)
{
    if (!Button || !Action)
        return;
    if (auto* tb = qobject_cast<QToolButton*>(Button)) {
        tb->setDefaultAction(Action);
        return;
    }
    Button->setProperty("action", QVariant::fromValue<QObject*>(Action));
    auto folgen = [Button, Action] { ButtonNachziehen(Button, Action); };
    folgen();
    QObject::connect(Action, &QAction::changed, Button, folgen);
    QObject::connect(Button, &QAbstractButton::clicked, Action, [Action] { Action->trigger(); });
}

void ActionListStatusSetzen(ui::ActionList* AL, TActionQuelle Zustand) { ListeSetzen(AL, Zustand); }

void ActionStatusSetzen(ui::ActionList* AL, TActionQuelle Zustand)
{
    if (!AL)
        return;
    const TKomponentenIndex Index(AL->parent(), KomponentenBestandVon(AL->parent()));
    ListeSetzen(AL, Zustand);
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
        if (ActionZeigtSpeichern(AL, TAktionsRolle::Neu)) {
            grid->setEnabled(true);
            if (gz) {
                gz->DS_NeuAnlegen_ImGang = true;
                gz->CellclickVerhindern = true;
            }
        } else {
            grid->setEnabled(GridBedienbar(AL, grid));
            if (gz)
                NeuAnlegenBeendet(*gz);
        }
    }
    const TActionQuelle andere = ZustandDerAnderenTabellen(Zustand);
    for (ui::ActionList* al : ActionListsDesFensters(Form)) {
        if (al == AL)
            continue;
        ListeSetzen(al, andere);
        if (QTableView* g = DBGzuKomponente(Form, al, false))
            g->setEnabled(GridBedienbar(al, g));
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

bool SuchmodusAktiv(const ui::ActionList* AL)
{
    return AL && ListenZustandVon(AL) == TListenZustand::Suche
           && ActionMitRolle(AL, TAktionsRolle::Suchen);
}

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
        if (alt.pointSize() > 0)
            fett.setPointSize(int(alt.pointSize() * 1.2));
        else if (alt.pixelSize() > 0)
            fett.setPixelSize(int(alt.pixelSize() * 1.2));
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

bool GridGesperrt(const QWidget* Form)
{
    for (QTableView* g : GridsDesFensters(Form))
        if (!g->isEnabled())
            return true;
    return false;
}

void FesteActionsSchalten(ui::ActionList* AL, bool Wert)
{
    if (!AL)
        return;
    TActionBilder bilder = ActionBilder(AL);
    FesteActionsSchalten(bilder, Wert);
    BilderAnwenden(AL, bilder, ButtonsZuActions(AL->parent()));
}

bool GridHatZeilen(const QTableView* Grid)
{
    const data::Dataset* q = AbfrageDesGrids(Grid);
    return q && q->isOpen() && !q->isEmpty();
}

} // namespace korv
