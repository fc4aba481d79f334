// The edit states of a data window's tables and how a state shows on the table's actions: the
// thirteen button codes, the state a list takes when a state is applied to it, and which codes
// show that state. The list's state is a value its window's engine keeps; the captions are
// derived from it and never read back. Plain values without widgets; the shell applies the
// result to the real actions, buttons and grids.
#pragma once

#include "core/ShellDienste.h"
#include "database/datenfenster/Fensterbeschreibung.h"

#include <QList>
#include <QString>

#include <optional>

namespace korv {

// What one button code does to every action of its role.
struct TButtonCode {
    int Code = -1;
    std::optional<TAktionsRolle> Rolle; // none for a code outside the table
    bool Enabled = false;
    QString Caption;
    QString Hint; // empty where the action gets no hint
};

// The look of one action as far as the edit states are concerned, and its role in its table
// (none: the states leave it alone).
struct TActionBild {
    QString Name;
    QString Caption;
    QString Hint;
    bool Enabled = true;
    std::optional<TAktionsRolle> Rolle = std::nullopt;
};
using TActionBilder = QList<TActionBild>;

// The thirteen codes, 0 to 12; a code outside gives an entry with Code -1 and no role.
const TButtonCode& ButtonCode(int Code);

// What a table's action list shows: at rest, search entry ("Suche starten"), a new record or the
// shown record being changed ("Speichern" on the new resp. change actions), or locked while
// another table of the window is searched, entered or changed.
enum class TListenZustand { Ruhe, Suche, Neu, Aendern, Gesperrt };

// The codes of a table at rest: cancel off, change and delete only when the table's query holds
// rows, new and search on.
QList<int> Ruhecodes(bool HatZeilen);

// The state a list takes when the state Zustand is applied to it. A state that the list already
// shows (search entry, new or changed record) ends it, back to rest, so a second application
// ends it; the states that leave the look as it is (AQ_ohneZiel, AQ_Loeschen, AQ_GridClick) keep
// the list's state.
TListenZustand ListenZustandNach(TListenZustand Alt, TActionQuelle Zustand);
// The codes that show the list's state, in order.
QList<int> CodesFuerListenZustand(TListenZustand Zustand, bool HatZeilen);
// The codes applying Zustand to a list in the state Alt applies, in order; empty for the states
// that leave the look as it is.
QList<int> CodesFuerZustand(TActionQuelle Zustand, bool HatZeilen, TListenZustand Alt);

// Applies the codes to the actions: every action of a code's role takes its caption and enabled
// flag, and its hint or none. The names of the change actions touched are collected, for the
// change buttons.
void CodesAnwenden(const QList<int>& Codes, TActionBilder& Bilder, QStringList* AendernActions = nullptr);

// The state that the other tables of a window take while one table is set to this state:
// everything locked while the table searches, enters or changes a record; else everything allowed.
TActionQuelle ZustandDerAnderenTabellen(TActionQuelle Zustand);

// Whether a table's grid may be used: its list allows new, change and delete, or the grid holds
// no rows.
bool GridBedienbar(const TActionBilder& Bilder, bool GridHatZeilen);

// Readings of a list's state, for the actions of the given roles.
// The role of the actions that show "Speichern" in the state (new for a new record, change for a
// change); none in the other states.
std::optional<TAktionsRolle> SpeichernRolle(TListenZustand Zustand);
// Whether an action of that role shows "Speichern" in the state.
bool ZeigtSpeichern(TListenZustand Zustand, std::optional<TAktionsRolle> Rolle);
// -1 at rest or locked; 0 search entry; 1 new record; 2 record being changed. A state shows only
// on a list with an action of its role (search, new resp. change); without one the list counts as
// at rest.
int ListenZustandZahl(TListenZustand Zustand, const QList<TAktionsRolle>& Rollen);

// The word by which the actions of a state are run, empty for the states without one.
QString ActionWort(TActionQuelle Zustand);
// "AQ_ohneZiel" … "AQ_allesVerboten"; empty for other values.
void ActionQuelleAlsText(TActionQuelle Zustand, QString& Text);
QString ActionQuelleAlsText(TActionQuelle Zustand);

// Captions of the fixed actions switched by a window after its own loading: by exact name, the
// change and new actions get the value, the delete actions its opposite, search and the emptying
// actions are switched on.
void FesteActionsSchalten(TActionBilder& Bilder, bool Wert);

} // namespace korv
