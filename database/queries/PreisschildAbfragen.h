// What the label-design window reads besides its record: the fixed texts and pictures to choose
// from, the key of the one chosen, whether a design name is taken.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// The values of the area, name and version fields of every row of their table, sorted by area and
// name; a list of the three texts a row. A database error reaches the caller.
QList<QStringList> AuswahlWerteLesen(const QString& Bereich, const QString& Bezeichnung, const QString& Version);
// The key (field Key) of the row with the area and name values and, when given, the version (all
// bound); nothing when there is none. A database error reaches the caller.
std::optional<int> AuswahlSchluesselLesen(const QString& Key, const QString& Bereich, const QString& Bezeichnung,
                                          const QString& Version, const QString& BereichWert,
                                          const QString& BezeichnungWert, std::optional<int> VersionWert);
// Whether a label design other than the one with the key Ausser holds the name (bound).
bool PreisschildNameVorhanden(const QString& Name, std::optional<int> Ausser);

} // namespace korv
