// The user settings and layouts of the shell's own windows (frame, cockpit, version notes,
// developer window), read and written through the settings store. A new database has no settings
// table until the first display made its schema: until then nothing is read and nothing is kept.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QVariant>

#include <optional>

class QToolBar;
class QWidget;

namespace korv {

// Whether the connected database held no settings table is Programm().Start.DatenbankOhneSchema:
// reading settings and rights then waits for the first display's schema check.

// One user setting of this user and workstation, in the column of its type: nothing when it is
// missing.
std::optional<QVariant> ShellUserConfigLesen(const QString& Key, Tdatentyp Typ);
void ShellUserConfigSchreiben(const QString& Key, const QVariant& Wert, Tdatentyp Typ);

// A window's position and size, and the frame's tool bar.
void ShellFensterLayoutLesen(QWidget* Fenster);
void ShellFensterLayoutSchreiben(QWidget* Fenster);
void ShellToolBarLesen(QToolBar* Leiste, QWidget* Rahmen);
void ShellToolBarSchreiben(QToolBar* Leiste, QWidget* Rahmen);

} // namespace korv
