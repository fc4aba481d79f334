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

// The condition that a text expression is the word (upper case, no blank inside), trimmed of
// every character up to U+0020 and without regard to case, as TextGleich compares.
QString IstWortSQL(const QString& Ausdruck, const QString& Wort);

} // namespace korv::RechnungSQL
