// The import of a workshop catalogue's file of the previous program generation, as the
// catalogue windows (rims, hubs, crank sets) run it from their menus.
#pragma once

#include "masterdata/FahrradImport.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace korv {

// The user chooses the file (Titel and Filter of the file dialog); Eintragen enters its rows and
// puts a fault into the result's Fehler, or gives up with nullopt after telling why. A fault of
// reading or entering is told with the file's name; then nothing was entered. The result when
// Eintragen ran to its end (it may have been cancelled by the user); nullopt when no file was
// chosen, a fault was told or Eintragen gave up.
std::optional<TImportErgebnis>
KatalogdateiImportieren(const QString& Titel, const QString& Filter,
                        const std::function<std::optional<TImportErgebnis>(const QByteArray& Bytes)>& Eintragen);

} // namespace korv
