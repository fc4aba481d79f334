// What the VAT rates window reads from the database besides its list.
#pragma once

#include "database/business/UStRegeln.h"

#include <QList>

namespace korv {

// The stored rates marked standard. A database error reaches the caller.
QList<TUStSatzSchluessel> UStStandardSaetze();

} // namespace korv
