// Pairs of edits side by side on a panel, laid out again at every resize of the panel, as a
// window declares them (TEditPaareBeschreibung): the customer panel of the document windows.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"

#include <QStringList>

class QWidget;

namespace korv {

// Lays out the described pairs of the panel now and whenever the panel is resized. Panel and
// edits are found among the window's descendants by their names (without case). Returns what
// the window lacks ("Panel P_Kunde", "Edit E_KontaktVorname"); a pair with a missing edit is
// left out, the others are laid out.
QStringList EditPaareEinrichten(QWidget* Fenster, const TEditPaareBeschreibung& Beschreibung);

// One layout of the panel's pairs at its current width (without the resize watch).
void EditPaareAnordnen(QWidget* Panel, const TEditPaareBeschreibung& Beschreibung);

} // namespace korv
