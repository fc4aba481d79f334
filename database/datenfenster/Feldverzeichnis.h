// The dictionary's answers about tables and fields (their entries, types, keys, references) as
// the windows ask them: they read the dictionary built at the start, never the database.
#pragma once

#include "database/sql/Datenfeldabfragen.h"
