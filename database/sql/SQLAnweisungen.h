// Named statements of the SQL layer that the builders cannot express: emptying a whole table and
// the database sequences that hand out running numbers. Names come from the data dictionary or
// from fixed texts of the program; values are rendered as literals.
#pragma once

#include <QString>

namespace korv {

// Deletes every row of the table.
QString SQL_TabelleLeeren(const QString& Tabelle);

// The number of sequences of that name (0 or 1), in a column "Anzahl".
QString SQL_SequenzZaehlen(const QString& Name);
// Creates the sequence; the first value drawn follows Start.
QString SQL_SequenzAnlegen(const QString& Name, qint64 Start);
// Draws the next value of the sequence.
QString SQL_SequenzWeiterzaehlen(const QString& Name);

// The register of the running numbers of own document numbers: one row per kind, year and number
// taken, its primary key the guard that lets no number be taken twice. Made on first use.
QString SQL_BelegnummernTabelleZaehlen();
QString SQL_BelegnummernTabelleAnlegen();
// The highest number taken of a kind and year (parameters: kind, year); Null when none.
QString SQL_BelegnummerHoechste();
// Takes a number (parameters: kind, year, number).
QString SQL_BelegnummerBelegen();

} // namespace korv
