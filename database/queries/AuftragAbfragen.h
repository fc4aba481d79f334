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

// The computed head fields of every given head, from one statement over the block that totals
// each head's lines in the database as the amount rules do, instead of two statements per head.
// A head without lines, or without a row, gets empty totals. A list keeps one reader for as long
// as it shows its heads: the reader keeps the statement texts it has built (one per block size).
class TKopfBetraegeLeser {
public:
    explicit TKopfBetraegeLeser(TBelegArt Art) : Art_(Art) {}
    // A database error reaches the caller.
    QHash<qint64, TKopfBetraege> Lesen(const QList<qint64>& KopfIDs);

private:
    TBelegArt Art_;
    QHash<int, QString> Texte_;
};

// The same for one call.
QHash<qint64, TKopfBetraege> KopfBetraegeLesen(TBelegArt Art, const QList<qint64>& KopfIDs);

} // namespace korv
