// What every document kind's rules share about its state: a booked document ("GEBUCHT") is final.
#pragma once

#include "core/TextVergleich.h"

#include <QString>

namespace korv {

inline const QString ZustandGebucht = QStringLiteral("GEBUCHT");
inline const QString MeldungGebuchterVorgang =
    QStringLiteral("Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden.");

// "GEBUCHT", trimmed and without case.
inline bool BelegGebucht(const QString& Zustand)
{
    return TextGleich(Zustand, ZustandGebucht);
}

} // namespace korv
