// The shared keys of every data window as a decision over plain values: the key, where the focus
// is and what the head table is doing give what the window does with the key and whether the
// focused control still gets it; and, for Enter, Esc and Del, which action list a key acts on.
#pragma once

#include "core/ShellDienste.h"
#include "database/datenfenster/Fensterbeschreibung.h"

#include <QList>

#include <optional>

namespace korv {

// The keys the data windows share; every other key is Sonstige.
enum class TTaste { Sonstige, F2, H, N, I, F11, F12, BildAuf, BildAb, Hoch, Runter, Enter, Esc, Entf };

// The situation in which a key arrives.
struct TTastenLage {
    TTaste Taste = TTaste::Sonstige;
    bool Strg = false;
    bool Entwicklungsumgebung = false;
    // The edit state of the window's head table.
    TActionQuelle AQ = AQ_ohneZiel;
    // The focused control: none, a grid (with or without rows), a memo, a quick-search field,
    // a buttoned edit, or any other control.
    bool FokusVorhanden = false;
    bool FokusGrid = false;
    bool FokusGridHatZeilen = false;
    bool FokusMemo = false;
    bool FokusSchnellsuche = false;
    bool FokusButtonedEdit = false;
    // The focused edit or combo box is enabled, writable and has selected text.
    bool MarkierterText = false;
    // Some grid of the window is disabled (a table of the window is being edited).
    bool GridGesperrt = false;
    // The window has an action list with a search action.
    bool SuchlisteVorhanden = false;
    // The part of the window that has the focus has an action list.
    bool FokussierteListeVorhanden = false;
};

enum class TTastenAktion {
    Keine,
    FeldlaengenVergleichen,
    EntwicklerInfo,
    NeuInFokussierterListe,
    Bild,
    // The memo takes the line break itself.
    Zeilenumbruch,
    SeiteHoch,
    SeiteRunter,
    // Ctrl+PgUp / Ctrl+PgDown: the previous or next tab of the window's pages.
    RegisterZurueck,
    RegisterVor,
    AendernImGrid,
    Suchen,
    LoeschenInFokussierterListe,
    // The list that ALzuTaste finds, in the state of its role.
    ListeZurTaste,
};

struct TTastenPlan {
    TTastenAktion Aktion = TTastenAktion::Keine;
    // The key is consumed: the focused control does not get it.
    bool Verbraucht = false;
    // The focused edit gives up the focus first, so that its value is taken over.
    bool FokusAbgeben = false;
};

TTastenPlan TastenPlan(const TTastenLage& Lage);

// One action list as ALzuTaste sees it.
struct TListenLage {
    bool GridFokussiert = false;
    bool GridHatZeilen = false;
    bool HatSchnellsuche = false;
    bool HatSuchAction = false;
    // The list's quick-search field has the focus and a text that is not blank.
    bool SchnellsucheMitText = false;
    bool SuchmodusAktiv = false;
    // The list's last new-record resp. change action is captioned "Speichern".
    bool NeuZeigtSpeichern = false;
    bool AendernZeigtSpeichern = false;
    // The roles of the list's enabled actions.
    QList<TAktionsRolle> AktiveRollen;
};

// One step of ALzuTaste: sets the role the key asks for (it keeps its last value from one list to
// the next) and tells whether this list is the answer.
bool ListePasstZurTaste(TTaste Taste, const TListenLage& Liste, std::optional<TAktionsRolle>& Rolle);
// The state that runs the actions of a role: search AQ_Suchen, new AQ_Neu, change AQ_Aendern,
// cancel AQ_Abbrechen, delete AQ_Loeschen; no role AQ_ohneZiel.
TActionQuelle ZustandZuRolle(std::optional<TAktionsRolle> Rolle);

} // namespace korv
