// The document conversions as the windows call them: a quote becomes a workshop order, an order
// becomes a debtor invoice. Each conversion reads its source from the database and writes the
// new head, its lines and the links in both directions in one transaction: a failure anywhere
// leaves nothing of it behind and says which write failed, and running it again then works.
// Conversions are direct writes: no change mark, no audit stamp beyond the creation stamp.
#pragma once

#include "database/business/Belegumwandlung.h"
#include "database/business/Zustandswechsel.h"

#include <QList>

namespace korv {

// The order made from the quote with that key (the menu command "Auftrag erzeugen" after its
// unsaved-work check). A quote linked to an order already gets the message with that order's
// number; a key of 0 or less, or a quote that does not exist, does nothing.
TUmwandlungErgebnis AuftragErzeugen(qint64 AngebotID, const TUmwandlungFortschritt& Fortschritt = {});

// The invoice made from the order with that key (the menu command "Rechnung erzeugen" after its
// unsaved-work check and the question). The order's state as stored decides
// (RechnungAusZustandMoeglich); an order linked to an invoice already gets the message with
// that invoice's number.
TUmwandlungErgebnis RechnungAusAuftragErzeugen(qint64 AuftragID, const TUmwandlungFortschritt& Fortschritt = {});

// The amounts of the orders with these keys, summed for "Beträge der selektierten Aufträge
// zeigen". A database error reaches the caller.
TBetragsUebersicht BetraegeDerAuftraege(const QList<qint64>& AuftragIDs);

} // namespace korv
