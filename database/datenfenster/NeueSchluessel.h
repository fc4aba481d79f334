// New keys of head tables: drawn from a database sequence per table, so that workstations saving
// at the same moment get different keys, and kept ahead of the largest stored key, because
// imports and older programs still write "largest + 1" beside it.
#pragma once

#include <QString>

namespace korv {

// The name of the key sequence of a table; empty when the table's name cannot carry one (only
// letters, digits and "_" fit, and Firebird's names end at 31 characters).
QString SchluesselSequenzName(const QString& Tabelle);

// A new value for the integer key field of a table with that single key: larger than every key
// stored now and than every key drawn before, on any workstation. Creates the table's sequence
// on first use. A table that cannot carry a sequence gets the largest stored value + 1. Database
// errors reach the caller; the primary key remains the guard against a value written meanwhile.
qint64 NeuenSchluesselZiehen(const QString& Tabelle, const QString& Feld);

} // namespace korv
