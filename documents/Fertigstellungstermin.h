// The workshop scheduler's commands of the order window: the earliest completion of the shown
// order with its mechanic (the other orders' work placed as early or as late as possible), offered
// for entry into the order's due date, time and mechanic; and the situation report of all open
// orders in the information window. The order window hands over its controls; this unit reads
// the database through the scheduler's source and writes only into those controls.
#pragma once

#include "core/ShellDienste.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace korv {

namespace ui {
class DateTimePicker;
}

enum class TTerminBefehl {
    // "Frühester Fertig-Termin (nach Erledigung aller Aufträge)"
    FruehesterTermin,
    // "Frühester Fertig-Termin (Erledigung anderer Aufträge spätest-möglich)"
    FruehesterTerminAndereSpaet,
    // "Auftrags-Lage"
    AuftragsLage,
};

// The menu captions of the three commands, in the order of TTerminBefehl.
QString TerminBefehlText(TTerminBefehl Befehl);

// What the order window shows of its order.
struct TAuftragsfensterTermin {
    // The order window: its font measures the report's columns.
    QWidget* Fenster = nullptr;
    int AuftragsID = 0;
    // The window's edit state: new refuses, change offers the entry, any other only tells.
    TActionQuelle AQ = AQ_ohneZiel;
    QComboBox* Zustaendig = nullptr;   // the responsible mechanic; its items are the names offered
    QLineEdit* DauerMin = nullptr;      // "Arbeits-Minuten": a whole number
    ui::DateTimePicker* Datum = nullptr; // the due date
    QComboBox* Uhrzeit = nullptr;       // the due time "hh:mm"
    // The moment the computation starts from (day number with time); 0: now.
    double Jetzt = 0;
};

// Runs the command for the order window. True when a proposal was entered into its controls
// (their adapters report the new values to the window's record, so that its save stores them).
bool Fertigstellungsterminberechnen(const TAuftragsfensterTermin& Auftrag, TTerminBefehl Befehl);

} // namespace korv
