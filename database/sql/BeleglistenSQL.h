// The ready-made lists of the quote and the order window: the open documents, those without a
// responsible employee, those of one employee, and the orders that carry a task.
#pragma once

#include <QString>

namespace korv::BeleglistenSQL {

// Every document of the head table (prefix "WSA_" or "ANG_") that is neither "ERLEDIGT" nor
// "GEBUCHT", in key order: of the responsible employee bound at the one "?" (MitZustaendigem),
// of none (OhneZustaendigen), or (neither) all of them.
QString Offene(const QString& Tabelle, const QString& Praefix, bool MitZustaendigem, bool OhneZustaendigen);

// The orders whose task is not empty, in key order.
QString MitAufgabe();

// (lowest key, highest key): the orders in that range of keys, in key order.
QString AuftraegeImBereich();

} // namespace korv::BeleglistenSQL
