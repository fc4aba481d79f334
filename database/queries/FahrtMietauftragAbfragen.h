// The trips of rental orders in the database: the checks of the command "Aus aktuellem Datensatz",
// the export of one order's trips (DS_Export_Fahrt) and the staff check over the orders' rental
// periods. Database errors reach the caller, but for a trip that cannot be saved, which counts as
// failed.
#pragma once

#include "database/business/MietauftragFahrten.h"

#include <QList>

namespace korv {

// The order as the export reads it; nothing when it does not exist.
std::optional<TMietauftragFahrtQuelle> MietauftragFahrtQuelleLesen(qint64 MietID);

// The settings of the export.
TFahrtErzeugung FahrtErzeugungLesen();

// The refusal of the single-order command: no head office, or trips from this order exist already.
std::optional<QString> FahrtenErzeugenPruefen(qint64 MietID);

// Writes the order's trips, each committed on its own: appends the order's report to Meldung,
// counts created and failed trips. An order without start or target place fails as a whole; a trip
// that exists already (same origin, start day, start place and, when it has one, start time) is
// named and counts as failed.
void DS_Export_Fahrt(const TMietauftragFahrtQuelle& Auftrag, QString& Meldung, int& Anzahl_Exportiert,
                     int& Anzahl_Fehlgeschlagen);

// The staff check ("Verfügbarkeit Mitarbeiter"): for each order whose driver is an employee, the
// conflicts of that employee's working-time plan with the whole rental period, labelled with the
// customer's name. With MessageAusgeben the text to show (KonflikteText), else the bare conflicts.
QString Mitarbeiterverfuegbarkeit(const QList<TMietauftragFahrtQuelle>& Auftraege, bool MessageAusgeben);

} // namespace korv
