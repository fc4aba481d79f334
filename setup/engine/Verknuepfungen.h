// The shortcuts of an installation: "Korvantis.desktop" on the user's desktop and in an
// application menu, both starting the version manager in the program folder.
#pragma once

#include "platform/os/DesktopEntry.h"

#include <QString>

namespace korv::setup {

inline const QString VerknuepfungsDateiName = QStringLiteral("Korvantis.desktop");

// The entry: the version manager of the folder, started in the folder.
os::DesktopEntry KorvantisEintrag(const QString& Zielordner);

// Each: empty on success, else the message for the user.
QString DesktopIconErstellen(const QString& Zielordner);
// The menu of all users only for a shared installation (falling back to the user's own menu when
// this user may not write the common one), else the user's menu.
QString StartmenueEintragErstellen(const QString& Zielordner, bool Gemeinsam);

} // namespace korv::setup
