// The statements of the article routines that the builders cannot express.
#pragma once

#include "database/sql/SQLAbfragen.h"

#include <QStringList>

namespace korv::ArtikelSQL {

// A result list of one text column SELTMP_TEXT holding the given values in their order, made by
// the database from one bound parameter: the values come from memory, no table is written.
SQLAnweisung WerteListe(const QStringList& Werte);

} // namespace korv::ArtikelSQL
