/*
 * Brings the list entries in the menus of the quote and order windows to life.
 * BeleglistenEinrichten finds the entries by their caption and connects each to a command; some
 * exist for orders only. The commands that replace the list first refuse while input is unsaved,
 * then put another statement on the head dataset and open it, so the window's own grid shows the
 * result. The commands for amounts and for the change of state work on the orders the list holds
 * at that moment.
 */
#include "documents/Beleglisten.h"

#include "controls/Fenster.h"
#include "controls/binding/Eingabehilfen.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "database/business/Zustandswechsel.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/queries/BeleglistenAbfragen.h"
#include "database/queries/UmwandlungAbfragen.h"
#include "documents/WerkstattbelegFenster.h"
#include "documents/ZustandswechselDialog.h"
#include "platform/dialog/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv {

QAction* BelegEintragAktivieren(TWerkstattbelegFenster* F, const QString& Text, const QString& Name,
                                std::function<void()> Befehl)
{
    // The caption is the only link to the menu, so it must match letter for letter. Entries that
    // open a submenu are passed over, the first match wins, and null tells the caller that there
    // is none.
    for (QAction* a : F->findChildren<QAction*>())
        if (!a->menu() && a->text() == Text) {
            a->setObjectName(Name);
            a->setEnabled(true);
            // The window is the connection's context, so the command ends with it and cannot run
            // on a window already destroyed.
            QObject::connect(a, &QAction::triggered, F, std::move(Befehl));
            return a;
        }
    return nullptr;
}

std::optional<qint64> AktuellerBeleg(TWerkstattbelegFenster* F)
{
    const QVariant id = ZeilenWert(F->Kopf().FDQ, F->Namen().Praefix + u"ID"_s);
    return id.isNull() ? std::nullopt : std::optional<qint64>(id.toLongLong());
}

// Makes the row with that key the current one; without a match the position stays where it was.
void BelegZeileSuchen(TWerkstattbelegFenster* F, qint64 ID)
{
    data::Dataset* q = F->Kopf().FDQ;
    if (!q->isOpen())
        return;
    // All rows are fetched first, as the loop goes by recordCount and would miss those not yet
    // loaded.
    q->fetchAll();
    const int i = q->fieldByName(F->Namen().Praefix + u"ID"_s)->index();
    for (int r = 0; r < q->recordCount(); ++r)
        if (q->value(r, i).toLongLong() == ID) {
            // Rows are read counting from 0 but moveTo counts from 1: a match at r = 0 goes to row
            // 1.
            q->moveTo(r + 1);
            return;
        }
}

// A list of the menu replaces the shown one: not while the window holds unsaved input, which
// the next row click would throw away.
bool UngespeichertGemeldet(TWerkstattbelegFenster* F)
{
    // Looks at each table of the window, since an open labour or material line would be lost just
    // as an open head would.
    for (TDatenfensterTabelle* t : F->Kern().Tabellen())
        if (t->AQ == AQ_Neu || t->AQ == AQ_Aendern) {
            ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
            return true;
        }
    return false;
}

namespace {

bool IstAuftrag(const TWerkstattbelegFenster* F)
{
    return F->Namen().Art == TBelegArt::Auftrag;
}

// Opens the head list on the statement just set, focuses the grid, shows the first row as a
// click does and counts the rows.
void ListeZeigen(TWerkstattbelegFenster* F, const QString& Log, const QString& KlickLog)
{
    data::Dataset* q = F->Kopf().FDQ;
    // Logged before the opening, so that a statement the database rejects is in the log as well.
    if (!Log.isEmpty())
        LogZeileSchreiben(Log + q->sql(), true, 1);
    q->open();
    q->fetchAll();
    TDBGrid_plus* g = F->DBG(F->Kopf());
    if (g && g->isVisible() && g->isEnabled())
        g->setFocus();
    if (!KlickLog.isEmpty())
        LogZeileSchreiben(KlickLog, true, 1);
    F->DBG_CellClick(F->Kopf(), 0);
    TrefferAnzeigen(F, q->recordCount(), false);
}

// Runs a list command; a database error is shown and leaves the window as it is.
void Ausfuehren(const std::function<void()>& Befehl)
{
    try {
        Befehl();
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void AlleZeigen(TWerkstattbelegFenster* F)
{
    if (UngespeichertGemeldet(F))
        return;
    // The shared search: the first press enters search mode, the second runs the empty search,
    // which leaves the finished documents out.
    F->A_SuchenExecute(F->Kopf());
    F->A_SuchenExecute(F->Kopf());
}

void OhneZustaendigenZeigen(TWerkstattbelegFenster* F)
{
    if (UngespeichertGemeldet(F))
        return;
    Ausfuehren([F] {
        // Only puts the statement on the head dataset; ListeZeigen opens it. Both stand inside
        // Ausfuehren, so an error in either is shown to the user.
        BelegeOhneZustaendigenAbfrage(*F->Kopf().FDQ, F->Namen().Art);
        if (IstAuftrag(F))
            ListeZeigen(F, u"FDQ_Auftrag.SQL.Text: "_s,
                        u"AufträgeohneMonteurohneabholbereiterledigt1Click DBG_Auftrag.OnCellClick"_s);
        else
            ListeZeigen(F, u"F_Angebot.AufträgeohneZustaendigenClick FDQ_Angebot.SQL.Text: "_s, {});
    });
}

void KurzwahlZeigen(TWerkstattbelegFenster* F, const QString& Taste)
{
    if (UngespeichertGemeldet(F))
        return;
    Ausfuehren([F, Taste] {
        BelegeKurzwahlAbfrage(*F->Kopf().FDQ, F->Namen().Art, Taste);
        // Quotes pass empty log texts, for which ListeZeigen writes no log line.
        if (IstAuftrag(F))
            ListeZeigen(F, u"FDQ_Auftrag.SQL.Text: "_s, u"AuftraegeNachKurzwahlZeigen DBG_Auftrag.OnCellClick"_s);
        else
            ListeZeigen(F, {}, {});
    });
}

void AufgabenZeigen(TWerkstattbelegFenster* F)
{
    if (UngespeichertGemeldet(F))
        return;
    Ausfuehren([F] {
        data::Dataset* q = F->Kopf().FDQ;
        AuftraegeMitAufgabeAbfrage(*q);
        q->open();
        q->fetchAll();
    });
}

// The keys, types and states of the shown orders, in the list's order.
QList<TAngezeigterBeleg> AngezeigteAuftraege(TWerkstattbelegFenster* F)
{
    QList<TAngezeigterBeleg> l;
    data::Dataset* q = F->Kopf().FDQ;
    // A closed list counts as no orders shown and gives an empty result.
    if (!q->isOpen())
        return l;
    q->fetchAll();
    const int id = q->fieldByName(feld::WSA_ID)->index();
    const int typ = q->fieldByName(feld::WSA_Typ)->index();
    const int zustand = q->fieldByName(feld::WSA_Zustand)->index();
    for (int r = 0; r < q->recordCount(); ++r)
        l.append({q->value(r, id).toLongLong(), q->value(r, typ).toString(), q->value(r, zustand).toString()});
    return l;
}

// Adds up the orders of the whole list as shown, whichever row is current.
void BetraegeZeigen(TWerkstattbelegFenster* F)
{
    Ausfuehren([F] {
        QList<qint64> IDs;
        for (const TAngezeigterBeleg& b : AngezeigteAuftraege(F))
            IDs << b.ID;
        ui::DialogService::information(BetragsUebersichtText(BetraegeDerAuftraege(IDs)));
    });
}

void ZustandWechselnAuswahl(TWerkstattbelegFenster* F)
{
    // Remembered before anything else, because fetching the list and opening it again can move the
    // current row; both ways out of this method return to it.
    const std::optional<qint64> Vorher = AktuellerBeleg(F);
    const TZustandswechselAuswahl Auswahl = ZustandswechselPruefen(AngezeigteAuftraege(F));
    if (!Auswahl.Erlaubt) {
        ui::DialogService::information(Auswahl.Meldung);
        if (Vorher)
            BelegZeileSuchen(F, *Vorher);
        return;
    }
    QStringList Zustaende;
    if (auto* z = F->findChild<QComboBox*>(u"Cob_Zustand"_s))
        for (int i = 0; i < z->count(); ++i)
            Zustaende << z->itemText(i);
    // The choices are those of the window's own state box. A result without a value means that the
    // dialog ended without a change, and then nothing is reported.
    const std::optional<TZustandswechselErgebnis> Ergebnis = TF_Zustandswechsel::Ausfuehren(
        TZustandswechselZiel::Auftrag, Auswahl.IDs, Zustaende, Auswahl.Zustand, F, QCursor::pos());
    if (Ergebnis && !Ergebnis->Meldung().isEmpty())
        ui::DialogService::information(Ergebnis->Meldung());
    // Exactly the orders that were shown, with what they hold now, also after a cancel.
    Ausfuehren([F, &Auswahl, Vorher] {
        // The list is opened by its keys and not by its former statement, which might no longer
        // find an order whose state has just changed.
        AuftraegeNachIDsAbfrage(*F->Kopf().FDQ, Auswahl.IDs);
        data::Dataset* q = F->Kopf().FDQ;
        q->open();
        // The row is set before the cell click below, as the click shows the details of whichever
        // row is current.
        if (Vorher)
            BelegZeileSuchen(F, *Vorher);
        F->activateWindow();
        F->DBG_CellClick(F->Kopf(), 0);
    });
}

void AlteAbholungenSchliessen()
{
    // The time is taken once and used for both the question and the change, so the limit the user
    // agreed to also holds if the dialog stays open past midnight.
    const double Jetzt = DatumZeitZuZeitwert(QDateTime::currentDateTime());
    if (ui::DialogService::ask(AbholFrage(AbholGrenztag(Jetzt)), ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    Ausfuehren([Jetzt] {
        const TZustandswechselErgebnis r = AlteAbholungenErledigen(Jetzt);
        if (!r.Meldung().isEmpty())
            ui::DialogService::information(r.Meldung());
    });
}

} // namespace

void BeleglistenEinrichten(TWerkstattbelegFenster* F)
{
    const bool Auftrag = IstAuftrag(F);
    // Kept because the employees' entries go into the same menu: its parent is that menu, and if
    // the entry is not found they are left out.
    QAction* Alle = BelegEintragAktivieren(F, Auftrag ? u"Alle Aufträge"_s : u"Alle Angebote"_s,
                                           Auftrag ? u"AlleAufträge1"_s : u"AlleAngebote1"_s, [F] { AlleZeigen(F); });
    BelegEintragAktivieren(F, Auftrag ? u"Aufträge ohne Zuständigen"_s : u"Angebote ohne Zuständigen"_s,
                           Auftrag ? u"AufträgeohneMonteurohneabholbereiterledigt1"_s : u"AufträgeohneZustaendigen"_s,
                           [F] { OhneZustaendigenZeigen(F); });
    // One item per employee who holds a function key, below the window's lists.
    if (auto* Ansicht = Alle ? qobject_cast<QMenu*>(Alle->parent()) : nullptr)
        MitarbeiterKurzwahlMenue(Ansicht, u"Aufträge"_s, [F](QAction* a) {
            // The entry's shortcut carries the employee's function key as text, and that text
            // selects the documents.
            KurzwahlZeigen(F, a->shortcut().toString());
        }, F);
    // The entries that follow belong to the order window alone; their commands read order fields
    // or change order states.
    if (!Auftrag)
        return;
    BelegEintragAktivieren(F, u"Zu erledigende Aufgaben"_s, u"ZuerledigendeAufgaben1"_s, [F] { AufgabenZeigen(F); });
    BelegEintragAktivieren(F, u"Beträge der selektierten Aufträge zeigen"_s,
                           u"BeträgederselektiertenAufträgeermitteln1"_s, [F] { BetraegeZeigen(F); });
    BelegEintragAktivieren(F, u"Abholtermin > 14 Tage: Zustand auf \"ERLEDIGT\" setzen"_s,
                           u"Abholtermin14TageZustandaufERLEDIGTsetzen1"_s, [] { AlteAbholungenSchliessen(); });
    BelegEintragAktivieren(F, u"Zustand wechseln (Auswahl)"_s, u"ZustandwechselnAuswahl1"_s,
                           [F] { ZustandWechselnAuswahl(F); });
}

} // namespace korv
