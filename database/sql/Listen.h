// Routines on the list of a data window: a grid (QTableView over a DatasetModel) and the query
// behind it. First rows when a window opens, refreshing the current row before a change, the two
// named sort orders "Aktuell" and "Standard", calculated fields, and column widths. Rows are
// fetched by the query in blocks; nothing here reads a list to its end.
#pragma once

#include "core/ShellDienste.h"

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

// Reloads the current row when another workstation changed it (last-change stamp differs);
// nothing in the states AQ_Neu and AQ_Aendern. Reload errors give false.
bool AktuellenDatensatzAktualisieren(QTableView* Grid, TActionQuelle AQ);

// Sort orders. The user setting "SortStandard_" + query name records whether "Standard" exists.
bool SortierIndexLoeschen(data::Dataset& Abfrage, const QString& IndexName);
bool IndexKopieren(data::Dataset& Abfrage, const QString& Quelle, const QString& Ziel);
void StandardSortierungAnwenden(data::Dataset& Abfrage);

// Internally calculated fields of the window, by name or by display caption.
bool IstInternesRechenfeld(const data::Dataset& Abfrage, const QString& Name, bool NachAnzeigeName);
void RechenfeldZuAnzeigeName(const data::Dataset* Abfrage, const QString& AnzeigeName,
                             QString& FeldName);

// Column width from the widest text of rows from..to (the row numbered BisZeile is not measured);
// currency columns 25 pixels wider; the width is the clamped widest text + 6.
void SpalteOptimaleBreite(QTableView* Grid, int Spalte, int BisZeile, int AbZeile, int MinBreite,
                          int MaxBreite);
// Fits every visible column on rows 1 to 19, within 3 seconds.
void AlleSpaltenOptimaleBreite(QTableView* Grid);

// Area of the per-user settings.
inline const QString BereichBenutzer = QStringLiteral("Aktueller Benutzer");

} // namespace korv
