// What the ready-made lists of the quote and the order window read into their head list.
#pragma once

#include "database/queries/AuftragAbfragen.h"

#include <QList>
#include <QString>

namespace korv::data {
class Dataset;
}

namespace korv {

// Each sets the statement of the closed or open head list (the list is closed); the window opens
// it. A database error reaches the caller. Only the reload after a bulk change narrows the list
// by a filter of its own, which lets every row pass again once the list has another statement.

// The open documents of the kind without a responsible employee.
void BelegeOhneZustaendigenAbfrage(data::Dataset& FDQ, TBelegArt Art);
// The open documents of the employee whose short-dial key ("F5" … "F12") is Taste; every open
// document when nobody holds the key any more.
void BelegeKurzwahlAbfrage(data::Dataset& FDQ, TBelegArt Art, const QString& Taste);
// The orders that carry a task.
void AuftraegeMitAufgabeAbfrage(data::Dataset& FDQ);
// Exactly the orders with these keys, however many (after a bulk change): up to the database's
// list limit by one list of keys; beyond it by the range of the keys, narrowed to exactly the keys
// by the list's filter. A statement of many lists of keys joined by OR would cost the database
// time for every row times every key.
void AuftraegeNachIDsAbfrage(data::Dataset& FDQ, const QList<qint64>& IDs);

} // namespace korv
