// The search text of a table's rows: every field the quick search may look into, lower-cased and
// joined by blanks, kept by the database itself (a trigger of the table) in a table of its own
// beside it, one row per row of the table. A quick search then reads one short text per row
// instead of joining and lower-casing every field of every row, and the row's own fields are
// tested only where that text holds the searched words.
//
// The names and the text's expression are here, for the quick search that reads the texts; the
// schema upgrade (database/schema/Suchtexte) creates the tables and triggers and fills them.
#pragma once

#include <QString>
#include <QStringList>

namespace korv {

// Whether the table keeps a search text: a table of the dictionary with a key and a field the
// quick search may look into, except the lines of a head (a key field refers to another row:
// they are listed with their head, not searched) and the program's own bookkeeping tables
// (settings, change marks, printer choices, the scratch table of lookups, stored trees). The
// quick search of another table joins and folds its fields in every row, as it always did.
bool HatSuchtext(const QString& Tabelle);

// The fields of the text in dictionary order: every text field and every integer field of the
// table (the quick search looks into integer fields on request).
QStringList SuchtextFelder(const QString& Tabelle);

// The table holding the texts, its columns and the trigger that keeps it.
QString SuchtextTabelle(const QString& Tabelle);
QString SuchtextTrigger(const QString& Tabelle);
inline const QString SuchtextSpalte = QStringLiteral("SUCHTEXT");
// The text table's key columns, one per key field of the table, in key order.
QStringList SuchtextSchluesselSpalten(const QString& Tabelle);
// The longest text the fields can make, in characters (at least 1).
int SuchtextLaenge(const QString& Tabelle);

// The text of a row: LOWER( COALESCE("A",'') || ' ' ||  COALESCE("B",'') ... ), each field with
// the prefix (NEW. in the trigger, nothing in a search). The quick search joins its fields the
// same way, so that a text found in its fields is found in this text too.
QString SuchtextAusdruck(const QStringList& Felder, const QString& Praefix = {});

} // namespace korv
