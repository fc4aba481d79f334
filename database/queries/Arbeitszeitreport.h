// The two list reports of the working-time planning, "Arbeitszeit und Lohn": every row of the
// planning list with its period, wage, hours, minutes, wage per hour and how the wage was made up,
// their sums at the end, and "Seite x  von y" on every page. For several employees each row names
// its employee; for one the page header names them once.
#pragma once

#include "database/binding/DatControlRec.h"
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"

#include <QList>
#include <QString>

namespace korv {

// One row of the planning list as the reports print it.
struct TArbeitszeitReportZeile {
    QString Vorname, Name;
    QString VonDatum, VonZeit, BisDatum, BisZeit;
    double Lohn = 0, Stunden = 0, Minuten = 0, StundenLohn = 0;
    QString Berechnung;
};

class TArbeitszeitReport {
public:
    TArbeitszeitReport() = default;
    TArbeitszeitReport(const TArbeitszeitReport&) = delete;
    TArbeitszeitReport& operator=(const TArbeitszeitReport&) = delete;

    // EinMitarbeiter: the employee of the first row once in the page header, not in the rows.
    void Vorbereiten(const QList<TArbeitszeitReportZeile>& Zeilen, bool EinMitarbeiter, const TSuchFilter& Filter);

    report::Report& Report() { return Report_; }

private:
    report::Report Report_;
    report::MemoryDataSource Zeilen_;
};

} // namespace korv
