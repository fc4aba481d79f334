// What the amounts of quotes and orders read from the database: the lines of one document, or of
// a whole block of heads at once, handed to the amount functions (database/business/
// Auftragsbetraege.h) so that a list, a window and a printout get the same cents.
#pragma once

#include "database/business/Auftragsbetraege.h"

#include <QHash>
#include <QList>

namespace korv {

// Quotes and orders are twin families of tables that differ by their prefixes.
enum class TBelegArt { Angebot, Auftrag };

// The labour totals of a stored document: its lines with the head's hourly rate and labour VAT.
// A database error reaches the caller.
TArbeitenSummen ArbeitenBerechnen_AusDB(TBelegArt Art, qint64 KopfID);
// The material totals of a stored document.
TMaterialSummen MaterialBerechnen_AusDB(TBelegArt Art, qint64 KopfID);

// The computed head fields of every given head, from two statements for the whole block (its
// labour lines with their heads' rates, its material lines) instead of two per head. A head
// without lines gets empty totals.
QHash<qint64, TKopfBetraege> KopfBetraegeLesen(TBelegArt Art, const QList<qint64>& KopfIDs);

} // namespace korv
