// The printer chosen for a report at a workstation, kept per workstation and report name in
// CONFIGPRINTER as the JSON record of the report layer's printer settings.
#pragma once

#include "platform/report/PrinterSettings.h"

#include <QString>

namespace korv {

// True when a row exists for the workstation and report; its record has then been put into
// Einstellung. A stored record that cannot be read is reported in German and leaves Einstellung
// as it was (the result is still true). Database errors reach the caller (data::DbError).
bool DruckerEinstellungLesen(const QString& Arbeitsplatz, const QString& ReportName,
                             report::PrinterSettings& Einstellung);
// Stores the record for the workstation and report (a new row, or the existing one overwritten).
// Database errors reach the caller.
void DruckerEinstellungSpeichern(const QString& Arbeitsplatz, const QString& ReportName,
                                 const report::PrinterSettings& Einstellung);

} // namespace korv
