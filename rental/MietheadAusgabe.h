// The output commands of the rental-order window: the contract of the shown order and of every
// listed one, the blank form, the packing list and the six lists over the listed orders, the
// turnover by tour type, the offer and confirmation mails and the contract's PDF copy. The
// printouts themselves are built below the window (database/queries/Mietreports.h,
// Mietlistenreports.h, MietmailVersand.h); here they are asked for, shown and printed.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"
#include "database/queries/Mietlistenreports.h"
#include "database/queries/MietmailVersand.h"

#include <QList>
#include <QObject>

#include <functional>

namespace korv {

class TFmiethead;
class TBelegVorschau;
class TMietvertragReport;

// The window's entries of the menus "Report" and "Extras" that run the commands below.
QList<TMenueEintrag> MietheadAusgabeMenue(TFmiethead* F);

class TMietheadAusgabe : public QObject {
    Q_OBJECT
public:
    explicit TMietheadAusgabe(TFmiethead* F);
    // The window's one object, made at its first command.
    static TMietheadAusgabe& Von(TFmiethead* F);

    // The contract of the shown order: "Vorschau", "Drucken" and "Drucken mit Wahl der
    // Standard-Einstellungen" (both print the copies last asked for).
    void Vorschau_Mietauftrag();
    void MietvertragDrucken(bool MitWahl);
    // "ALLE selektierten Drucken": asks for 1 to 3 copies, which stay for later prints, and
    // prints the contract of every listed order, each shown in turn; the status bar's cancel
    // stops it after the order being printed.
    void MI_ALLEselektiertenDruckenClick();
    // The blank form (preview, print).
    void BlankoVorschau();
    void BlankoDrucken();
    // "Als PDF speichern und anzeigen": the path written, empty when none.
    QString MietauftragAlsPDFspeichern(bool Anzeigen);
    // The contract preview for the layout settings: the shown order, else the newest one.
    void LayoutVorschau();

    // The packing list over all listed orders, previewed or printed.
    void PacklisteErzeugen(bool Drucken, bool NurVerwendeteObjekte, bool MitWahl = false);
    // One of the six lists over the listed orders.
    void ListeAusgeben(TMietliste Art, bool Vorschau, bool MitWahl);
    // The turnover of the listed orders of the chosen tour types, told with InfoMessage.
    double UmsatzlisteErzeugen(bool TT_Alles, bool TT_Fest, bool TT_Anfrage, bool InfoMessage);
    // "E-Mail Angebot" and "E-Mail Auftragsbestätigung" of the shown order.
    void MailSenden(TMietmailThema Thema);

    // The copies each contract print makes.
    int Kopien() const { return Kopien_; }

private:
    // The contract of that order prepared; false (the user told where needed) when it cannot be.
    bool VertragVorbereiten(TMietvertragReport& r, qint64 ID);
    // Shows the listed order of that row with its own lines.
    void ZeileZeigen(int Zeile);
    // A command on the order the window shows: run with its key when a report command may run
    // (the user told why not) and an order is shown; a fault reaches the user as an error.
    void MitGezeigtemAuftrag(const std::function<void(qint64 ID)>& Befehl);

    TFmiethead* F_;
    TBelegVorschau* Vertragsvorschau_;
    TBelegVorschau* Listenvorschau_;
    int Kopien_ = 1;
};

} // namespace korv
