// Upkeep of the search texts (database/sql/Suchtext.h) by the schema upgrade: for every table
// that keeps one, the text table, the trigger that writes a row's text whenever the row is
// inserted, changed or deleted, and the texts of the rows already there.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::data {
class Connection;
}

namespace korv {

// The statements: the text table, the trigger (created or replaced), and filling the text table
// anew from its table.
QString SuchtextTabelleErzeugenSQL(const QString& Tabelle);
QString SuchtextTriggerSQL(const QString& Tabelle);
QStringList SuchtextFuellenSQL(const QString& Tabelle);

// Brings the search text of every table of the dictionary in line with it. A trigger that differs from
// what the dictionary asks for, or is missing (a rebuilt table loses its triggers), is made anew
// and the texts of all rows are written again, in one transaction with it; a text table whose
// columns no longer fit is made anew first. False, with every failure logged, when a table's
// text could not be brought in line. Texts of tables that keep none any more are removed.
bool SuchtexteAngleichen();

// Creates what SuchtexteAngleichen would for one table that has just been made, on the connection
// (tests that make single tables of the dictionary by hand). Database errors reach the caller.
void SuchtextAnlegen(data::Connection& Verbindung, const QString& Tabelle);

} // namespace korv
