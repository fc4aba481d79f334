// The statements of the workshop scheduler and of the planning and wage rules, with "?" markers so
// that each is prepared once. The columns come in the order named.
#pragma once

#include <QString>

namespace korv::PlanerSQL {

// MAB_Kurzname, MAB_Kontakt_ID, MAB_Eigenschaften of the employees not marked inactive, by key:
// ties between employees go to the one read first, the same one at every run.
QString AktiveMitarbeiter();
// Every employee's planning rows touching a range of days (? last day, ? first day): ZPL_Zeile,
// ZPL_VonDatum_Zahl, ZPL_VonZeit, ZPL_BisDatum_Zahl, ZPL_BisZeit, ZPL_Typ, ZPL_Woechentlich,
// ZPL_Wochentage, ZPL_WSanteilProzent, then ZPL_MABID; by employee, then in line order.
QString PlanungImZeitraum();
// One employee's planning rows, the first nine columns, all of them (? employee), in line order.
QString PlanungAlle();
// WSA_ID, WSA_Zustand, WSA_MitarbeiterZustaendig, WSA_Kunde_Name, WSA_ErledigenBis_DT,
// WSA_ErledigenBis_Zeit of the orders not finished, by due day (no day first), then by key.
QString OffeneAuftraege();
// WSAA_AuftragID and the sum of its WSAA_Sekunden, of each order not finished that has labour.
QString ArbeitsSekundenOffenerAuftraege();
// LOHN_AbDatum, LOHN_BisDatum, LOHN_Stundenlohn, LOHN_UhrzeitVon, LOHN_UhrzeitBis,
// LOHN_WochenTage of one employee's lines that can apply to a period (? employee, ? last day,
// ? first day), by wage ascending (equal wages by line).
QString Entlohnung();
// MAB_Kontakt_ID, MAB_Kurzname, MAB_Kurzwahl of every employee.
QString MitarbeiterKurz();

} // namespace korv::PlanerSQL
