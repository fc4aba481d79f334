// Contacts in the controls of a window: typed mail and web addresses tidied in their edits, the
// place chosen by postcode, contact data taken from the clipboard.
#pragma once

#include "database/business/Kontakte.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace korv {

// EMailAdresseKorrigiert and WebAdresseKorrigiert on the edit's text.
void EMailAdresseKorrigieren(QLineEdit* Edit);
void WebAdresseKorrigieren(QLineEdit* Edit);

// Fills an empty place edit from the postcode: one place directly, several (or none) as a choice
// list shown over the place edit, whose choice goes into this place edit (the window's
// TDatenfensterZustand::PLZ_ZielEdit). The state edit, when given, receives the federal state.
void OrtZurPLZ(QWidget* Fenster, QLineEdit* PLZ, QLineEdit* Ort, QComboBox* Auswahl,
               QLineEdit* Bundesland);
// The choice list's selection handler: writes the chosen place into the place edit its window
// offered the list for, and hides the list; returns that edit (nullptr without a list).
QLineEdit* PLZ_OrtUebernehmen(QComboBox* Auswahl);

// From the clipboard's text; Fenster is the owner window (unused on this platform).
void KontaktdatenAusClipboard(QWidget* Fenster, TKontaktAusClipboard& Daten);

} // namespace korv
