// The refuelling log of the vehicle window: the check for a second refuelling in the same hour, the
// recomputation of the consumption after a refuelling was saved, moved or deleted, and the rows of
// the refuelling report. Database errors reach the caller.
#pragma once

#include "database/business/Fahrzeugtank.h"

#include <optional>

namespace korv {

// Whether another row of the vehicle (not the row AusserID; -1 for a new row) has the same day and
// hour (an hour text that is no whole number counts as 12).
bool TankzeitBelegt(qint64 AusserID, const QString& Fahrzeug, int Tag, const QString& StundeText);

// Recomputes the consumption of the intervals touched by a refuelling of the vehicle that moved
// from Vorher to Neu (0 for none: Vorher 0 after a new row, Neu 0 after a deletion). Reads only the
// rows from the full fill before the earlier moment to the full fill after the later one, and
// writes their consumption in one transaction. Gives the rows written.
QList<TVerbrauch> SpritverbrauchBerechnen(const QString& Fahrzeug, double Vorher, double Neu);

// The refuelling report: nothing when the VAT setting of fuel bills is missing (the window then
// asks for it, TankUStTitel). Fahrzeug is the shown vehicle's short name, its name Bezeichnung.
std::optional<TTankReport> TankReportErzeugen(const TTankReportFilter& Filter, const QString& Fahrzeug,
                                             const QString& Bezeichnung);

} // namespace korv
