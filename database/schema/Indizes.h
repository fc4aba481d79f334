// The schema upgrade's side of the indexes: what the dictionary asks for
// (database/sql/Indexdefinitionen.h) made in the database, and ours it no longer asks for dropped.
#pragma once

#include "database/sql/Indexdefinitionen.h"

namespace korv {

// Brings the indexes into line with the dictionary: missing ones are made, ours that it no longer
// asks for are dropped (a table that is rebuilt loses its indexes and gets them back here).
// False, with every failure logged, when one could not be made.
bool IndizesAngleichen();

} // namespace korv
