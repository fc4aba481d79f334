// The map of the global settings window: its tab sheets and page controls, its group boxes with
// their captions, and every control by name, kind, place and label. To move a control, move its
// row; the window is built from these tables (EinstellungenBasisAufbau).
#pragma once

#include <span>

namespace korv {

// The kind of control a row stands for.
enum class TEinstellungsElementArt {
    Edit,         // one-line edit
    EditNurLesen, // one-line edit the user cannot type into (a list's default value)
    Check,        // check box, the label its text
    Auswahl,      // combo box to pick from its items
    AuswahlText,  // combo box whose text may be typed
    Liste,        // list box
    CheckListe,   // list with check marks
    Grid,         // string grid
    Knopf,        // push button, the label its caption
    Bild,         // picture
    Beschriftung, // label filled by the window
};

// A tab sheet or a group box: a captioned container of controls.
struct TEinstellungsBehaelter {
    const char16_t* Name;
    const char16_t* Caption;
    // A tab sheet: the page control that holds it. A group box: the tab sheet or group box.
    const char16_t* Eltern;
};

struct TEinstellungsSeitenControl {
    const char16_t* Name;
    const char16_t* Seite; // the tab sheet it lies on
};

struct TEinstellungsElement {
    const char16_t* Name;
    TEinstellungsElementArt Art;
    const char16_t* Eltern; // a group box or a tab sheet
    const char16_t* Beschriftung;
};

// The design items of a list box or combo box, separated by "|".
struct TEinstellungsEintraege {
    const char16_t* Name;
    const char16_t* Eintraege;
};

std::span<const TEinstellungsBehaelter> EinstellungsSeiten();
std::span<const TEinstellungsSeitenControl> EinstellungsSeitenControls();
std::span<const TEinstellungsBehaelter> EinstellungsGruppen();
std::span<const TEinstellungsElement> EinstellungsElemente();
std::span<const TEinstellungsEintraege> EinstellungsEntwurfsEintraege();

} // namespace korv
