// PDF copies of documents at the window's "pdf" button.
#include "controls/business/PdfControls.h"

#include "controls/FensterDienste.h"
#include "platform/dialog/DialogService.h"
#include "platform/report/PdfArchive.h"
#include "platform/ui/StringGrid.h"

#include <QWidget>

namespace korv {

void CheckPDFvorhanden(QWidget* Button, const QString& Prefix, qint64 DokumentNr)
{
    if (!Button)
        return;
    Button->setVisible(false);
    Button->setVisible(PDFVorhanden(Prefix, DokumentNr));
}

void PDFAnzeigen(const QString& Prefix, qint64 DokumentNr, QWidget* Fenster, QWidget* Button)
{
    (void)Fenster;
    const QStringList Liste = PDFListe(Prefix, DokumentNr);
    if (Liste.isEmpty()) {
        ui::DialogService::information(QStringLiteral("Es wurden keine passenden Datensätze gefunden."));
        return;
    }
    if (Liste.size() == 1) {
        PDFOeffnen(Liste.first());
        return;
    }
    FensterDienste& S = Fensterdienste();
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
    // A cancelled dialog opens nothing, whatever an earlier use chose.
    const QString Auswahl = S.WertDialogSG_Zeigen();
    if (!Auswahl.isEmpty())
        PDFOeffnen(Auswahl);
}

} // namespace korv
