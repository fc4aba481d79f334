// What the amounts of quotes and orders read from the database: the lines of one document, or of
// a whole block of heads at once, handed to the amount functions (database/business/
// Auftragsbetraege.h) so that a list, a window and a printout get the same cents.
#pragma once

#include "database/business/Auftragsbetraege.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace korv::data {
class Dataset;
}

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

// The bicycle brands of the orders created within the last Tage days, each once (without case),
// in the order of their text, for the brand edits' completion. A database error reaches the
// caller.
QStringList ObjektMarkenLesen(int Tage);

// The material state codes (AuftragMaterialCode) of many orders, from two statements for the whole
// list instead of two per order. An order without cases and marked material lines gets -1.
QHash<qint64, int> AuftragMaterialCodesLesen(const QList<qint64>& AuftragIDs);

// The material codes an order list has painted. A row whose order it does not know yet is read
// together with the next rows' orders (a screenful and more), so that painting a list runs two
// statements per block instead of two per cell. A list empties it whenever its query opens again:
// a refresh then shows material changed meanwhile.
class TMaterialCodeSpeicher {
public:
    // The code of the order in row Zeile (from 0) of Q, whose key is the field IDFeld.
    int Code(const data::Dataset& Q, int Zeile, int IDFeld);
    void Leeren() { Codes_.clear(); }

private:
    QHash<qint64, int> Codes_;
};

} // namespace korv
