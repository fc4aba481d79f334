// What the rental-order window makes of its orders for the office and the drivers: the invoice of
// the shown order ("Rechnung erzeugen", shown afterwards in the invoice window), the business trips
// of the shown or of all listed orders ("Betriebsfahrten erzeugen") and the check of the drivers
// against their working-time plan ("Verfügbarkeit Mitarbeiter"). Each command first refuses while
// the window holds unsaved input; what it wrote or found is told in one message.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"

#include <QList>
#include <QString>

namespace korv {

class TFmiethead;

// The menu entries of these commands: "Extras" > "Rechnung erzeugen", "Extras" >
// "Betriebsfahrten erzeugen" > "Aus aktuellem Datensatz" / "Aus allen angezeigten Datensätzen",
// "Ansicht" > "Verfügbarkeit Mitarbeiter" > "aktueller Auftrag" / "Selektierte Aufträge".
QList<TMenueEintrag> MietheadRechnungFahrtenMenue(TFmiethead* F);

// "Rechnung erzeugen": asks, refuses an order that has an invoice (naming it), sends the user to
// the global settings when the transport VAT rate is not set, else writes the invoice (head, lines
// and both links together or nothing) and shows it in the invoice window; a failed write is told
// with its step and nothing of the invoice remains.
void Rechnungerzeugen1Click(TFmiethead& F);

// The trips of the order the list stands on, written into the trips table: appends the order's
// report to Meldung and counts created and failed trips.
void DS_Export_Fahrt(TFmiethead& F, QString& Meldung, int& Anzahl_Exportiert, int& Anzahl_Fehlgeschlagen);
// "Aus aktuellem Datensatz": refused without a head office and for an order that has trips
// already; asks before an order without driver or vehicle (when the settings want the warning).
void AktuellerDatensatz1Click(TFmiethead& F);
// "Aus allen angezeigten Datensätzen": the trips of every listed order; a trip that exists already
// is named and counted as failed.
void AngezeigteDS_Export_Fahrt(TFmiethead& F);

// The drivers' conflicts with their working-time plan over the whole rental period, of the
// current order or of all listed ones; with MessageAusgeben they are shown. The conflicts' text.
QString Mitarbeiterverfuegbarkeit(TFmiethead& F, bool NurAktuelleZeile, bool MessageAusgeben);

} // namespace korv
