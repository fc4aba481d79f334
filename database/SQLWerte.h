// How identifiers and values become SQL text. Every value that enters a statement the program
// composes is rendered here, so that no input can change what a statement does.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace korv {

// A value that is SQL NULL (as opposed to an unassigned value, an invalid QVariant).
QVariant SQLNull();
bool IstSQLNull(const QVariant& Wert);

// Identifier in double quotes: a quote is added at the start and at the end where missing.
// Also used for captions in messages; SQL identifiers go through SQLBezeichner.
QString BezeichnerQuoten(const QString& Bezeichner);

// The identifier as written into a statement: in double quotes, a double quote inside doubled.
// An identifier that already stands in double quotes is taken as its inner text.
QString SQLBezeichner(const QString& Bezeichner);

// A table name as written into a statement: a plain name (letters, digits, "_", "$") unquoted as
// the dictionary spells it, anything else as a quoted identifier.
QString SQLTabelle(const QString& Tabelle);

// The SQL literal of a text: always in single quotes, every apostrophe inside doubled, so that
// O'Neill is stored and found as O'Neill. The empty text gives ''.
QString WertQuoten(const QString& Wert);

// "KONTAKTE.KT_Name" -> "KT_Name"; the whole text when it holds no ".".
QString FeldOhneTabellenpraefix(const QString& Feld);

// The text of a value in its fixed SQL form, before quoting: Booleans true/false, numbers with
// "." as decimal separator, date-times as day numbers; Null and unassigned give the empty text.
QString SQLWertRoh(Tdatentyp Datentyp, const QVariant& Wert);

// The quoted literal of a value for a field: its form follows the field's data type; with the
// operator "like" the text is wrapped in "%". Every literal is a quoted string that the database
// converts to the column's type.
QString SQLWertText(const QString& Feld, const QVariant& Wert, const QString& Operator);

// The items of an IN list, each as a literal, separated by ",". A list value (QStringList,
// QVariantList) gives one item per element; a text is read as a list of items separated by ","
// where an item may stand in single quotes (with '' for an apostrophe), as FeldwerteVerketten
// writes it. Nothing of the text reaches the statement but through a literal.
QString SQLWertListe(const QString& Feld, const QVariant& Wert);

// The current moment as a day number (day 0 = 1899-12-30). Tests may set SQLJetztHook.
double SQLJetzt();
inline std::function<double()> SQLJetztHook;

// The user name written into the audit fields (WindowsUserName). Tests may set SQLBenutzerHook.
QString SQLBenutzername();
inline std::function<QString()> SQLBenutzerHook;

// Messages of the SQL layer to the user (failed checks of a builder, failed statements), through
// the dialog service.
void SQLMeldungZeigen(const QString& Text);

} // namespace korv
