// The printed lists of the vehicle and trip windows, laid out at run time: the trip report in its
// compressed and its detailed form with the totals and the km allowance, and the refuelling
// report with the VAT rate of fuel bills. The rows come from the rules (TFahrtReport,
// TTankReport); the caller keeps the report and its rows for the preview and the printer.
#pragma once

#include "database/business/Betriebsfahrten.h"
#include "database/business/Fahrzeugtank.h"
#include "database/binding/DatControlRec.h"
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"

#include <memory>

class QWidget;

namespace korv {

// A report with the rows it prints.
struct TBericht {
    report::Report Report;
    report::MemoryDataSource Zeilen;
};

// "Betriebsfahrten": per trip start, places, km, driver, vehicles, reason, there and back, info and
// type (Detailliert adds target, area, minutes and origin), then the totals ("Memo_Summe_km",
// "Memo_Summe_Zeit") and the allowance ("Memo_kmPauschale", "Memo_kmKosten"), the head with the
// list's search filter and the footer text of the trips.
std::unique_ptr<TBericht> FahrtBerichtAufbauen(const TFahrtReport& Daten, bool Detailliert, const TSuchFilter& Filter);

// "Tankreport": the title memos of the filter, one row per refuelling (the consumption columns
// only when asked for) and the VAT rate as the variable "MwStSatz".
std::unique_ptr<TBericht> TankBerichtAufbauen(const TTankReport& Daten);

// Shows the report in a preview window of the window (Drucken false), or prints it on the printer
// stored for DruckerName and this workstation, asking for one first with MitDruckerwahl or when
// none is stored. The window keeps the report as long as its preview.
void BerichtAusgeben(QWidget* Fenster, TBericht& Bericht, bool Drucken, bool MitDruckerwahl,
                     const QString& DruckerName);
// Closes the window's previews, before the report they show is replaced.
void VorschauenSchliessen(QWidget* Fenster);

} // namespace korv
