// The page change of a data window: the open input of the table on the page being left is saved;
// when that does not go through, the window returns to that page and flashes its save buttons.
#pragma once

#include "core/Programmwerte.h"
#include "controls/Fenster.h"
#include "database/binding/DatControlRec.h"

class QTabWidget;
class QWidget;

namespace korv {

namespace ui {
class ActionList;
}

// The body of every page change. VorWechsel is the page being left (the window's own record of
// it); AL is the list to close, or nullptr to take the window's "AL_" + the table of that page.
// Returns the list it looked at; nullptr when there was no page left, no table on it, the same
// table on both pages or no such list.
ui::ActionList* ButtonsAufblendenFallsNochNichtGespeichert(QWidget* Form, const TDatContRecArray& RecArr,
                                                           QTabWidget* PC, const TTabSeite& VorWechsel,
                                                           ui::ActionList* AL);

// The table of a page: that of the first edit control on it (buttoned edit, labelled edit, combo
// box or edit), or, when that control is bound to no table, that of the page's first grid; empty
// when the page has no edit control.
QString TabelleDerSeite(const QWidget* Seite, const TDatContRecArray& RecArr);

} // namespace korv
