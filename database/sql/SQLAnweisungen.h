// Named statements of the SQL layer that the builders cannot express: emptying a whole table and
// the database sequences that hand out running numbers. Names come from the data dictionary or
// from fixed texts of the program; values are rendered as literals.
#pragma once

#include <QString>
#include <QStringList>

namespace korv {

// The change mark of a window written whole in one statement, inserted when the window has none
// yet (parameters: window, workstation, moment).
QString SQL_AenderungsmarkeSchreiben();

// A new row of the table with the fields as parameters, in their order.
QString SQL_ZeileEinfuegen(const QString& Tabelle, const QStringList& Felder);

// Deletes every row of the table.
QString SQL_TabelleLeeren(const QString& Tabelle);

// The register of the running numbers of own document numbers: one row per kind, year and number
// taken, its primary key the guard that lets no number be taken twice. Made on first use.
QString SQL_BelegnummernTabelleAnlegen();
// Its descending index, through which the highest number taken is read as one row.
QString SQL_BelegnummernIndexAnlegen();
// The highest number taken of a kind and year (parameters: kind, year); Null when none.
QString SQL_BelegnummerHoechste();
// Takes a number (parameters: kind, year, number).
QString SQL_BelegnummerBelegen();

// Which of the tables and indexes exist: rows of a kind ("T" table, "I" index) and the name as
// the engine keeps it (capitals, blank-padded).
QString SQL_TabellenUndIndizesVorhanden(const QStringList& Tabellen, const QStringList& Indizes);

// The year and running number an own document number carries, as one number Jahr * 10^10 + Nr:
// "2026-17" and "2026-17 / AU-4711" carry 20260000000017; a text that does not start with four
// digits, "-" and a running number of at most nine digits carries Null.
QString SQL_EigeneNrJahrUndNummer(const QString& Feld);
// The descending index of the table over that expression, and its name.
QString EigeneNrIndexName(const QString& Tabelle);
QString SQL_EigeneNrIndexAnlegen(const QString& Tabelle, const QString& Feld);
// The highest such number of the table below a bound (the parameter); no row when there is none.
// Read through the index as one row.
QString SQL_EigeneNrHoechste(const QString& Tabelle, const QString& Feld);

} // namespace korv
