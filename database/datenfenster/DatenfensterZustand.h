// What belongs to one data window and its searches rather than to the program: the Shift flag
// of its current search, the computed fields shown in its controls, its main grid's last search
// statement and the moment of that search or the last edit, the target of its postcode choice. A
// plain object without widgets, owned by its window's engine; two open windows never share one.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QObject>
#include <QPointer>
#include <QString>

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
    QPointer<QObject> PLZ_ZielEdit;
};

} // namespace korv
