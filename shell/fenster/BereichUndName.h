// The area and name choice that the pictures and texts windows share: both keep items by area
// (a program function or an extra area) and name, and offer the names already stored for an area.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

namespace korv {

// "Alle Bereiche", the program functions as the cockpit lists them, then the extra lines; no
// entry chosen.
void BereichslisteFuellen(QComboBox* Bereich, const QStringList& Zusaetzliche = {});

// Fills the name list with the names stored in the table for the chosen area. Only the user's
// choice of an area does so (a row shown or emptied leaves the list as it is), and the name typed
// so far stays.
void NamenZumBereichAnbieten(QComboBox* Bereich, QComboBox* Name, const QString& Tabelle,
                             const QString& FeldName, const QString& FeldBereich);

// The menu of both windows: no "Datei" and no labels; "Bearbeiten" takes the form's actions of
// loading the shown item from a file and saving it to one, after a separator.
TMenueBeschreibung DateiMenue(const QString& Laden, std::function<void()> LadenKlick, const QString& Speichern,
                              std::function<void()> SpeichernKlick);

} // namespace korv
