/*
 * Turns the menu entries of the rental-order window into printed, previewed or mailed output. An
 * entry's lambda fetches the window's TMietheadAusgabe through Von, and the command takes order
 * keys from the window: the shown order's key, or the keys of the listed orders. A report object
 * is prepared from them and goes straight to a printer function or into a preview, which takes
 * ownership of it. The work runs inside ReportBefehl, for several commands behind a check for
 * unsaved input. Kopien_ links the commands: the batch print sets it and later contract prints use
 * it.
 */
#include "rental/MietheadAusgabe.h"

#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/Zahlen.h"
#include "database/business/Mietrechnung.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Mietreports.h"
#include "platform/dialog/DialogService.h"
#include "rental/MietheadFenster.h"
#include "rental/Zeilenwerte.h"
#include "shell/datenfenster/Berichtausgabe.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/GridKlick.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString IDFeld = feld::MIH_ID;

// "Bitte speichern Sie zunächst Ihre Änderungen." while a table holds a new or changed record.
bool Ungespeichert(TDatenfensterForm* F)
{
    // Looks through the window's tables, so a line being entered blocks a command just as the
    // order itself does. The first hit ends the search, which keeps it to one message.
    for (TDatenfensterTabelle* t : F->Kern().Tabellen())
        if (t->AQ == AQ_Neu || t->AQ == AQ_Aendern) {
            ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
            return true;
        }
    return false;
}

// Reached from two places: a contract whose preparation reports TransportUStFehlt, and a list that
// could not be prepared although orders were listed.
void TransportsatzFehlt()
{
    FehlendeEinstellungAbfragen(MietUStTransportControl, MietUStTransportTitel, u"Mietauftrag"_s, true, true, true);
}

// A contract's copies are printed one after the other on the printer chosen for the first.
bool KopienDrucken(const TReportDrucker& Drucker, report::Report& r, int Kopien)
{
    // Ends at the first copy the printer function refuses: a false for copy 1 of 3 leaves copies 2
    // and 3 unprinted.
    for (int i = 0; i < Kopien; ++i)
        if (!Drucker(r, DruckerMietvertrag))
            return false;
    return true;
}

// One row yields three menu entries. Titel becomes the submenu below Report and Name the stem of
// the entry names, so Name has to stay unique within the table.
struct TListenEintrag {
    TMietliste Art;
    const char16_t* Titel;
    const char16_t* Name;
};
constexpr TListenEintrag Listen[] = {
    {TMietliste::Komprimiert, u"Liste Aufträge", u"MI_ListeAuftraege"},
    {TMietliste::Detailliert, u"Liste Aufträge detailliert", u"MI_ListeAuftraegeDetailliert"},
    {TMietliste::UebersichtMitSummen, u"Liste Aufträge Übersicht mit Summen", u"MI_ListeUebersichtMitSummen"},
    {TMietliste::UebersichtOhneSummen, u"Liste Aufträge Übersicht ohne Summen", u"MI_ListeUebersichtOhneSummen"},
    {TMietliste::VerwendeteObjekte, u"Liste verwendete Objekte", u"MI_ListeVerwendeteObjekte"},
    {TMietliste::Partner, u"Partner", u"MI_ListePartner"},
};

} // namespace

QList<TMenueEintrag> MietheadAusgabeMenue(TFmiethead* F)
{
    // Resolved when an entry is run, not while the menu is built. The lambdas hold F as a plain
    // pointer, so the window has to exist whenever an entry runs.
    const auto A = [F] { return &TMietheadAusgabe::Von(F); };
    const QString Vertrag = u"Report|Mietvertrag"_s;
    const QString Blanko = u"Report|Mietvertrag_Blanko"_s;
    const QString Pack = u"Report|Packliste"_s;
    const QString MitWahl = u"Drucken mit Wahl der Standard-Einstellungen"_s;
    QList<TMenueEintrag> E{
        {.Menue = Vertrag, .Name = u"Vorschau_Mietauftrag"_s, .Text = u"Vorschau"_s,
         .Ausfuehren = [A] { A()->Vorschau_Mietauftrag(); }},
        {.Menue = Vertrag, .Name = u"MI_Mietvertrag"_s, .Text = u"Drucken"_s,
         .Ausfuehren = [A] { A()->MietvertragDrucken(false); }},
        {.Menue = Vertrag, .Name = u"MI_DruckenmitWahlderStandardEinstellungen"_s, .Text = MitWahl,
         .Ausfuehren = [A] { A()->MietvertragDrucken(true); }},
        {.Menue = Vertrag, .Name = u"AlsPDFspeichernundanzeigen1"_s, .Text = u"Als PDF speichern und anzeigen"_s,
         .Ausfuehren = [A] { A()->MietauftragAlsPDFspeichern(true); }, .Kuerzel = u"Ctrl+Alt+S"_s,
         .TrennlinieDavor = true},
        {.Menue = Vertrag, .Name = u"MI_ALLEselektiertenDrucken"_s, .Text = u"ALLE selektierten Drucken"_s,
         .Ausfuehren = [A] { A()->MI_ALLEselektiertenDruckenClick(); }, .TrennlinieDavor = true},
        {.Menue = Blanko, .Name = u"Vorschau7"_s, .Text = u"Vorschau"_s, .Ausfuehren = [A] { A()->BlankoVorschau(); }},
        {.Menue = Blanko, .Name = u"Drucken9"_s, .Text = u"Drucken"_s, .Ausfuehren = [A] { A()->BlankoDrucken(); }},
        {.Menue = Pack, .Name = u"MI_PacklisteVorschau"_s, .Text = u"Vorschau"_s,
         .Ausfuehren = [A] { A()->PacklisteErzeugen(false, false); }},
        {.Menue = Pack, .Name = u"MI_PacklisteDrucken"_s, .Text = u"Drucken"_s,
         .Ausfuehren = [A] { A()->PacklisteErzeugen(true, false); }},
        {.Menue = Pack, .Name = u"MI_PacklisteDruckenMitDruckeinstellungen"_s, .Text = MitWahl,
         .Ausfuehren = [A] { A()->PacklisteErzeugen(true, false, true); }},
    };
    for (const TListenEintrag& l : Listen) {
        const QString Menue = u"Report|"_s + QString::fromUtf16(l.Titel);
        const QString Name = QString::fromUtf16(l.Name);
        // Copied so that the lambdas hold the value itself when they run after the loop. The row
        // MI_ListePartner, for example, adds MI_ListePartnerVorschau, MI_ListePartnerDrucken and
        // MI_ListePartnerDruckenMitWahl.
        const TMietliste Art = l.Art;
        E << TMenueEintrag{.Menue = Menue, .Name = Name + u"Vorschau"_s, .Text = u"Vorschau"_s,
                           .Ausfuehren = [A, Art] { A()->ListeAusgeben(Art, true, false); }}
          << TMenueEintrag{.Menue = Menue, .Name = Name + u"Drucken"_s, .Text = u"Drucken"_s,
                           .Ausfuehren = [A, Art] { A()->ListeAusgeben(Art, false, false); }}
          << TMenueEintrag{.Menue = Menue, .Name = Name + u"DruckenMitWahl"_s, .Text = MitWahl,
                           .Ausfuehren = [A, Art] { A()->ListeAusgeben(Art, false, true); }};
    }
    const QString Auswertung = u"Extras|Auswertung"_s;
    // The three turnover entries differ in the first three flags: TT_Alles alone, TT_Fest alone,
    // or TT_Fest together with TT_Anfrage. The fourth argument makes the result appear as a
    // message.
    E << TMenueEintrag{.Menue = Auswertung, .Name = u"MI_UmsatzAlle"_s, .Text = u"Umsatz (Tour-Typ: alle)"_s,
                       .Ausfuehren = [A] { A()->UmsatzlisteErzeugen(true, false, false, true); },
                       .Untermenue = u"MI_Extras|MI_Auswertung"_s}
      << TMenueEintrag{.Menue = Auswertung, .Name = u"MI_UmsatzAuftrag"_s, .Text = u"Umsatz (Tour-Typ: Auftrag)"_s,
                       .Ausfuehren = [A] { A()->UmsatzlisteErzeugen(false, true, false, true); }}
      << TMenueEintrag{.Menue = Auswertung, .Name = u"MI_UmsatzAuftragAnfrage"_s,
                       .Text = u"Umsatz (Tour-Typ: Auftrag + Anfrage)"_s,
                       .Ausfuehren = [A] { A()->UmsatzlisteErzeugen(false, true, true, true); }}
      << TMenueEintrag{.Menue = u"Extras"_s, .Name = u"BestätigungsMailanKunden1"_s,
                       .Text = u"E-Mail Auftragsbestätigung"_s,
                       .Ausfuehren = [A] { A()->MailSenden(TMietmailThema::Mietauftrag); }, .TrennlinieDavor = true}
      << TMenueEintrag{.Menue = u"Extras"_s, .Name = u"EMailAngebot1"_s, .Text = u"E-Mail Angebot"_s,
                       .Ausfuehren = [A] { A()->MailSenden(TMietmailThema::Mietangebot); }};
    return E;
}

TMietheadAusgabe::TMietheadAusgabe(TFmiethead* F)
    : QObject(F), F_(F), Vertragsvorschau_(new TBelegVorschau(F, u"Vorschau_Mietvertrag"_s)),
      Listenvorschau_(new TBelegVorschau(F, u"Vorschau_Mietliste"_s))
{
    // Von searches for exactly this name. If the two literals differed, each command would create
    // a further object with its own copy count.
    setObjectName(u"MietheadAusgabe"_s);
}

TMietheadAusgabe& TMietheadAusgabe::Von(TFmiethead* F)
{
    // The object is a QObject child of F and is deleted with the window, so the returned reference
    // holds for as long as the window does.
    if (auto* a = F->findChild<TMietheadAusgabe*>(u"MietheadAusgabe"_s, Qt::FindDirectChildrenOnly))
        return *a;
    return *new TMietheadAusgabe(F);
}

// Vorbereitet alone lets the caller print. A missing transport rate brings up the query for that
// setting but still yields false, so the user starts the command again afterwards. An order that
// is not found yields false without a message from here.
bool TMietheadAusgabe::VertragVorbereiten(TMietvertragReport& r, qint64 ID)
{
    switch (r.Vorbereiten(ID, HeuteTag())) {
    case TMietvertragReport::TErgebnis::Vorbereitet:
        return true;
    case TMietvertragReport::TErgebnis::TransportUStFehlt:
        TransportsatzFehlt();
        return false;
    case TMietvertragReport::TErgebnis::NichtGefunden:
        return false;
    }
    // Reached just for a result outside the three named cases, which then counts as not prepared.
    return false;
}

void TMietheadAusgabe::MitGezeigtemAuftrag(const std::function<void(qint64 ID)>& Befehl)
{
    if (!ReportBefehlMoeglich(F_))
        return;
    ReportBefehl([&] {
        // Without a shown order there is no key, and Befehl is skipped without a message. Callers
        // capture their locals by reference, so Befehl has to run before this method returns.
        if (const std::optional<qint64> ID = GezeigterKopf(F_, IDFeld))
            Befehl(*ID);
    });
}

void TMietheadAusgabe::Vorschau_Mietauftrag()
{
    MitGezeigtemAuftrag([this](qint64 ID) {
        auto r = std::make_unique<TMietvertragReport>();
        if (!VertragVorbereiten(*r, ID))
            return;
        // Taken before r is moved away. The report lives on the heap, so the pointer stays valid
        // while the preview holds it. The print callback reads Kopien_ when it runs, so a copy
        // count changed while the preview is open applies to that print.
        report::Report* Bericht = &r->Report();
        Vertragsvorschau_->Zeigen(std::move(r), [this, Bericht] {
            ReportBefehl([&] { KopienDrucken(FensterDrucker(false), *Bericht, Kopien_); });
        });
    });
}

void TMietheadAusgabe::MietvertragDrucken(bool MitWahl)
{
    MitGezeigtemAuftrag([&](qint64 ID) {
        // Printing directly needs the report just for the length of this call, hence the stack
        // object instead of the preview's unique_ptr.
        TMietvertragReport r;
        if (VertragVorbereiten(r, ID))
            KopienDrucken(FensterDrucker(MitWahl), r.Report(), Kopien_);
    });
}

void TMietheadAusgabe::ZeileZeigen(int Zeile)
{
    data::Dataset* q = F_->Kopf().FDQ;
    // Records are counted from 1 and rows from 0: Zeile 0 moves to record 1.
    q->moveTo(Zeile + 1);
    Action_GridClick(F_, F_->Kern().FormRecArr, F_->DBG(F_->Kopf()), F_->Kopf().AQ, true);
    NachbarGridsZeigen(F_, F_->Kern().FormRecArr, F_->DBG(F_->Kopf()));
}

void TMietheadAusgabe::MI_ALLEselektiertenDruckenClick()
{
    // Moving through the list would throw unsaved input away.
    if (!ReportBefehlMoeglich(F_))
        return;
    const QString Titel = MeldungFuellen(u"Anzahl pro selektiertem @@"_s, {u"Mietauftrag"_s});
    const std::optional<QString> Eingabe = ui::DialogService::input(Titel, Titel, u"1"_s);
    if (!Eingabe)
        return;
    const QString Anzahl = Eingabe->trimmed();
    // Compared as text after trimming: " 2 " passes, while "02", "0" and "4" are refused. Kopien_
    // then keeps its former value.
    if (Anzahl != u"1"_s && Anzahl != u"2"_s && Anzahl != u"3"_s) {
        ui::DialogService::information(MeldungFuellen(u"Der Wert muss zwischen @@ und @@ liegen."_s, {u"1"_s, u"3"_s}));
        return;
    }
    Kopien_ = Anzahl.toInt();
    // The keys are read once, and i serves both as list row and as index into IDs. The list must
    // therefore keep its order and contents while the run lasts.
    const QList<qint64> IDs = AngezeigteKoepfe(F_, IDFeld);
    // Cleared first, because a cancel left over from an earlier run would end this one after its
    // first order.
    FortschrittAbbrechen = false;
    FortschrittStarten(int(IDs.size()), 1, true);
    // One printer choice for the whole run.
    const TReportDrucker Drucker = FensterDrucker(false);
    ReportBefehl([&] {
        for (int i = 0; i < IDs.size(); ++i) {
            ZeileZeigen(i);
            TMietvertragReport r;
            // A failed preparation or a refused print ends the whole run, not just this order. The
            // progress display is still closed after the loop.
            if (!VertragVorbereiten(r, IDs[i]) || !KopienDrucken(Drucker, r.Report(), Kopien_))
                break;
            // The status bar's cancel button is looked at between two orders.
            QElapsedTimer Uhr;
            // The loop below handles events for about 200 ms, in slices of at most 50 ms, so a
            // click on cancel can arrive before the flag is read. Ten orders thus take about two
            // seconds longer.
            Uhr.start();
            while (Uhr.elapsed() < 200)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            FortschrittSchritt(1, {});
            if (FortschrittAbbrechen) {
                ui::DialogService::information(u"Vorgang vom Benutzer abgebrochen"_s);
                break;
            }
        }
    });
    FortschrittBeenden();
}

void TMietheadAusgabe::BlankoVorschau()
{
    // The blank form needs neither an order nor saved input, so there is no check for unsaved
    // changes here.
    ReportBefehl([&] {
        auto r = std::make_unique<TMietvertragReport>();
        r->BlankoVorbereiten(DruckJetzt());
        report::Report* Bericht = &r->Report();
        Vertragsvorschau_->Zeigen(std::move(r), [Bericht] {
            ReportBefehl([&] { FensterDrucker(false)(*Bericht, DruckerMietvertrag); });
        });
    });
}

void TMietheadAusgabe::BlankoDrucken()
{
    ReportBefehl([&] {
        TMietvertragReport r;
        r.BlankoVorbereiten(DruckJetzt());
        FensterDrucker(false)(r.Report(), DruckerMietvertrag);
    });
}

QString TMietheadAusgabe::MietauftragAlsPDFspeichern(bool Anzeigen)
{
    QString Pfad;
    // Unsaved input: silently nothing, the copy would not show it.
    if (!ReportBefehlMoeglich(F_, false))
        return Pfad;
    ReportBefehl([&] {
        // The qualified ::korv:: name below reaches the free function. Unqualified, the lookup
        // would stop at this member of the same name. Pfad is filled by that call and stays empty
        // when no order is shown.
        if (const std::optional<qint64> ID = GezeigterKopf(F_, IDFeld))
            ::korv::MietauftragAlsPDFspeichern(*ID, HeuteTag(), Anzeigen, Pfad);
    });
    // Shown anew as after a click on the first column: the "pdf" button then knows the copy.
    F_->DBG_CellClick(F_->Kopf(), 0);
    return Pfad;
}

void TMietheadAusgabe::LayoutVorschau()
{
    // An order has to be shown first, since Vorschau_Mietauftrag takes its key from the window.
    if (BelegFuerLayoutZeigen(F_, u"Mietauftrag"_s, tabelle::MIETHEAD, IDFeld))
        Vorschau_Mietauftrag();
}

void TMietheadAusgabe::PacklisteErzeugen(bool Drucken, bool NurVerwendeteObjekte, bool MitWahl)
{
    if (Ungespeichert(F_))
        return;
    ReportBefehl([&] {
        auto r = std::make_unique<TPacklistenReport>();
        r->Vorbereiten(AngezeigteKoepfe(F_, IDFeld), NurVerwendeteObjekte);
        report::Report* Bericht = &r->Report();
        // When printing, r ends with this lambda, after the printer function has returned. The
        // preview takes r over instead, and its print callback uses FensterDrucker(false) whatever
        // MitWahl says.
        if (Drucken) {
            FensterDrucker(MitWahl)(*Bericht, DruckerPackliste);
            return;
        }
        Listenvorschau_->Zeigen(std::move(r), [Bericht] {
            ReportBefehl([&] { FensterDrucker(false)(*Bericht, DruckerPackliste); });
        });
    });
}

void TMietheadAusgabe::ListeAusgeben(TMietliste Art, bool Vorschau, bool MitWahl)
{
    ReportBefehl([&] {
        const QList<qint64> IDs = AngezeigteKoepfe(F_, IDFeld);
        auto r = std::make_unique<TMietlistenReport>();
        if (!r->Vorbereiten(Art, IDs, HeuteTag())) {
            // An empty list has no sums; a listed order without the transport rate cannot be split.
            if (!IDs.isEmpty())
                TransportsatzFehlt();
            return;
        }
        report::Report* Bericht = &r->Report();
        // Captured by value below, because the preview's print callback runs after this command
        // has returned.
        const QString Drucker = MietlistenDrucker(Art);
        if (!Vorschau) {
            FensterDrucker(MitWahl)(*Bericht, Drucker);
            return;
        }
        Listenvorschau_->Zeigen(std::move(r), [Bericht, Drucker] {
            ReportBefehl([&] { FensterDrucker(false)(*Bericht, Drucker); });
        });
    });
}

double TMietheadAusgabe::UmsatzlisteErzeugen(bool TT_Alles, bool TT_Fest, bool TT_Anfrage, bool InfoMessage)
{
    // A result of 0 also stands for unsaved input and for an empty list, not just for a turnover
    // of zero.
    if (Ungespeichert(F_))
        return 0;
    double Umsatz = 0;
    ReportBefehl([&] {
        const QList<qint64> IDs = AngezeigteKoepfe(F_, IDFeld);
        if (IDs.isEmpty())
            return;
        const TTourUmsatz u = ::korv::UmsatzlisteErzeugen(IDs, TT_Alles, TT_Fest, TT_Anfrage);
        Umsatz = u.Umsatz;
        if (InfoMessage)
            ui::DialogService::information(u"Anzahl Touren: "_s + QString::number(u.Touren) + u"\r\n"_s
                                           + u"Umsatz: "_s + FloatZuText(0, 10, u.Umsatz));
    });
    return Umsatz;
}

void TMietheadAusgabe::MailSenden(TMietmailThema Thema)
{
    MitGezeigtemAuftrag([&](qint64 ID) {
        const TMietmailVersand v = MietmailSenden(ID, Thema, HeuteTag());
        // A mail that was not handed over is reported only when a reason came with it; an empty
        // Meldung stays silent.
        if (!v.Uebergeben && !v.Meldung.isEmpty())
            ui::DialogService::information(v.Meldung);
    });
}

// Forwards to the output object, which Von creates here if no output command has run yet.
void TFmiethead::LayoutVorschau()
{
    TMietheadAusgabe::Von(this).LayoutVorschau();
}

} // namespace korv
