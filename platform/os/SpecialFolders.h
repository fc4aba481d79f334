// The user's and the system's well-known folders (desktop, documents, application menus), taken
// from the XDG base directories.
#pragma once

#include <QString>

namespace korv::os {

enum class SpecialFolder {
    Desktop,
    Documents,
    UserApplications, // the user's application menu, ~/.local/share/applications
    SystemApplications, // the system-wide application menu, /usr/share/applications
    UserData, // ~/.local/share
    SystemData, // shared data of all users
    Autostart, // ~/.config/autostart
    Programs, // where programs are installed for all users
    Home,
    Temp,
    UserState, // what the user's programs keep between runs (logs), ~/.local/state
};

// The folder's path without trailing "/"; it need not exist.
QString specialFolderPath(SpecialFolder folder);

} // namespace korv::os
