// The keys every data window shares: Enter searches, saves or starts a change as the focus and
// the table's state ask, Esc cancels, Del deletes, Ctrl+N starts a new record in the focused
// list, Page Up and Page Down scroll, Ctrl+I saves a picture of the window, Ctrl+F2 and Ctrl+H
// serve the developer. What a key does is decided over plain values (Tastenregeln); this unit
// reads the window and carries the decision out. A key it takes comes to it before any shortcut
// of the window's actions.
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"
#include "database/datenfenster/Fensterbeschreibung.h"

#include <QString>

#include <optional>

class QAction;
class QKeyEvent;
class QWidget;

namespace korv {

namespace ui {
class ActionList;
}

// Evaluates a key pressed anywhere in the window (F1 is the window's own). Handled set true
// means the key is consumed; otherwise the focused control gets it as usual. AQ is the state of
// the window's head table.
void FormShortCutAuswerten(QWidget* Form, int Taste, Qt::KeyboardModifiers Modifikatoren,
                           bool& Handled, TDatContRecArray& RecArr, TActionQuelle AQ);

// True when the shared handler takes the key where the focus now is (as FormShortCutAuswerten
// would consume it): the key then goes to it before any shortcut of the window's actions, so that
// a head action's Ctrl+N, say, does not start a new head while the focus is in a line list.
bool TasteVorFensterkuerzeln(QWidget* Form, int Taste, Qt::KeyboardModifiers Modifikatoren,
                             const TDatContRecArray& RecArr, TActionQuelle AQ);

// F1 without a modifier opens the window's help page of that context, as far as the program has
// help; a window without a page (0) leaves F1 alone. True when the key was taken.
bool HilfeTasteAuswerten(QKeyEvent* Event, int HilfeKontext);

// The action list of the part of the window that has the focus: the focused grid's, the list of
// the focused control's table, the only list of the window, or that of the first grid on the
// shown page of the window's first page control; nullptr when none can be told.
ui::ActionList* FokussierteAL(QWidget* Form, const TDatContRecArray& RecArr);
// The action list that Esc, Del or Enter acts on, with the role of the actions it runs.
ui::ActionList* ALzuTaste(QWidget* Form, int Taste, std::optional<TAktionsRolle>& Rolle);

// The folder of the window pictures: "FormImages" in the user's data folder.
QString FormBildOrdner();
// Puts the window's picture on the clipboard and saves it as "Form_" + the caption (cleaned of
// everything that could leave the folder) + ".png" in FormBildOrdner. The file's path; empty
// when it could not be written (the picture is still on the clipboard).
QString FormBildSpeichern(QWidget* Form);

} // namespace korv
