// The shared record actions of every data window: new, change, delete and cancel. New and change
// work in two calls each: the first prepares the entry and switches the table's edit state, the
// second ("Speichern") checks and saves. Deleting refuses records that other tables still refer
// to and takes the rows of up to four line tables with the record.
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

// First call: after the rights ("n") and, for a line table, the head-row and one-row-per-head
// checks, the table enters AQ_Neu, its controls emptied (or, with Shift or NeuAlsKopie, kept as a
// copy without its keys and last-change values), the window's default values and the values
// handed over by another window (TransferListe) filled in; true. Second call: keys, required
// values, stamps, insert, the new row shown in the grid, the change mark; true. A refused or
// failed save keeps the input and AQ_Neu and answers false; only a saved row answers an asking
// window (TransferAntwort).
bool Action_Neu(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                TActionQuelle& AQ, ui::ActionList* AL, QWidget* FocusControl,
                QTableView* UnterGrid);
// First call: after the rights ("a"), the shown row (and its head row) still being stored, the
// table enters AQ_Aendern. Second call: required values, stamps, the update, back to idle with the
// stored row shown and the change mark written. A refused or failed update keeps the input and
// AQ_Aendern.
void Action_Aendern(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                    TActionQuelle& AQ, ui::ActionList* AL);
// Deletes the shown row after the rights ("l"), the checks that it is still stored and that no
// other table refers to it, and the user's yes. The rows of the line tables Kind1 to Kind4 that
// belong to it go with it, in one transaction with the row: either all are deleted or none.
// True when the row was deleted.
bool Action_Loeschen(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                     TActionQuelle& AQ, ui::ActionList* AL, const QString& Kind1,
                     const QString& Kind2, const QString& Kind3, const QString& Kind4);
// Leaves the new, change or search entry of the table: asks first when the user wants to be
// asked and values were changed ("User_BeiAbbrechenNachfragen"), empties the table's controls,
// frees every grid, shows the grid's current row again and sets the idle look. Flag has no
// effect.
void Action_Abbrechen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ,
                      ui::ActionList* AL, bool Flag);

// The text that names the grid's current row in the delete question: at most eight lines
// "<column caption> = <text>" for the columns with a text, in the grid's column order, each cut
// to 100 characters and "..." and ended by "\r\n".
void DatensatzText(const QTableView* Grid, QString& Text);

} // namespace korv
