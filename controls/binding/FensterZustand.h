// The state of a data window found from any of its widgets: the state its engine object keeps,
// or one made for a window without an engine.
#pragma once

#include "database/datenfenster/DatenfensterZustand.h"

class QWidget;

namespace korv {

// The state of the window that holds the widget (the window itself or any of its controls);
// nullptr when that window has none.
TDatenfensterZustand* DatenfensterZustandVon(const QWidget* w);
// The window's state, made on first use; it lives as long as the window. nullptr without a window.
TDatenfensterZustand* DatenfensterZustandAnlegen(QWidget* w);
// Makes the state kept by the window's engine object the window's state (nullptr forgets it);
// the engine object owns it and must outlive the assignment.
void DatenfensterZustandZuordnen(QWidget* Fenster, TDatenfensterZustand* Zustand);

} // namespace korv
