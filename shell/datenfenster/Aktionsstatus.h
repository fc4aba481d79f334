// The edit state of a data window's table shown on its actions, the buttons bound to them and
// the grids: a state applied to a list (and the other lists of the window locked or freed), the
// actions run by state, the readings of a list's state, and the save button pointed out. The
// state of a list is its window engine's value; the captions are derived from it.
#pragma once

#include "core/ShellDienste.h"
#include "database/datenfenster/Editierzustaende.h"
#include "database/datenfenster/GridZustand.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QTableView;
class QWidget;

namespace korv {

namespace ui {
class ActionList;
}
struct TGridZustand;
class TKomponentenBestand;

// What a data window keeps of the walks over its components; nullptr for any other window.
TKomponentenBestand* KomponentenBestandVon(QObject* Fenster);

// The look of a list's actions; a hint lives in the action's property "hint" (its tool tip
// shows it too, but an action without one would show its caption there).
TActionBilder ActionBilder(const ui::ActionList* AL);
QString ActionHint(const QAction* Action);
void ActionHintSetzen(QAction* Action, const QString& Hint);

// Binds a button to an action: a click runs the action, and the button follows the action's
// caption, hint and enabled flag (ButtonZuAction finds it again).
void ButtonAnActionBinden(QAbstractButton* Button, QAction* Action);

// Applies the state to the list, its grid and every other list of the window.
void ActionStatusSetzen(ui::ActionList* AL, TActionQuelle Zustand);
// Applies the state to the list alone (no grid, no other list).
void ActionListStatusSetzen(ui::ActionList* AL, TActionQuelle Zustand);

// Some action of the role shows "Speichern" by the list's state.
bool ActionZeigtSpeichern(const ui::ActionList* AL, TAktionsRolle Rolle);
// The list is in search entry (its search action shows "Suche starten").
bool SuchmodusAktiv(const ui::ActionList* AL);

// Points the user to the button of an action that still waits for "Speichern": false without a
// button, when the action does not show "Speichern" or the button is disabled. With the message
// "Bitte speichern Sie zunächst Ihre Änderungen."; with Aufblenden the button flashes five times.
bool ButtonAufblenden(QWidget* Form, QAction* Action, bool Aufblenden, bool MitMeldung);
// The pause of each half flash (200 ms with the window messages processed); tests replace it.
void ButtonAufblendenPauseSetzen(std::function<void()> Pause);
// False when the user switched flashing off ("User_ButtonsNichtAufblenden").
bool ButtonsAufblendenErlaubt();

bool GridBedienbar(const ui::ActionList* AL, const QTableView* Grid);
void GridsFreigeben(QWidget* Form, bool Enabled);
bool GridGesperrt(const QWidget* Form);
void FesteActionsSchalten(ui::ActionList* AL, bool Wert);

// Whether the grid's query holds rows.
bool GridHatZeilen(const QTableView* Grid);

} // namespace korv
