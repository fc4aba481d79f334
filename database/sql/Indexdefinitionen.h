// The indexes of the database beside its primary keys, derived from the data dictionary and kept
// by the schema upgrade: every field that refers to a row of another table (a line to its head,
// and every other reference the check before a delete follows), and the fields by which the
// standard lists are limited and sorted (creation and due dates, states, the shop's own numbers
// and barcodes, the days by which documents and rental orders are listed).
#pragma once

#include <QList>
#include <QString>

namespace korv {

struct IndexDefinition {
    QString Tabelle;
    QString Feld; // empty for an index on an expression
    QString Name;
    // A descending index: the engine reads the latest rows first only through one of these.
    bool Absteigend = false;
    // An index on this expression of the row instead of a field. The engine uses it only for the
    // same expression, so the statements and the index take it from one builder; a changed
    // expression needs a new name (indexes are compared by name).
    QString Ausdruck = {};
};

// Every index the dictionary asks for, in dictionary order; one field each. A moment that the
// program searches both ways from a point (the full fill before and after a refuelling) has an
// ascending and a descending index. A field that leads
// its table's primary key needs none: the key's own index serves it. Last, the indexes on
// expressions: the rental orders' length, longest first (the calendar and the free-quantity check
// read only the orders that can reach into their range, MietzeitraumSQL).
QList<IndexDefinition> DefinierteIndizes();

// The name of the index of a field: "IX_" + the field, shortened where the database's names
// end (AbgeleiteterName).
QString IndexName(const QString& Feld);

// Whether a lookup by the field alone runs through an index: it leads its table's primary key
// or the dictionary gives it an index of its own.
bool FeldHatIndex(const QString& Feld);

// The statement that makes an index, as text.
QString IndexErzeugenSQL(const IndexDefinition& Index);

// The prefix of our indexes' names; the engine's and the keys' own indexes have other names.
QString IndexPraefix();

} // namespace korv
