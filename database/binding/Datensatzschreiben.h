// Writing records of the data windows: numbering new keys, stamping the audit fields, inserting
// and updating through the window's dataset, the change mark for the other workstations, the two
// save sequences of the shared record actions, and the small write and read utilities.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QTableView;
class QWidget;

namespace korv::data {
class Dataset;
class Field;
} // namespace korv::data

namespace korv {

// Called between numbering the keys of a new record and inserting it (tests put a second
// workstation's writer there); unset in the program.
inline std::function<void()> NachSchluesselVergabeHook;

// Record I/O.
void PrimKeyWerteVergeben(TDatContRecArray& Recs, const QString& Tabelle);
void AenderungsStempelEintragen(TDatContRecArray& Recs, const QString& Tabelle,
                                const QString& UserFeld, const QString& DTFeld);
// Inserts a row from the bindings; a failure shows "Der Datensatz kann nicht angelegt werden."
// with the reason, discards the row and gives false.
bool DatensatzEinfuegen(data::Dataset* Query, const TDatContRecArray& Recs);
// Writes the table's bindings into the dataset's current row (an empty value as Null); a
// failure shows its reason, returns the row to browsing and gives false.
bool ControlRecsInDatensatzSchreiben(const TDatContRecArray& Recs, data::Dataset* Daten,
                                     const QString& Tabelle);
// The change mark of the window: workstation and moment in CONFIGLASTCHANGE. A database error
// reaches the caller.
void LastChangeEintragen(const QString& Fenster, const QString& Arbeitsplatz);
// The change mark of the window for this workstation after a row was saved or deleted; a database
// error is logged, not raised, since the row's own write stands.
void AenderungsmarkeSetzen(const QWidget* Fenster);

// The save sequences of the shared record actions (second press of "Neu" resp. "Ändern").
// On success the bindings are unmarked, the saved row is shown again and the change mark is
// written; true. When a required value is missing or the database refuses the row, the message
// is shown and false returned: the typed values stay in the controls and bindings, still marked,
// so the window stays in its edit state and nothing is written. A new key that another
// workstation took between reading and writing is numbered again (up to three tries).
// KopfTabelle names the head table whose keys a line takes.
bool NeuenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                             data::Dataset* Query, const QString& KopfTabelle = {});
bool GeaendertenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs,
                                   const QString& Tabelle, data::Dataset* Query);

} // namespace korv
