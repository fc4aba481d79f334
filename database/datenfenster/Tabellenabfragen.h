// The statements a data window runs on its own tables, set on the window's datasets by the
// engine: the whole table as a list opens, the rows of some key values (a grid click, a record
// shown by its key from another window), the quick search and the search by criteria. The
// window opens the dataset; a failed open comes back as the message to show.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QObject;

namespace korv::data {
class Dataset;
}

namespace korv {

// A dataset on the program's connection, owned by Besitzer; nothing is set on it yet.
data::Dataset* AbfrageErzeugen(QObject* Besitzer);

// The list of a window's table: a dataset owned by Besitzer with the statement of all rows of
// Tabelle set (not opened). Every open, however the statement changed meanwhile, gives its new
// fields the dictionary's captions.
data::Dataset* TabellenAbfrageErzeugen(const QString& Tabelle, QObject* Besitzer);

// Sets on the dataset the rows of Tabelle whose fields Felder hold Werte (in order), the values
// bound. False, with nothing set, when no statement can be built (no field, lists of different
// length).
bool ZeilenNachSchluesselnAbfrage(data::Dataset& Abfrage, const QString& Tabelle,
                                  const QStringList& Felder, const QVariantList& Werte);

// Sets on the dataset the row of Tabelle whose key field holds Schluessel, a key handed over as
// text: a numeric key is read as a whole number (blanks around it allowed). False, with nothing
// set, when the text is empty, or no number for a numeric key, or the table has no key field.
bool DatensatzMitIdAbfrage(data::Dataset& Abfrage, const QString& Tabelle, const QString& Schluessel);

// Sets on the dataset the quick search for Suchtext over the table's text fields that the control
// records bind (with AuchIntegerFelder its integer fields as well); finished and inactive rows
// are left out unless MitShift. Gives the statement as it is logged and repeated.
QString SchnellsucheAbfrage(data::Dataset& Abfrage, const TDatContRecArray& RecArr,
                            const QString& Tabelle, const QString& Suchtext, bool AuchIntegerFelder,
                            bool MitShift);

// Sets on the dataset the search for the values typed into the control records of the table, as
// the second press of the search action runs it; empty when no statement could be built (the
// builder told why).
QString KriteriensucheAbfrage(data::Dataset& Abfrage, const TDatContRecArray& RecArr,
                              const QString& Tabelle, bool MitShift);

// The message for a statement the database refused: the statement and the error.
QString AnweisungsFehlerMeldung(const QString& Anweisung, const QString& Fehler);

// Closes and opens the dataset with its statement. A failure leaves it closed and gives the
// message that names the statement (Anweisung) and the error.
std::optional<QString> AbfrageNeuOeffnen(data::Dataset& Abfrage, const QString& Anweisung);

} // namespace korv
