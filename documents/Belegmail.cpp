/*
 * Mails the shown quote or order to its customer and, when the mailing's result asks for it,
 * reopens the list with the same document current. BelegmailEinrichten wires the menu item to
 * MailAnKundeClick; the two windows run the same command and differ only in caption, object name
 * and one log line.
 */
#include "documents/Belegmail.h"

#include "core/Log.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/BelegmailVersand.h"
#include "documents/Beleglisten.h"
#include "documents/WerkstattbelegFenster.h"
#include "platform/dialog/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"

using namespace Qt::StringLiterals;

namespace korv {

void MailAnKundeClick(TWerkstattbelegFenster* F)
{
    if (UngespeichertGemeldet(F))
        return;
    const std::optional<qint64> ID = AktuellerBeleg(F);
    if (!ID) {
        ui::DialogService::information(u"Es werden keine Datensätze angezeigt."_s);
        return;
    }
    const TBelegArt Art = F->Namen().Art;
    try {
        if (!MailAnKunde(Art, *ID).ListeNeuLesen)
            return;
        // The list read again shows what the follow-up wrote.
        data::Dataset* q = F->Kopf().FDQ;
        // Closing drops the current row, so the key read before the mailing finds the document
        // again in the reopened list.
        q->close();
        q->open();
        BelegZeileSuchen(F, *ID);
    } catch (const std::exception& e) {
        // A fault in the mailing or in the reopening ends the command before the focus and the
        // click below.
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    if (TDBGrid_plus* g = F->DBG(F->Kopf()); g && g->isVisible() && g->isEnabled())
        g->setFocus();
    if (Art == TBelegArt::Auftrag)
        LogZeileSchreiben(u"MailanKundenAktuellerAuftrag1Click DBG_Auftrag.OnCellClick"_s, true, 1);
    F->DBG_CellClick(F->Kopf(), 0);
}

void BelegmailEinrichten(TWerkstattbelegFenster* F)
{
    const bool Auftrag = F->Namen().Art == TBelegArt::Auftrag;
    BelegEintragAktivieren(F, Auftrag ? u"Mail an Kunden (Aktueller Auftrag)"_s : u"Mail an Kunden (Aktuelles Angebot)"_s,
                           Auftrag ? u"MailanKundenAktuellerAuftrag1"_s : u"MailanKundenAktuellesAngebot"_s,
                           [F] { MailAnKundeClick(F); });
}

} // namespace korv
