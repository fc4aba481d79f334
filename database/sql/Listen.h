// Routines on the query behind the list of a data window: refreshing the current row before a
// change, the two named sort orders "Aktuell" and "Standard", calculated fields. Rows are fetched
// by the query in blocks; nothing here reads a list to its end. The grid's side is
// controls/GridListen.h.
#pragma once

#include "core/ShellDienste.h"

#include <QString>

namespace korv::data {
class Dataset;
}

namespace korv {

// Reloads the current row of the table's query when another workstation changed it (last-change
// stamp differs); nothing in the states AQ_Neu and AQ_Aendern. False when the row is gone or
// cannot be reloaded; an error that says the database may be damaged is thrown on (the row is not
// gone, and the user must learn of the damage).
bool AktuellenDatensatzAktualisieren(data::Dataset* Abfrage, const QString& Tabelle, TActionQuelle AQ);

// Opens the query on the table's rows of the last days by a date field.
void AbfrageAbDatumOeffnen(data::Dataset& Abfrage, const QString& Tabelle, const QString& DatumFeld,
                           int Tage);

// Sort orders. The user setting "SortStandard_" + query name records whether "Standard" exists.
bool SortierIndexLoeschen(data::Dataset& Abfrage, const QString& IndexName);
bool IndexKopieren(data::Dataset& Abfrage, const QString& Quelle, const QString& Ziel);
void StandardSortierungAnwenden(data::Dataset& Abfrage);

// Internally calculated fields of the window, by name or by display caption.
bool IstInternesRechenfeld(const data::Dataset& Abfrage, const QString& Name, bool NachAnzeigeName);
void RechenfeldZuAnzeigeName(const data::Dataset* Abfrage, const QString& AnzeigeName,
                             QString& FeldName);

// Area of the per-user settings.
inline const QString BereichBenutzer = QStringLiteral("Aktueller Benutzer");

} // namespace korv
