// The statement that totals the lines of a block of quote or order heads in the database, so that
// a list reads one row per head instead of every line. It computes what the amount rules
// (database/business/Auftragsbetraege.h) compute, in the same floating-point operations and in
// line order: a line's price from its seconds, the head's rate and the surcharge percentage, or its
// fixed price; the material unit and surcharge net rounded to cents with halves to the even
// neighbour; the surcharge once for "Gesamtmenge", per unit otherwise.
#pragma once

#include <QString>

namespace korv::BelegSummenSQL {

// The tables of one family of documents with their field prefixes ("AUFTRAG" with "WSA_",
// "AUFTRAGARBEITEN" with "WSAA_", "AUFTRAGMATERIAL" with "WSAM_", or the quote's).
struct TBelegTabellen {
    QString Kopf, KopfPraefix;
    QString Arbeiten, ArbeitenPraefix;
    QString Material, MaterialPraefix;
};

// The fields of a family's material lines (the quote's, the order's, the invoice's).
struct TMaterialFelder {
    QString Tabelle, KopfVerweis, Zeile, Menge, Brutto1Einheit, BruttoAufpreis, AufpreisTyp, UStProzent;
};

// The declarations of the variables that MaterialzeilenAddieren uses, for a block's head.
QString MaterialVariablen(const TMaterialFelder& m);
// The block's statements that add the material lines of the head :ID in line order to the
// variables M_NETTO and M_BRUTTO and set M_AUFPREIS to 1 when a line carries a surcharge, as the
// amount rules do.
QString MaterialzeilenAddieren(const TMaterialFelder& m);

// The statement for a block of AnzahlKoepfe keys, its "?" markers taking the keys in order. It
// gives one row per head of the keys that exists, with the columns, in this order: the head's
// key; labour gross, net, minutes and seconds; material net and gross; 1 when a material line
// carries a surcharge, else 0. The text depends on nothing but the tables and the number, so
// blocks of one size share one prepared statement.
QString Summen(const TBelegTabellen& Beleg, int AnzahlKoepfe);

} // namespace korv::BelegSummenSQL
