// The search of every data window: the quick search over the table's text fields, and the search
// by values entered into the bound controls (first call: entry, second call: the search).
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"

#include <QString>

class QWidget;

namespace korv {

namespace ui {
class ActionList;
}

// The body of every search action. FocusControl: the control focused when criteria entry starts
// (nullptr: none, and the window's first page control shows its first tab); AuchIntegerFelder:
// the quick search looks into integer fields too; ZeigeErsten: the first hit is shown. The
// statement that filled the grid and its moment become the window's last search, which the
// refresh timer runs again. A refused right locks the window for the rest of its life.
void suchen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, ui::ActionList* AL,
            const QString& Tabelle, TSuchFilter& Suchfilter, QWidget* FocusControl,
            bool AuchIntegerFelder, bool ZeigeErsten);

// The search itself, by the table's state and the quick-search text: quick search, criteria
// search or criteria entry. SQL gets the statement that ran, empty when none ran (criteria entry,
// a failed statement, a refused right). Whether the window's search runs with Shift is read from
// the window's state. False when the user's rights refused the search: the window's lists,
// trees, menus and the table's actions are then disabled and stay so.
bool SucheAusfuehren(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, QString& SQL,
                     bool AuchIntegerFelder, QWidget* FocusControl, TSuchFilter& Suchfilter,
                     const QString& Tabelle, ui::ActionList* AL);

} // namespace korv
