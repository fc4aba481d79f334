// The user settings and layouts of the shell's own windows (frame, cockpit, version notes,
// developer window), read and written through the settings store. A database without settings
// table (a new one before the start's schema check made it) has nothing to read and keeps nothing.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QVariant>

#include <optional>

class QToolBar;
class QWidget;

namespace korv {

// Whether the connected database holds no settings table is Programm().Start.DatenbankOhneSchema.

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
