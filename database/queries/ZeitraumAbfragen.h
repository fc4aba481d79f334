// What the price-period check reads: the stored periods of one head's rows.
#pragma once

#include "database/business/Zeitraeume.h"

#include <QList>
#include <QString>

namespace korv {

// The periods of the rows whose key field equals KeyWert (and Bedingung2Feld equals
// Bedingung2Wert when both are given), in the database's order; the table is the key field's. The
// line number is Null without a line field. Nothing is read (an empty list) when the from, the to
// or the key field is empty or KeyWert is below 1. The statement is logged; a database error
// reaches the caller.
QList<TZeitraumZeile> ZeitraumZeilenLesen(int KeyWert, const QString& KeyFeld, const QString& ZeilenFeld,
                                          const QString& VonFeld, const QString& BisFeld,
                                          const QString& Bedingung2Feld, const QString& Bedingung2Wert);

} // namespace korv
