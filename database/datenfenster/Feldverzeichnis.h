// The data dictionary as the data windows ask it: a field's table, caption, type and keys, a
// table's key and audit fields, and the dictionary's captions on a list's fields. All of it is
// answered from the dictionary in memory, without a statement; the windows take it from here and
// so never reach into the SQL builders for it.
#pragma once

#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/DatenfelderDatasets.h"
