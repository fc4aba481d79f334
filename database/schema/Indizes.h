// The indexes of the database beside its primary keys, derived from the data dictionary and kept
// by the schema upgrade: every field that refers to a row of another table (a line to its head,
// and every other reference the check before a delete follows), and the fields by which the
// standard lists are limited and sorted (creation and due dates, states, the shop's own numbers
// and barcodes, the days by which documents and rental orders are listed).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korv {

struct IndexDefinition {
    QString Tabelle;
    QString Feld;
    QString Name;
};

// Every index the dictionary asks for, in dictionary order; one field each. A field that leads
// its table's primary key needs none: the key's own index serves it.
QList<IndexDefinition> DefinierteIndizes();

// The name of the index of a field: "IX_" + the field, shortened where the database's names
// end (AbgeleiteterName).
QString IndexName(const QString& Feld);

// Whether a lookup by the field alone runs through an index: it leads its table's primary key
// or the dictionary gives it an index of its own.
bool FeldHatIndex(const QString& Feld);

// Brings the indexes into line with the dictionary: missing ones are made, ours that it no longer
// asks for are dropped (a table that is rebuilt loses its indexes and gets them back here).
// False, with every failure logged, when one could not be made.
bool IndizesAngleichen();

// The statements, as texts.
QString IndexErzeugenSQL(const IndexDefinition& Index);

} // namespace korv
