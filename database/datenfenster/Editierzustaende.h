// The edit states of a data window's tables and how a state shows on the table's actions: the
// thirteen button codes, which codes a state applies, and what the captions tell other code about
// a table (unsaved input, search entry). Plain values without widgets; the shell applies the
// result to the real actions, buttons and grids.
#pragma once

#include "core/ShellDienste.h"

#include <QList>
#include <QString>

namespace korv {

// What one button code does to every action of its role.
struct TButtonCode {
    int Code = -1;
    QString Rolle; // a part of the lower-cased action name: "_abbrechen", "_aendern", …
    bool Enabled = false;
    QString Caption;
    QString Hint; // empty where the action gets no hint
};

// The look of one action as far as the edit states are concerned.
struct TActionBild {
    QString Name;
    QString Caption;
    QString Hint;
    bool Enabled = true;
};
using TActionBilder = QList<TActionBild>;

// The thirteen codes, 0 to 12; a code outside gives an entry with Code -1 and no role.
const TButtonCode& ButtonCode(int Code);

// The codes of a table at rest: cancel off, change and delete only when the table's query holds
// rows, new and search on.
QList<int> Ruhecodes(bool HatZeilen);

// The codes a state applies to a list, in order; empty for the states that leave the look as it
// is (AQ_ohneZiel, AQ_Loeschen, AQ_GridClick). A state that the list already shows (search
// entry, "Speichern" on the new or change action) falls back to the codes at rest, so a second
// application ends it.
QList<int> CodesFuerZustand(TActionQuelle Zustand, bool HatZeilen, const TActionBilder& Bilder);

// Applies the codes to the actions: every action whose name contains a code's role word takes
// its caption and enabled flag, and its hint or none. The names of the actions touched by a
// code with the role "_aendern" are collected, for the change buttons.
void CodesAnwenden(const QList<int>& Codes, TActionBilder& Bilder, QStringList* AendernActions = nullptr);

// The state that the other tables of a window take while one table is set to this state:
// everything locked while the table searches, enters or changes a record; else everything allowed.
TActionQuelle ZustandDerAnderenTabellen(TActionQuelle Zustand);

// Whether a table's grid may be used: its list allows new, change and delete, or the grid holds
// no rows.
bool GridBedienbar(const TActionBilder& Bilder, bool GridHatZeilen);

// Readings of a list's captions.
// Some action whose lower-cased name contains the part shows "Speichern".
bool ActionZeigtSpeichern(const TActionBilder& Bilder, const QString& NamensTeil);
// The last search action ("_suchen") shows "Suche starten".
bool SuchmodusAktiv(const TActionBilder& Bilder);
// -1 none of the following; 0 search entry; 1 new record; 2 record being changed (the first
// action that tells, in list order).
int ActionListZustand(const TActionBilder& Bilder);
// The index of the action that shows "Speichern" (the last of the list), -1 when none does.
int OffeneSpeichernAction(const TActionBilder& Bilder);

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
