// What the order window reads of the daily-business cases ordered for its material lines: for
// every line the number and state of its case, read for a whole block of lines at once.
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <optional>

namespace korv {

// The case of one material line.
struct TTGMaterialVorfall {
    qint64 ID = 0;
    QString Zustand = {};
};

// By order number and line number.
using TTGMaterialVorfaelle = QHash<QPair<qint64, qint64>, TTGMaterialVorfall>;

// The cases of the material lines of these orders, as stored now: for each line the first by key
// under the origin "Auftrag", else the first under the older "Werkstatt"; a line without case is
// not in it. Any number of orders. A database error reaches the caller.
TTGMaterialVorfaelle TGVorfaelleDerMaterialzeilen(const QList<qint64>& AuftragIDs);

// The case columns of an order's material list, row by row: the cases of a block of fetched rows
// are read with one statement before the block's rows are computed, a row computed on its own
// (saved, read again) reads its own order's cases anew, so each row shows the cases as stored
// when it was read.
class TTGMaterialVorfallLeser {
public:
    // Before a block's rows: the order numbers of its rows, in their order.
    void BlockLesen(const QList<qint64>& AuftragIDs);
    // The case of the row's line; nothing when the line has none. A database error reaches the
    // caller.
    std::optional<TTGMaterialVorfall> Vorfall(qint64 AuftragID, qint64 Zeile);
    // Forgets the block (the query was closed).
    void Vergessen();

private:
    TTGMaterialVorfaelle Block_;
    QSet<qint64> BlockAuftraege_;
    // Rows of the block still to be computed; at 0 the block is used up.
    int Rest_ = 0;
};

} // namespace korv
