/*
 * Connects the PDF archive of the report layer with the configured document folders, the dialogs
 * and the system's file opener. Saving, searching, listing and opening all get their folders from
 * DokumentOrdner and OeffentlicherDokumentOrdner, so a change there reaches every one of these
 * paths. File names and search masks come from the report functions, which keeps saving and
 * finding in step.
 */
#include "database/business/PdfDokumente.h"

#include "core/Benutzer.h"
#include "core/Log.h"
#include "core/TextReparatur.h"
#include "database/settings/ProgrammInfo.h"
#include "platform/os/Shell.h"
#include "platform/report/PdfArchive.h"
#include "platform/report/ReportModel.h"
#include "platform/dialog/DialogService.h"

#include <QDir>

namespace korv {

QString DokumentOrdner()
{
    QString Ordner, Oeffentlich;
    DokumentenOrdnerLesen(Ordner, Oeffentlich);
    return Ordner.trimmed();
}

QString OeffentlicherDokumentOrdner()
{
    // A hook that is set replaces the configured public folder entirely; the settings are then not
    // read.
    if (OeffentlicherDokumentOrdnerHook)
        return OeffentlicherDokumentOrdnerHook();
    QString Ordner, Oeffentlich;
    DokumentenOrdnerLesen(Ordner, Oeffentlich);
    return Oeffentlich;
}

void ReportAlsPDFSpeichern(report::Report& Report, const QString& Prefix, qint64 DokumentNr, const QString& Name,
                           const QDate& Datum, bool Oeffnen, QString& Pfad)
{
    // Cleared first so that the caller never sees a path left over from an earlier save.
    Pfad.clear();
    const report::PdfZielOrdner Ziel = report::PdfOrdnerWaehlen(DokumentOrdner(), OeffentlicherDokumentOrdner());
    // The message only informs; saving goes on with the folder that was chosen.
    if (!Ziel.meldung.isEmpty())
        ui::DialogService::information(Ziel.meldung);
    QString Fehler;
    // The only question left is the one about overwriting, when even "_99" is taken.
    auto Ueberschreiben = [](const QString& Datei) {
        // Only Yes allows the replacement; any other result counts as a refusal.
        return ui::DialogService::ask(QStringLiteral("Die Datei \"%1\" ist schon vorhanden. Soll sie ersetzt werden?").arg(Datei),
                                      ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, {},
                                      ui::DialogButton::No)
               == ui::DialogButton::Yes;
    };
    if (!report::ReportAlsPdfSpeichern(Report, Ziel.ordner, Prefix, DokumentNr, UmlauteKorrigieren(Name), Datum,
                                       WindowsUserName(0), Pfad, &Fehler, Ueberschreiben)) {
        ui::DialogService::error(Fehler);
        // Leaves before the opening step, so a failed save never opens a file.
        return;
    }
    if (Oeffnen)
        os::openFileOrUrl(Pfad);
}

void FreienDateinamenSuchen(const QString& Pfad, QString& FreierPfad)
{
    FreierPfad = report::FreienDateinamenSuchen(Pfad);
}

bool PDFVorhanden(const QString& Prefix, qint64 DokumentNr)
{
    const QString Maske = report::PdfSuchmaske(Prefix, DokumentNr);
    const QString Ordner = DokumentOrdner();
    LogZeileSchreiben(QStringLiteral("CheckPDFvorhanden 1 Suche nach Filter: ") + QDir(Ordner).filePath(Maske), true, 1);
    // A hit in the own folder ends the search before the public folder is even determined.
    if (report::PdfVorhanden(Ordner, QString(), Prefix, DokumentNr))
        return true;
    const QString Oeffentlich = OeffentlicherDokumentOrdner();
    LogZeileSchreiben(QStringLiteral("CheckPDFvorhanden 2 Suche nach Filter: ") + QDir(Oeffentlich).filePath(Maske), true, 1);
    return report::PdfVorhanden(QString(), Oeffentlich, Prefix, DokumentNr);
}

QStringList PDFListe(const QString& Prefix, qint64 DokumentNr)
{
    return report::PdfListe(DokumentOrdner(), OeffentlicherDokumentOrdner(), Prefix, DokumentNr);
}

void PDFOeffnen(const QString& Eintrag)
{
    // The entry is resolved against the same two folders, in the same order, that PDFListe
    // searches.
    os::openFileOrUrl(report::PdfEintragPfad(Eintrag, DokumentOrdner(), OeffentlicherDokumentOrdner()));
}

} // namespace korv
