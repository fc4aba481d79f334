// What the VAT rates window reads from the database besides its list.
#pragma once

#include "database/business/UStRegeln.h"

#include <QList>

namespace korv {

// The stored rates marked standard. A database error reaches the caller.
QList<TUStSatzSchluessel> UStStandardSaetze();

// Whether any VAT rate is stored: without one no document can be priced.
bool UStSaetzeVorhanden();

} // namespace korv
