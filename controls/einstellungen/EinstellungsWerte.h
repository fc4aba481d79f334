// The values of the two settings windows: every bound control shows its stored setting when the
// window opens, each change is collected into the window's change list, and "Speichern" writes the
// list to CONFIGALL or CONFIGUSER and into GlobConfRec. Also the way from a function to the global
// setting it misses.
#pragma once

#include "database/settings/EinstellLib.h"

#include <QString>
#include <QVariant>

class QWidget;

namespace korv::ui {
class StringGrid;
}

namespace korv {

// "Globale Einstellungen" gives "Basis", "Einstellungen Aktueller Benutzer" "Aktueller Benutzer".
QString BereichAusFormCaption(const QString& Caption);

// Shows the stored value in every bound control of a settings window (edits with tag 1 skipped).
void FormControlsAusEinstellungenSetzen(QWidget* Fenster);
// Shows the stored value (the table's current content) in one control. A control without
// binding is reported unless its tag (dynamic property "tag") is 1.
void ControlAusEinstellungSetzen(QWidget* Control, const QString& Bereich, bool MitLeerEintrag);

// Takes a control's current value into the change list of its window. Edits, combo boxes, list
// boxes, check boxes and pickers count only with the input focus or with AuchOhneFokus.
void Aenderung_In_EinRec_Eintragen(TEinRecArr& Liste, QWidget* Fenster, QWidget* Control, bool AuchOhneFokus);
// The control's current value; NichtText: a combo box gives a whole number.
void ControlWertLesen(QWidget* Control, QVariant& Wert, bool NichtText);

// Writes the collected changes (empty value: the row is deleted) and puts those written into GlobConfRec;
// with MitPrioFarben the priority-colour rules of the global settings window are rewritten too
// (the user-settings window passes false). True when the list held an entry. Settings that could
// not be written are named in one German message (and, when asked for, in NichtGespeichert);
// when every write succeeded nothing is said.
bool GeaenderteEinstellungenSpeichern(TEinRecArr& Liste, bool MitPrioFarben = true,
                                      QStringList* NichtGespeichert = nullptr);

// Leads the user to the global settings window on the control of a missing setting; true when
// the window now shows it.
bool FehlendeEinstellungAbfragen(const QString& ControlName, const QString& Titel, const QString& FensterName,
                                 bool MitFensterHinweis, bool MitErneutHinweis, bool MitNachfrage);

// Rewrites the stored priority-colour rules from the rule grid (PrioFarbenSpeichern) and shows
// the completed rules in it; the keys that could not be written.
QStringList PrioFarbenAusGridSpeichern(ui::StringGrid& Grid);

} // namespace korv
