// The global settings table read as it stands, in this program's layout or in an earlier one that
// the schema upgrade converts: what the start needs before the upgrade (the stored version, the
// shop's name) must be readable from a database that the upgrade has not converted yet.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace korv {

// The text of one global setting (the row of CONFIGALL with that key and, unless Bereich is
// empty, that area), its columns found under their current or their earlier names. Nothing when the table, one of those columns or the
// row is missing; an empty text when the value is NULL. A database error (a damaged table) reaches
// the caller: it never reads as a missing setting.
std::optional<QString> GlobalerTextJedenAufbaus(const QString& Bereich, const QString& Key);

// Writes one global setting into CONFIGALL when the table is still in an earlier layout (the copy
// made before the upgrade records itself there, and the upgrade carries the row over): the value
// into the column that holds the field Feld ("CA_Wert_S", "CA_Wert_I", ...) under its earlier
// name, the row added when there is none. False, nothing written, when the table is in this
// program's layout or lacks one of the columns; a database error reaches the caller.
bool GlobalenWertSchreibenFruehererAufbau(const QString& Bereich, const QString& Key, const QString& Feld,
                                          const QVariant& Wert);

} // namespace korv
