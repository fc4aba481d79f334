// The shell's user settings and layouts through the settings store.
#include "shell/ShellEinstellungen.h"
#include "core/Programm.h"

#include "database/settings/Einstellungen.h"
#include "controls/fenster/Layouts.h"

namespace korv {

// Every function here first checks Start.DatenbankOhneSchema and leaves the settings store alone
// while it is true. The start-up sets that flag when it looks for the settings table, and looks
// again after an upgrade.
std::optional<QVariant> ShellUserConfigLesen(const QString& Key, Tdatentyp Typ)
{
    QVariant wert;
    // The flag comes first, so the short-circuit keeps the read from running against a missing
    // table.
    if (Programm().Start.DatenbankOhneSchema || !SQL_Lesen_UserConfig(Key, wert, Typ))
        return std::nullopt;
    return wert;
}

// Without the table the value is dropped silently; the caller gets no sign of it.
void ShellUserConfigSchreiben(const QString& Key, const QVariant& Wert, Tdatentyp Typ)
{
    if (!Programm().Start.DatenbankOhneSchema)
        SQL_update_UserConfig(Key, Wert, Typ);
}

void ShellFensterLayoutLesen(QWidget* Fenster)
{
    if (!Programm().Start.DatenbankOhneSchema)
        ReadUserConfig(Fenster);
}

void ShellFensterLayoutSchreiben(QWidget* Fenster)
{
    if (!Programm().Start.DatenbankOhneSchema)
        WriteUserConfig(Fenster, QString(), QString(), QString(), 0);
}

void ShellToolBarLesen(QToolBar* Leiste, QWidget* Rahmen)
{
    if (!Programm().Start.DatenbankOhneSchema)
        ReadUserConfig_ToolBar(Leiste, Rahmen);
}

void ShellToolBarSchreiben(QToolBar* Leiste, QWidget* Rahmen)
{
    if (!Programm().Start.DatenbankOhneSchema)
        WriteUserConfig_ToolBar(Leiste, Rahmen);
}

} // namespace korv
