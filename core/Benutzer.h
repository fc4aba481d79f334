// Who works where: the user by login name and the workstation by computer name, in the one form
// that audit fields, settings, rights and change marks use; developer mode and held keys.
#pragma once

#include <QString>

namespace korv {

// The login name reduced to digits, "-", "_", "/", "\", A-Z, a-z and the six umlauts, cut to
// maxLaenge first when that is above 1; "User_Unbekannt" when nothing is left. Throws
// std::system_error when the system knows no user for this process.
QString WindowsUserName(int maxLaenge);
// The same rule applied to a given login name.
QString BenutzerNameAus(const QString& anmeldeName, int maxLaenge);

// This computer's name (korv::os::computerName: up to the first ".", at most 30 characters), cut
// to maxLaenge when that is above 1; "WS_Unbekannt" when empty. Throws std::system_error when the
// system cannot give it.
QString ArbeitsplatzName(int maxLaenge);
// The same rule applied to a given computer name.
QString ArbeitsplatzNameAus(const QString& computerName, int maxLaenge);

// True when the name is not blank and is not this computer's name (trimmed, without case).
bool AndererArbeitsplatz(const QString& name);

// Developer mode: the environment variable KORVANTIS_ENTWICKLER is "1".
bool EntwicklungsumgebungAktiv();

// Key codes that TasteGedrueckt knows; Qt's Qt::Key_Shift, Qt::Key_Control and Qt::Key_Alt are
// taken as well.
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;

// True while the modifier key is held down; false for any other key.
bool TasteGedrueckt(int taste);

} // namespace korv
