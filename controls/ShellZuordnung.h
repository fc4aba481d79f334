// Pairing of a window's grids, queries and action lists by the part of their names from the last
// "_" on ("DBG_Kontakte", "FDQ_Kontakte", "AL_Kontakte"), and the edit state of a list as its
// window's engine keeps it.
//
// How windows are found out: a data grid is a QTableView that is not a QTableWidget (string grids
// are QTableWidgets); a query is a QObject whose class inherits AbfrageKlasse; an action list is
// a korv::ui::ActionList whose QAction children are its actions. All are looked up among the
// window's components by objectName, in the order of QObject::findChildren (creation order,
// depth first), passing over the inner widgets of composite controls (FensterKomponenten).
#pragma once

#include "core/ShellDienste.h"
#include "database/datenfenster/Editierzustaende.h"

#include <QList>
#include <QString>

#include <optional>

class QAction;
class QLineEdit;
class QObject;
class QTableView;
class QWidget;

namespace korv::ui {
class ActionList;
}

namespace korv {

// Class name by which queries are recognised (Qt meta-object name, namespace included).
inline const char* AbfrageKlasse = "korv::data::Dataset";

// The part of a name from its last "_" on, lower-cased ("DBG_Kontakte" → "_kontakte"); the whole
// lower-cased name when it has no "_".
QString NamensTeil(const QString& Name);

QList<QTableView*> GridsDesFensters(const QObject* Fenster);
QList<QObject*> AbfragenDesFensters(const QObject* Fenster);
QList<ui::ActionList*> ActionListsDesFensters(const QObject* Fenster);

// The table of a grid: its name after the last "_", in capitals. A table the data dictionary does
// not know is reported as a program error; the name is handed back in every case.
QString TabelleZuDBG(const QObject* Grid);
// The same for any component ("AL_Dialog" → "DIALOG").
void TabelleZuKomponente(const QObject* Komponente, QString& Tabelle);

// The grid whose name part equals the component's; nullptr and, with the flag,
// "Kein DBG zu <name> gefunden!".
QTableView* DBGzuKomponente(const QObject* Fenster, const QObject* Komponente, bool MitMeldung);
// The grid named "…_" + table; nullptr and, with the flag, "Kein DBG zu _<table> gefunden!".
QTableView* DBGzuTabelle(const QObject* Fenster, const QString& Tabelle, bool MitMeldung);
// The grid paired with a query; without a query the window's first grid.
QTableView* DBGzuFDQ(const QObject* Fenster, const QObject* Abfrage);
// The query paired with a component; without a component the window's first query.
QObject* FDQzuKomponente(const QObject* Fenster, const QObject* Komponente);
// The action list named "…_" + table (no message).
ui::ActionList* ALzuTabelle(const QObject* Fenster, const QString& Tabelle);
// The action list paired with a grid (no message).
ui::ActionList* ALzuDBG(const QObject* Fenster, const QObject* Grid);
// The quick-search edit of a table: in a data window the one its engine names for the table
// (none when it names none); in any other window the one the naming convention gives
// (SchnellsucheNachNamen).
QLineEdit* SchnellsuchEdit(const QObject* Fenster, const QString& Tabelle);
QLineEdit* SchnellsuchEditZuAL(const QObject* Fenster, const ui::ActionList* AL);
// The quick-search edit by the old naming convention: "Eschnellsuche" when the window has one (it
// serves every table), else "E_Schnellsuche_" + table; nullptr when none. Asked once as a table
// is registered by hand.
QLineEdit* SchnellsucheNachNamen(const QObject* Fenster, const QString& Tabelle);

// The role of an action in the table of its list: the one the window's engine keeps since the
// table was registered; for a list that is no table's of a data window, the one stated where the
// list was built (AktionsRolleFestlegen). An action whose role nobody stated has none, whatever
// its name says.
std::optional<TAktionsRolle> AktionsRolle(const QAction* Action);
// States the role of an action of a list that a window builds itself, outside a data window's
// engine; read by AktionsRolle and by the routines that apply a state to the list.
void AktionsRolleFestlegen(QAction* Action, TAktionsRolle Rolle);
std::optional<TAktionsRolle> FestgelegteAktionsRolle(const QAction* Action);
// The list's last action of that role; nullptr when it has none.
QAction* ActionMitRolle(const ui::ActionList* AL, TAktionsRolle Rolle);
// The last action list holding a search action.
ui::ActionList* ALmitSuchAction(const QObject* Fenster);

// The state the list shows, kept by the engine of its window (KernDesFensters); at rest for a
// list of a window without one.
TListenZustand ListenZustandVon(const ui::ActionList* AL);
// Keeps the list's new state in its window's engine; nothing without one. Only the shared state
// routines call it, together with the captions they derive from it.
void ListenZustandMerken(const ui::ActionList* AL, TListenZustand Zustand);
// Whether the action shows "Speichern" by the state of its list (the list is its parent).
bool ActionZeigtSpeichern(const QAction* Action);
// The action of the list that waits for "Speichern": the last one that shows it; nullptr when
// none does.
QAction* OffeneSpeichernAction(const ui::ActionList* AL);

// -1 no list or idle; 0 search entry ("Suche starten"); 1 new record; 2 record being changed.
int ActionListZustand(const ui::ActionList* AL);
// Runs (triggers) every enabled action of the role that the state runs; true when the list has
// at least one action of that role.
bool ActionAusfuehren(ui::ActionList* AL, TActionQuelle Quelle);
// True when an action of the window shows "Speichern" (a new or changed record not yet saved);
// the user is then pointed to its button through the shell (with the flag, with the message).
bool VorgangNochOffen(QWidget* Fenster, bool MitMeldung);

} // namespace korv
