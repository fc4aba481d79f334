// Window, grid and tool-bar layouts kept per user and workstation among the user settings
// (CONFIGUSER): where a window stood, the columns and sort orders of its data grids, the column
// widths of string grids and the main frame's tool bar.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QVariant>

#include <functional>

class QTableView;
class QTableWidget;
class QToolBar;
class QWidget;

namespace korv {

// One user setting of the current user and workstation: read (true when the row exists; the
// column of the type) and written (the row made when missing). Unset: SQL_Lesen_UserConfig and
// SQL_update_UserConfig of the settings store.
struct UserConfigZugriff {
    std::function<bool(const QString& Key, QVariant& Wert, Tdatentyp Typ)> Lesen;
    std::function<bool(const QString& Key, const QVariant& Wert, Tdatentyp Typ)> Schreiben;
};
inline UserConfigZugriff LayoutUserConfig;
bool LayoutWertLesen(const QString& Key, QVariant& Wert, Tdatentyp Typ);
bool LayoutWertSchreiben(const QString& Key, const QVariant& Wert, Tdatentyp Typ);

// The grid's row-change check, hooked to its query by ReadUserConfig_DBGrid; the data grid of
// the shell installs it.
inline std::function<void(QTableView* Grid)> DBGridZeilenwechselEinhaengen;

// Rows fetched at a time when "User_AnzahlDSproAbruf" is missing, and its bounds.
inline constexpr int StandardAnzahlDSproAbruf = 60;

// Stores the window's position, size and state (and a report preview's zoom) under its name, or
// FormName when given, plus the optional text and integer values under W + KeyS / W + KeyI.
void WriteUserConfig(QWidget* Form, const QString& KeyS, const QString& WertS, const QString& KeyI,
                     int WertI, const QString& FormName = {});
// Restores them and applies the hint settings; the answer of HinweisEinstellungenAnwenden.
bool ReadUserConfig(QWidget* Form, const QString& FormName = {});

// Column order, widths and visibility (key "G_" + grid name, or "G_Suche_" + SuchName) and the
// standard sort order of the grid's query ("Sort_", "Sort_Desc_", "SortStandard_" + its name).
void WriteUserConfig_DBGrid(QTableView* Grid, const QString& SuchName = {});
void ReadUserConfig_DBGrid(QTableView* Grid, const QString& SuchName = {});

// Column widths of a string grid ("SG_" + its name).
void WriteUserConfig_StringGrid(QTableWidget* Grid);
void ReadUserConfig_StringGrid(QTableWidget* Grid);

// The main frame's tool bar ("T_" + the frame's name): one item per button, tag and left edge.
// A button's tag is the "tag" property of its action on the bar: the picture number of a program
// function, below 1 a spacer. Reading adds, as plain actions captioned with their topic, the
// buttons that the bar does not hold yet.
void WriteUserConfig_ToolBar(QToolBar* ToolBar, QWidget* Rahmen);
void ReadUserConfig_ToolBar(QToolBar* ToolBar, QWidget* Rahmen);

// A stored layout text cut to what the column holds: longer than 800 characters, its first 799.
QString LayoutTextKuerzen(const QString& Wert);

} // namespace korv
