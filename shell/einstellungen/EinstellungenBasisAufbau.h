// Builds the pages of the global settings window from its map (EinstellungenBasisSeiten): tab
// sheets, page controls, group boxes and controls, each under its component name.
#pragma once

class QTabWidget;

namespace korv {

// Fills the main page control with every tab sheet of the map and everything on it. Controls
// without a binding of the area "Basis" get the tag 1, so that reading the settings passes them
// by; check lists that hold several checked items get the tag 2.
void EinstellungsSeitenAufbauen(QTabWidget* Haupt);

} // namespace korv
