// Business trips in the database: the distance between two deployment sites, the head office, the
// trips the reports list, and the bulk assignments of the trip window. Database errors reach the
// caller.
#pragma once

#include "database/business/Betriebsfahrten.h"

#include <QList>

namespace korv {

namespace data {
class Dataset;
}

// Distance and driving time from the start site to the target site (by name), a value missing in
// that direction taken from the other; nothing found when either site does not exist.
TDistanz DistanzBerechnen(const QString& Startort, const QString& Zielort);

// The name of the head office (the first site marked as such); nothing when none is marked.
std::optional<QString> BetriebssitzName();

// The trips with these keys, by start day.
QList<TFahrtWerte> FahrtenLesen(const QList<qint64>& IDs);

// Writes the value into the field (one of FahrtZuweisungsFelder) of the listed trips, only into
// empty ones with NurLeere, in one transaction. Booked trips stay as they are, and the state
// "GEBUCHT" is never written: both are counted as left. A trip booked by another workstation
// between reading and writing is left as well.
TFahrtZuweisungsErgebnis WertAnAlleFahrtenZuweisen(const QString& Feld, const QVariant& Wert, const QList<qint64>& IDs,
                                              bool NurLeere);

// The special searches of the trip list: trips without a distance (none or 0), without a driver,
// without a vehicle.
enum class TFahrtSonderSuche { OhneKm, OhneFahrer, OhneFahrzeug };
// Puts the special search into the list's query (not opened); gives its SQL.
QString FahrtSonderSucheAbfrage(data::Dataset* Abfrage, TFahrtSonderSuche Art);

} // namespace korv
