// How the tables of a data window hang together by their keys, as the grid click needs it: which
// of the window's tables is the head, and finding a row of a query by the values of its fields.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace korv::data {
class Dataset;
}

namespace korv {

// The position of the head table among the tables of a window's grids (in the window's order):
// the last table none of whose fields refers to a key field of the window's tables. A table's
// reference to its own key (a contact's employer is a contact) does not make it a line table.
// -1 when every table refers to another.
int KopfTabelleIndex(const QStringList& Tabellen);

// Moves the query to its first row whose fields hold the values (compared as texts, fields by
// name without case), fetching further blocks only while it is not among the rows fetched.
// False, with the row unchanged, when there is none, when a field is missing or when the lists
// differ in length.
bool ZeileSuchen(data::Dataset& Daten, const QStringList& Felder, const QVariantList& Werte);

} // namespace korv
