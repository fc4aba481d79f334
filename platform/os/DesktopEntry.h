// Shortcuts of the desktop: freedesktop .desktop entries, put on the user's desktop and into an
// application menu by the desktop's own helpers (xdg-desktop-icon, xdg-desktop-menu).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korv::os {

// An entry that starts a program.
struct DesktopEntry {
    QString name;
    QString comment;
    QString program;        // absolute path of the program started
    QStringList arguments;  // passed as given, no field codes
    QString workingFolder;  // the folder it starts in ("Path")
    QStringList categories; // menu categories ("Office")
};

// The text of the .desktop file.
QString desktopEntryText(const DesktopEntry& entry);

// One argument of an "Exec" line, quoted where the format asks for it.
QString quoteExecArgument(const QString& argument);

// A value of type string with the format's escapes (backslash, newline, tab, return).
QString escapeDesktopString(const QString& value);

// The text of a string value (escapes undone); nothing when an escape is not one of the format's.
std::optional<QString> unescapeDesktopString(const QString& value);

// The program and arguments that an "Exec" value stands for (quoting and escapes undone); empty
// when the value is not well formed.
QStringList parseExecValue(const QString& value);

enum class MenuScope {
    User,     // the user's own application menu
    AllUsers, // the menu of every user of this computer
};

// Writes the entry as <fileName> (ending ".desktop") and hands it to xdg-desktop-icon (the
// user's desktop) or xdg-desktop-menu (the menu of the scope). Empty on success, else the
// reason the helper gave.
QString installDesktopIcon(const DesktopEntry& entry, const QString& fileName);
QString installMenuEntry(const DesktopEntry& entry, const QString& fileName, MenuScope scope);

} // namespace korv::os
