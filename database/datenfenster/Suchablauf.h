// Which search the search action of a data window runs, decided from the table's edit state and
// the text in the window's quick-search field, and the state the table is in afterwards.
#pragma once

#include "core/ShellDienste.h"

#include <QString>

namespace korv {

enum class TSuchArt {
    // Text in the quick-search field: the table's text fields are searched for it at once.
    Schnellsuche,
    // The second press while criteria are entered: the rows matching the typed values.
    Kriteriensuche,
    // Otherwise: the controls are emptied for criteria ("Suche starten").
    KriterienEingabe,
};

// Quick-search text counts only when it holds more than blanks; it wins over criteria entry.
TSuchArt SuchArtErmitteln(TActionQuelle AQ, const QString& Schnellsuchtext);

// The table's edit state after a search of that kind that ran (a failed search keeps the state
// it had, so the typed criteria stay for correction).
TActionQuelle ZustandNachSuche(TSuchArt Art);

} // namespace korv
