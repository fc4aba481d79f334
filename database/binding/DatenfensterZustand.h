// What belongs to one data window and its searches rather than to the program: the Shift flag
// of its current search, the computed fields shown in its controls, its main grid's last search
// statement and the moment of that search or the last edit, the target of its postcode choice. A plain object without widgets,
// owned by its window; two open windows never share one.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

class QWidget;

namespace korv {

class TDatenfensterZustand {
public:
    // Shift was held when the user started the current search: finished and inactive rows are
    // kept.
    bool SucheMitShift = false;
    // The computed fields of the window's queries, in the order of registration; a pair of field
    // and control occurs once.
    TIntCalcRecArr IntCalcRecs;
    // The statement of the main grid's last search, run again when other workstations changed
    // the window's data after LetzterDTsuchenOrEdit (a day number with time).
    QString LetzteSucheSQL;
    double LetzterDTsuchenOrEdit = 0.0;
    // The place edit that receives the place chosen from the window's postcode choice list.
    QPointer<QLineEdit> PLZ_ZielEdit;
};

// The state of the window that holds the widget (the window itself or any of its controls);
// nullptr when that window has none.
TDatenfensterZustand* DatenfensterZustandVon(const QWidget* w);
// The window's state, made on first use; it lives as long as the window. nullptr without a window.
TDatenfensterZustand* DatenfensterZustandAnlegen(QWidget* w);
// Makes the state kept by the window's engine object the window's state (nullptr forgets it);
// the engine object owns it and must outlive the assignment.
void DatenfensterZustandZuordnen(QWidget* Fenster, TDatenfensterZustand* Zustand);

} // namespace korv
