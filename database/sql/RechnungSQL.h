// The statements over debtor invoices behind their amounts: the stored rows a list's block of
// invoices is computed from by the amount rules (database/business/Rechnungsbetraege.h), and the
// reduction of a search to the invoices with an open amount, which computes what the rules compute.
#pragma once

#include "database/sql/SQLAbfragen.h"

#include <QString>

namespace korv::RechnungSQL {

// The stored rows the amounts of invoices are computed from, for the invoice keys from the first
// to the second "?" marker (a range of a list's keys, read through the key's index in one pass).
// Each row starts with the invoice's key and, for the line tables, its line number; then the values
// the amount rules take:
// - Koepfe: the state and the labour VAT percent (one row per invoice that exists);
// - Arbeiten: the labour line's gross;
// - Material: quantity, unit gross, surcharge gross, surcharge type and VAT percent;
// - Zahlungen: the payment's amount.
// The rows come in no order: the reader puts each invoice's rows into line order itself, as the
// rules add them.
enum class TBetragsZeilen { Koepfe, Arbeiten, Material, Zahlungen };
QString BetragsZeilen(TBetragsZeilen Art);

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
