// The statements of the refuelling log, built from dictionary names and run with bound values.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::FahrzeugSQL {

// (vehicle, moment): ID, moment and reading of the latest full fill with a reading above 0 before
// the moment; with Nach the earliest one after it.
QString Volltankung(bool Nach);
// (vehicle): the earliest moment of any row; with Letzte the latest.
QString Randtankung(bool Letzte);
// (vehicle, from, to): ID, moment, full, reading and litres of the rows between the two moments
// (inclusive), by moment.
QString Tankungen();
// (consumption, ID, vehicle)
QString VerbrauchSetzen();
// (vehicle, day, hour, ID to skip): the count of other rows of that vehicle, day and hour.
QString ZeitBelegt();
// The fields the report reads, in select order.
QStringList ReportFelder();
// ([vehicle], [from day], [to day]): the report's rows by moment; each condition only when asked.
QString Report(bool MitFahrzeug, bool MitVon, bool MitBis);

} // namespace korv::FahrzeugSQL
