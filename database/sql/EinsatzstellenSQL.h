// The statements of deployment sites and their distances, with "?" markers; the columns come in
// the order named.
#pragma once

#include <QString>

namespace korv::EinsatzstellenSQL {

// ES_ID, ES_Name, ES_Bereich, ES_Koordinaten, ES_Betriebssitz, ES_StandardEinsatzstelle,
// ES_StandardAussatzstelle of every site, inactive ones included, by key.
QString Alle();
// EFG_Einsatzstelle_IDvon, EFG_Einsatzstelle_IDbis of the distances of one site in either
// direction (? site, ? site).
QString Partner();
// EFG_Einsatzstelle_IDvon of a stored distance between two sites in either direction
// (? von, ? bis, ? bis, ? von).
QString Richtung();
// A new distance: von, bis, km, minutes, moment of the change.
QString EntfernungEinfuegen();
// Every column of the sites with the standard tours that use them, one row per site and tour, by
// site and tour.
QString MitStandardtouren();

} // namespace korv::EinsatzstellenSQL
