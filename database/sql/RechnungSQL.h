// The statements over debtor invoices that compute amounts in the database: the totals of a block
// of invoice heads for a list, and the reduction of a search to the invoices with an open amount.
// Both compute what the amount rules (database/business/Rechnungsbetraege.h) compute.
#pragma once

#include "database/sql/SQLAbfragen.h"

#include <QString>

namespace korv::RechnungSQL {

// The statement for a block of AnzahlKoepfe invoice keys, its "?" markers taking the keys in
// order. One row per invoice of the keys that exists, with the columns, in this order: the key,
// the state, the labour VAT percent, the labour gross sum, the material net and gross sums, 1 when
// a material line carries a surcharge (else 0), and the payment sum. Lines and payments are added
// in their line order, as the rules add them, so that both give the same bits; the labour net is
// left to the rules, which take it from the gross sum.
QString Summen(int AnzahlKoepfe);

// The search statement Suche (a SELECT over DEBRECHHEAD, its parameters bound) reduced to the
// invoices whose open amount shows at least one cent: gross of labour and material (nothing for a
// canceled invoice) minus the payments. The search is a derived table whose every invoice sums its
// own lines and payments, so the statement takes any number of invoices and reads the lines of
// those the search finds; the order of the search is kept. Its parameters stay those of Suche, in
// their order.
SQLAnweisung NurMitOffenemBetrag(const SQLAnweisung& Suche);

// The short names of the employees that may be responsible for an invoice: neither they nor
// their contacts are inactive; in name order.
QString ZustaendigeMitarbeiter();

// The invoices still to be worked on (neither "ERLEDIGT" nor "GEBUCHT"): without a responsible
// employee (OhneZustaendigen), of the responsible employee bound at the one "?" (MitZustaendigem),
// or all of them; in number order.
QString Offene(bool OhneZustaendigen, bool MitZustaendigem);

// The source link of an invoice removed: origin kind and ID set to no value; the invoice's key at
// the one "?".
QString HerkunftEntfernen();
// The back link of the source documents to an invoice removed: the order's or rental order's
// invoice ID set to no value in every row with the key at the one "?" (Mietauftrag: MIETHEAD).
QString RueckverweisEntfernen(bool Mietauftrag);
// Whether the source document exists: one row with the key at the one "?".
QString HerkunftVorhanden(bool Mietauftrag);

// The condition that a text expression is the word (upper case, no blank inside), trimmed of
// every character up to U+0020 and without regard to case, as TextGleich compares.
QString IstWortSQL(const QString& Ausdruck, const QString& Wort);

} // namespace korv::RechnungSQL
