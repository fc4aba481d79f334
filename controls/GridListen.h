// Routines on the list of a data window: a grid (QTableView over a DatasetModel) and the query
// behind it. First rows when a window opens, refreshing the current row before a change, and
// column widths; the query's side (sort orders, calculated fields) is database/sql/Listen.h.
#pragma once

#include "core/ShellDienste.h"
#include "database/business/BerechneteWerte.h"
#include "database/sql/Listen.h"

#include <QString>

class QTableView;

namespace korv::data {
class Dataset;
}
namespace korv::ui {
class ActionList;
}

namespace korv {

// The query shown by a grid (through its DatasetModel); nullptr when there is none.
data::Dataset* AbfrageDesGrids(const QTableView* Grid);
// Fires the grid's cell click for the first column of the current row, so the window's detail
// controls show it.
void GridZellKlick(QTableView* Grid);

// The query's key fields := the primary key of the grid's table, joined by ";".
void GridKeyFieldsSetzen(QTableView* Grid);

// First display after the window's query was opened: an empty list switches the window to
// search entry; then the first row is shown. Errors are logged (and, with
// "Basis_AutoFehlerLogMail", offered to the support).
void ErsteDatensaetzeZeigen(QTableView* Grid, data::Dataset* Abfrage, ui::ActionList* AL,
                            TActionQuelle& AQ);
// First display limited to the rows of the last days by a date field (or, without one, a fresh
// search); with the keep flag a list that already holds rows only shows its first row.
void ErsteDatensaetzeZeigen_AbDatum(QTableView* Grid, ui::ActionList* AL, bool ZeilenBehalten,
                                    const QString& DatumFeld, int Tage);

// Reloads the grid's current row as AktuellenDatensatzAktualisieren of its query and table does.
bool AktuellenDatensatzAktualisieren(QTableView* Grid, TActionQuelle AQ);

// Column width from the widest text of rows from..to (the row numbered BisZeile is not measured);
// currency columns 25 pixels wider; the width is the clamped widest text + 6.
void SpalteOptimaleBreite(QTableView* Grid, int Spalte, int BisZeile, int AbZeile, int MinBreite,
                          int MaxBreite);
// Fits every visible column on rows 1 to 19, within 3 seconds.
void AlleSpaltenOptimaleBreite(QTableView* Grid);

// IntCalcWerteSammeln of the window's main grid's query (nothing without a main grid).
void IntCalcWerteSammeln(const QObject* Fenster, T_IntCalcWertKurzArr& Werte);

} // namespace korv
