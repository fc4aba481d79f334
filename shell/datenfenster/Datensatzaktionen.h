// The shared record actions of every data window: new, change, delete and cancel, as far as they
// move a table's edit state: entering a new or changed record and the way back to idle. Saving and
// deleting plug in where each routine names it.
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"

#include <QString>

class QTableView;
class QWidget;

namespace korv {

namespace ui {
class ActionList;
}

// First call: the table enters AQ_Neu (its controls emptied, the window's default values filled
// in) and true. Second call ("Speichern"): the save, which belongs to the record actions; until
// it is there the table stays in AQ_Neu with its input and the answer is false.
bool Action_Neu(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                TActionQuelle& AQ, ui::ActionList* AL, QWidget* FocusControl,
                QTableView* UnterGrid);
// First call: the shown record is being changed (AQ_Aendern); nothing to change in an empty list
// ("Nur angezeigte Datensätze können geändert werden."). Second call: the save of the record
// actions; until it is there the table stays in AQ_Aendern.
void Action_Aendern(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                    TActionQuelle& AQ, ui::ActionList* AL);
// The deletion of the record actions; until it is there nothing is deleted and the answer is
// false.
bool Action_Loeschen(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                     TActionQuelle& AQ, ui::ActionList* AL, const QString& Kind1,
                     const QString& Kind2, const QString& Kind3, const QString& Kind4);
// Leaves the new, change or search entry of the table: asks first when the user wants to be
// asked and values were changed ("User_BeiAbbrechenNachfragen"), empties the table's controls,
// frees every grid, shows the grid's current row again and sets the idle look.
void Action_Abbrechen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ,
                      ui::ActionList* AL, bool Flag);
} // namespace korv
