/*
 * Loads and stores a report's printer settings as one database row per workstation and report
 * name. Both entry points open that row through the same helper, so reading and writing agree on
 * its key. Reading parses the JSON column into the caller's record; writing edits the row that was
 * found, or inserts one, and posts it. No state is kept between calls.
 */
#include "database/settings/Druckerwahl.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"


namespace korv {

namespace {

std::unique_ptr<data::Dataset> DruckerZeile(const QString& Arbeitsplatz, const QString& ReportName)
{
    TSQL_Select s;
    s.AddFeld(feld::CD_Arbeitsplatz);
    s.AddFeld(feld::CD_ReportName);
    s.AddFeld(feld::CD_Einstellung);
    s.AddWhere(feld::CD_Arbeitsplatz, Arbeitsplatz, QStringLiteral("="));
    s.AddWhere(feld::CD_ReportName, ReportName, QStringLiteral("="));
    std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
    s.SQLausgeben(Q.get());
    // Names the two columns that identify a row. DruckerEinstellungSpeichern edits through this
    // same dataset.
    Q->setKeyFields(QStringLiteral("CD_Arbeitsplatz;CD_ReportName"));
    Q->open();
    return Q;
}

} // namespace

bool DruckerEinstellungLesen(const QString& Arbeitsplatz, const QString& ReportName,
                             report::PrinterSettings& Einstellung)
{
    std::unique_ptr<data::Dataset> Q = DruckerZeile(Arbeitsplatz, ReportName);
    if (Q->eof())
        return false;
    const QByteArray Block = Q->fieldByName(feld::CD_Einstellung)->asBytes();
    QString Fehler;
    if (!report::PrinterSettings::fromJson(Block, Einstellung, &Fehler))
        ui::DialogService::warning(
            QStringLiteral("Die gespeicherte Drucker-Einstellung für \"%1\" ist nicht lesbar und wird nicht verwendet.")
                .arg(ReportName)
            + (Fehler.isEmpty() ? QString() : QStringLiteral("\r\n") + Fehler));
    return true;
}

void DruckerEinstellungSpeichern(const QString& Arbeitsplatz, const QString& ReportName,
                                 const report::PrinterSettings& Einstellung)
{
    std::unique_ptr<data::Dataset> Q = DruckerZeile(Arbeitsplatz, ReportName);
    if (Q->eof()) {
        Q->insert();
        // The key columns are filled for a new row only; an existing row was selected by exactly
        // these values.
        Q->fieldByName(feld::CD_Arbeitsplatz)->setValue(Arbeitsplatz);
        Q->fieldByName(feld::CD_ReportName)->setValue(ReportName);
    } else {
        Q->edit();
    }
    Q->fieldByName(feld::CD_Einstellung)->setValue(Einstellung.toJson());
    Q->post();
}

} // namespace korv
