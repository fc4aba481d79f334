// How identifiers and values become SQL text. Every value that enters a statement the program
// composes is rendered here, so that no input can change what a statement does.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QStringList>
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
// The identifiers as a column list: each through SQLBezeichner, separated by ", ".
QString SQLBezeichnerListe(const QStringList& Bezeichner);

// The name of an object the program derives from a dictionary name (an index, a search-text
// table, a trigger): Praefix + Name, cut to the database's 31 characters with a short hash of
// the whole name in place of the rest, so that two long names stay apart.
QString AbgeleiteterName(const QString& Praefix, const QString& Name);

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
// converts to the column's type. With "like" or "not like" the value is a pattern whose "%" and
// "_" stand for themselves: they are escaped, and the literal is then followed by its ESCAPE
// clause (SQLLikeEscape).
QString SQLWertText(const QString& Feld, const QVariant& Wert, const QString& Operator);

// A text in a LIKE pattern that matches only itself: "%", "_" and the escape character "\" get
// the escape character in front. Maskiert tells whether anything was escaped.
QString LikeMaskieren(const QString& Text, bool* Maskiert = nullptr);
// The clause that follows a pattern made with LikeMaskieren: " ESCAPE '\'".
QString SQLLikeEscape();

// The one case fold of every case-free comparison, applied by the database to both sides: the
// column and the value (a literal or a marker) each go through it, so that both follow the same
// case table. A value folded beforehand by Qt meets a column folded by the database, and the two
// disagree ("ß" becomes "SS" in Qt and stays "ß" in the database, so "Straße" is never found).
// A folded copy of a text kept in the database must be made with this expression as well.
QString SQLFallfrei(const QString& Ausdruck);

// Writes the values of one statement: as literals into its text, or, with a parameter list, as
// markers whose values go into the list in the order of the text. A marker is typed as a text of
// the value's length, so that the database converts it exactly as it converts a literal, and a
// long value is never cut to the length of the column it is compared with.
class SQLWertSchreiber {
public:
    explicit SQLWertSchreiber(QVariantList* Parameter = nullptr) : Parameter_(Parameter) {}
    bool Bindet() const { return Parameter_ != nullptr; }
    // The value for a field compared with the operator, by the rules of SQLWertText.
    QString Wert(const QString& Feld, const QVariant& Wert, const QString& Operator);
    // A text as it stands.
    QString Text(const QString& Text);
    // A whole number (keys, day numbers).
    QString Zahl(qint64 Zahl);
    // A pattern that matches the text as itself, with "%" on both sides when Teil is set,
    // followed by its ESCAPE clause where one is needed.
    QString Muster(const QString& Text, bool Teil);
    // The same pattern folded with SQLFallfrei, to be compared with a folded column.
    QString FallfreiMuster(const QString& Text, bool Teil);
    // A text folded with SQLFallfrei, for a case-free equality.
    QString FallfreiText(const QString& Text);

private:
    QString MusterWert(const QString& Text, bool Teil, bool& Maskiert);
    QString Marke(const QString& Text);
    QVariantList* Parameter_;
};

// n markers "?" separated by ", ", for a list of bound values.
QString SQLMarken(int Anzahl);

// Whether the database's character set (WIN1250) can hold every character of the text; a text
// that it cannot hold can neither be stored nor found.
bool ImDatenbankZeichensatz(const QString& Text);

// The same items, one literal each.
QStringList SQLWertLiterale(const QString& Feld, const QVariant& Wert);

// What the statements take from outside the database: the moment and the user written into
// stamps and audit fields. Tests fix them; unset, the clock and the login name answer.
struct TSQLUmgebung {
    std::function<double()> Jetzt;
    std::function<QString()> Benutzer;
};
inline TSQLUmgebung SQLUmgebung;

// The current moment as a day number (day 0 = 1899-12-30).
double SQLJetzt();

// The user name written into the audit fields (WindowsUserName).
QString SQLBenutzername();

// Messages of the SQL layer to the user (failed checks of a builder, failed statements), through
// the dialog service.
void SQLMeldungZeigen(const QString& Text);

} // namespace korv
