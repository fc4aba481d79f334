// The statements of the cooperation exchange, with "?" markers: the rental orders a partner file
// sends, and one order's row read and written by the bulk assignments. Columns come in the order
// named.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::KoopSQL {

// The MIETHEAD columns the partner file takes, in the order of KoopSpalten().
const QStringList& KoopSpalten();
// The orders starting or ending from a day on (? today, ? today), with MitGrenze also starting or
// ending up to a day (? last day, ? last day). No order: the database's.
QString KoopAuftraege(bool MitGrenze);
// MIH_Zustand, the field, MIH_Start_Datum_Zahl, MIH_Start_Zeit, MIH_Aufgabe of one order (? key).
// The field must be a MIETHEAD column of the dictionary.
QString ZuweisungLesen(const QString& Feld);
// Sets the field of one order unless it is booked (? value, ? key, ? the booked state in capitals).
QString ZuweisungSchreiben(const QString& Feld);

} // namespace korv::KoopSQL
