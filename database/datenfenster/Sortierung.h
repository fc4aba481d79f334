// Sorting a data grid by a click on a column title: which field the column sorts by, and how the
// click changes the query's current sort order "Aktuell" (at most four keys, each ascending or
// descending).
#pragma once

#include <QString>
#include <QStringList>

namespace korv::data {
class Dataset;
}

namespace korv {

// The most keys a sort order keeps.
inline constexpr int SortierFelderMax = 4;

// The field a column sorts by: a column whose field name ends in "_text" sorts by its numeric
// twin, the field with "_Zahl" in place of "_text" or else the field without "_text", when the
// query has it; every other column by its own field.
QString SortierFeldZuSpalte(const data::Dataset& FDQ, const QString& Feldname);

// The click rule on the two lists (names compared without case): the field goes first; a field
// that was sorted ascending turns descending, a descending or unsorted one ascending. Keys beyond
// the fourth fall away, with their descending mark.
void NeueErsteSortierspalte(QStringList& Felder, QStringList& Absteigend, const QString& Feld);

// Applies the click rule to the query's order "Aktuell" and makes it the active order. An active
// order of another name is copied into "Aktuell" (so "Standard" stays as it is); without an active
// order "Aktuell" starts empty. A query whose current row is being edited keeps its order (sorting
// would store the unfinished row): false then.
bool NeueErsteSortierspalte(data::Dataset& FDQ, const QString& Feld);

} // namespace korv
