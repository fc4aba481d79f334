// The sixteen German federal states and their abbreviations, both ways, as the postal-code and
// contact windows store the abbreviation and show the name.
#pragma once

#include <QString>
#include <QStringList>

namespace korv {

// The state names in the order of the state choice lists.
const QStringList& BundeslandNamen();

// The abbreviation of a state name ("Bayern" -> "BY", "Nordrhein-Westfalen" -> "NRW"); the name
// is compared trimmed and without case. Empty when no state has that name.
void BundeslandZuKuerzel(const QString& Name, QString& Kuerzel);
// The state name of an abbreviation, compared the same way; empty when none has it.
void KuerzelZuBundesland(const QString& Kuerzel, QString& Name);

} // namespace korv
