// What the VAT rates window reads from the database besides its list.
#pragma once

#include "database/business/UStRegeln.h"

#include <QList>
#include <QStringList>

namespace korv {

// The stored rates marked standard. A database error reaches the caller.
QList<TUStSatzSchluessel> UStStandardSaetze();
// The names of the VAT rates that start on or before the day (a day number), each once, in name
// order. A database error reaches the caller.
QStringList UStBezeichnungenBis(double Tag);

// Whether any VAT rate is stored: without one no document can be priced.
bool UStSaetzeVorhanden();

} // namespace korv
