#include "database/business/PdfDokumente.h"

#include "core/Benutzer.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "core/TextReparatur.h"
#include "database/connection/ProgrammInfo.h"
#include "platform/os/Shell.h"
#include "platform/report/PdfArchive.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/StringGrid.h"

#include <QDir>
#include <QWidget>

namespace korv {

QString DokumentOrdner()
{
    QString Ordner, Oeffentlich;
    DokumentenOrdnerLesen(Ordner, Oeffentlich);
    return Ordner.trimmed();
}

QString OeffentlicherDokumentOrdner()
{
    if (OeffentlicherDokumentOrdnerHook)
        return OeffentlicherDokumentOrdnerHook();
    QString Ordner, Oeffentlich;
    DokumentenOrdnerLesen(Ordner, Oeffentlich);
    return Oeffentlich;
}

void ReportAlsPDFSpeichern(report::Report& Report, const QString& Prefix, qint64 DokumentNr, const QString& Name,
                           const QDate& Datum, bool Oeffnen, QString& Pfad)
{
    Pfad.clear();
    const report::PdfZielOrdner Ziel = report::PdfOrdnerWaehlen(DokumentOrdner(), OeffentlicherDokumentOrdner());
    if (!Ziel.meldung.isEmpty())
        ui::DialogService::information(Ziel.meldung);
    QString Fehler;
    // The only question left is the one about overwriting, when even "_99" is taken.
    auto Ueberschreiben = [](const QString& Datei) {
        return ui::DialogService::ask(QStringLiteral("Die Datei \"%1\" ist schon vorhanden. Soll sie ersetzt werden?").arg(Datei),
                                      ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, {},
                                      ui::DialogButton::No)
               == ui::DialogButton::Yes;
    };
    if (!report::ReportAlsPdfSpeichern(Report, Ziel.ordner, Prefix, DokumentNr, UmlauteKorrigieren(Name), Datum,
                                       WindowsUserName(0), Pfad, &Fehler, Ueberschreiben)) {
        ui::DialogService::error(Fehler);
        return;
    }
    if (Oeffnen)
        os::openFileOrUrl(Pfad);
}

void FreienDateinamenSuchen(const QString& Pfad, QString& FreierPfad)
{
    FreierPfad = report::FreienDateinamenSuchen(Pfad);
}

void CheckPDFvorhanden(QWidget* Button, const QString& Prefix, qint64 DokumentNr)
{
    if (!Button)
        return;
    Button->setVisible(false);
    const QString Maske = report::PdfSuchmaske(Prefix, DokumentNr);
    const QString Ordner = DokumentOrdner();
    LogZeileSchreiben(QStringLiteral("CheckPDFvorhanden 1 Suche nach Filter: ") + QDir(Ordner).filePath(Maske), true, 1);
    if (report::PdfVorhanden(Ordner, QString(), Prefix, DokumentNr)) {
        Button->setVisible(true);
        return;
    }
    const QString Oeffentlich = OeffentlicherDokumentOrdner();
    LogZeileSchreiben(QStringLiteral("CheckPDFvorhanden 2 Suche nach Filter: ") + QDir(Oeffentlich).filePath(Maske), true, 1);
    if (report::PdfVorhanden(QString(), Oeffentlich, Prefix, DokumentNr))
        Button->setVisible(true);
}

void PDFOeffnen(const QString& Eintrag)
{
    os::openFileOrUrl(report::PdfEintragPfad(Eintrag, DokumentOrdner(), OeffentlicherDokumentOrdner()));
}

void PDFAnzeigen(const QString& Prefix, qint64 DokumentNr, QWidget* Fenster, QWidget* Button)
{
    (void)Fenster;
    const QStringList Liste = report::PdfListe(DokumentOrdner(), OeffentlicherDokumentOrdner(), Prefix, DokumentNr);
    if (Liste.isEmpty()) {
        ui::DialogService::information(QStringLiteral("Es wurden keine passenden Datensätze gefunden."));
        return;
    }
    if (Liste.size() == 1) {
        PDFOeffnen(Liste.first());
        return;
    }
    ShellDienste& S = Shell();
    S.WertDialogSG_FensterErzeugen(2, QChar('G'), QString(), QStringLiteral("Welche Datei soll angezeigt werden?"));
    S.WertDialogSG_SpaltenUeberschriftenEintragen({QStringLiteral("Dateiname"), QStringLiteral("Datum/Zeit")});
    if (ui::StringGrid* Grid = S.WertDialogSG_Grid()) {
        Grid->setRowCount(Grid->fixedRows() + int(Liste.size()));
        for (int i = 0; i < Liste.size(); ++i) {
            QString Name, Zeit;
            report::TextAmStrichTeilen(Liste[i], Name, Zeit);
            Grid->setRowTexts(Grid->fixedRows() + i, {Name, Zeit});
        }
        // Left edge at the button's right edge, bottom 10 pixels above the button's top, in
        // screen coordinates (the button's own mapping goes through its window).
        if (Button) {
            QWidget* Dialog = Grid->window();
            const QPoint Oben = Button->mapToGlobal(QPoint(Button->width(), 0));
            Dialog->move(Oben.x(), Oben.y() - 10 - Dialog->frameGeometry().height());
        }
    }
    // Emptied first, so a cancelled dialog opens nothing, whatever an earlier use chose.
    WertDialogSG_Auswahl.clear();
    S.WertDialogSG_Zeigen();
    if (!WertDialogSG_Auswahl.isEmpty())
        PDFOeffnen(WertDialogSG_Auswahl);
}

} // namespace korv
