#include "shell/datenfenster/GridKlick.h"

#include "controls/KomponentenIndex.h"
#include "core/Log.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/datenfenster/Nachbartabellen.h"
#include "database/datenfenster/Feldverzeichnis.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Tabellenabfragen.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QTableView>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// One key field of the clicked row.
struct ClickRec {
    QString Feldname;
    QVariant Wert;
    QString ForeignKeyTo;
};

// Sets the query to the rows of the table whose fields hold the values and opens it; an error is
// logged and leaves the query closed.
void AbfrageNachSchluesseln(data::Dataset* q, const QString& Tabelle, const QStringList& Felder,
                            const QVariantList& Werte)
{
    try {
        q->close();
        if (!ZeilenNachSchluesselnAbfrage(*q, Tabelle, Felder, Werte))
            return;
        q->open();
    } catch (const std::exception& e) {
        LogZeileSchreiben(u"NachbarGridsAktualisieren "_s + Tabelle + u": "_s + QString::fromUtf8(e.what()),
                          true, 1);
    }
}

bool AlleWerteVorhanden(const QVariantList& Werte)
{
    for (const QVariant& w : Werte)
        if (VariantLeer(w))
            return false;
    return true;
}

// The head of a clicked line row: located among the shown heads, else queried on its own.
void KopfZeigen(QWidget* Form, TDatContRecArray& RecArr, QTableView* KopfGrid,
                const QString& Kopf, const QList<ClickRec>& ZeilenKeys)
{
    QStringList felder;
    QVariantList werte;
    for (const ClickRec& k : ZeilenKeys)
        if (FeldInTabelleDefiniert(Kopf, k.ForeignKeyTo)) {
            felder << k.ForeignKeyTo;
            werte << k.Wert;
        }
    data::Dataset* q = AbfrageDesGrids(KopfGrid);
    // A row that names no head (or a line table that names none of the head's keys) leaves the
    // head grid as it is.
    if (!q || felder.isEmpty() || !AlleWerteVorhanden(werte))
        return;
    if (q->isOpen() && !q->isEmpty() && felder.size() <= 3 && ZeileSuchen(*q, felder, werte)) {
        DatensatzInFormAnzeigen(Form, RecArr, q, Kopf);
        return;
    }
    AbfrageNachSchluesseln(q, Kopf, felder, werte);
    if (q->isOpen() && !q->isEmpty()) {
        q->first();
        DatensatzInFormAnzeigen(Form, RecArr, q, Kopf);
    }
}

// Another grid of the window follows the keys of the clicked row and of its head.
void NachbarZeigen(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid, const QString& Tabelle,
                   const QString& Geklickt, const QString& Kopf)
{
    QStringList felder;
    QVariantList werte;
    for (const TDatControlRec& r : RecArr) {
        if (!r.PrimaryKey || r.ForeignKeyTo.isEmpty() || !TextGleich(r.Tabelle, Tabelle))
            continue;
        if (!FeldInTabelleDefiniert(Geklickt, r.ForeignKeyTo)
            && (Kopf.isEmpty() || !FeldInTabelleDefiniert(Kopf, r.ForeignKeyTo)))
            continue;
        QVariant w;
        ControlRecWert(RecArr, r.ForeignKeyTo, false, w);
        felder << r.FeldName;
        werte << w;
    }
    // A grid whose keys name neither the clicked row nor its head has nothing to follow.
    if (felder.isEmpty())
        return;
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!q) {
        ui::DialogService::information(Grid->objectName() + u"  mit FDQ verknüpfen"_s);
        return;
    }
    if (AlleWerteVorhanden(werte))
        AbfrageNachSchluesseln(q, Tabelle, felder, werte);
    else
        q->close(); // no row to follow: no lines
    if (!q->isOpen() || q->isEmpty()) {
        ControlsLeeren(Form, RecArr, Tabelle, nullptr, QString());
        IntCalcControlsLeeren(Form, IntCalcRegister(Form), Tabelle);
        return;
    }
    q->first();
    DatensatzInFormAnzeigen(Form, RecArr, q, Tabelle);
}

// Whether the grid is the list of the window's head table.
bool IstKopfGrid(QWidget* Form, QTableView* Grid)
{
    auto* fenster = qobject_cast<TDatenfensterForm*>(Form);
    const TDatenfensterTabelle* kopf = fenster ? fenster->Kern().KopfTabelle() : nullptr;
    return kopf && TextGleich(kopf->Tabelle, TabelleZuDBG(Grid));
}

} // namespace

void Action_GridClick(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid, TActionQuelle AQ,
                      bool MitNachbarn)
{
    if (!Grid || AenderungVorhanden(RecArr, AQ, QString()))
        return;
    const TKomponentenIndex Index(Form, KomponentenBestandVon(Form));
    const QString Tabelle = TabelleZuDBG(Grid);
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!GridHatZeilen(Grid)) {
        ControlsLeeren(Form, RecArr, Tabelle, nullptr, QString());
        // An empty head list shows no head: its line lists must not go on showing the lines of
        // the head shown before (a search without hits). The emptied keys leave them no row.
        if (MitNachbarn && IstKopfGrid(Form, Grid))
            NachbarGridsZeigen(Form, RecArr, Grid);
        return;
    }
    DatensatzInFormAnzeigen(Form, RecArr, q, Tabelle);
    if (MitNachbarn)
        NachbarGridsAktualisieren(Form, RecArr, Grid);
    ActionStatusSetzen(ALzuDBG(Form, Grid), AQ_GridClick);
    GeaendertZuruecksetzen(RecArr, QString());
}

void NachbarGridsAktualisieren(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid)
{
    auto* fenster = qobject_cast<TDatenfensterForm*>(Form);
    if (!fenster || !Grid)
        return;
    // The line grids follow the head row whenever the window shows one, clicked or not: the
    // first display, a row shown by its key and a search's first hit come before the head grid
    // can have the focus. Showing lines clicks no head row, so this cannot run in circles.
    const bool KopfGrid = IstKopfGrid(Form, Grid);
    // A line row's refresh selects its head and clicks grids itself; the guard, cleared only by
    // the next click on a focused grid, keeps those clicks from refreshing again.
    if (!KopfGrid && (!Grid->hasFocus() || fenster->Kern().GridKlickSperre))
        return;
    NachbarGridsZeigen(Form, RecArr, Grid);
}

void NachbarGridsZeigen(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid)
{
    auto* fenster = qobject_cast<TDatenfensterForm*>(Form);
    if (!fenster || !Grid)
        return;
    fenster->Kern().GridKlickSperre = true;
    const QString geklickt = TabelleZuDBG(Grid);
    QList<ClickRec> zeilenKeys;
    for (const TDatControlRec& r : RecArr)
        if (r.PrimaryKey && TextGleich(r.Tabelle, geklickt))
            zeilenKeys.append({r.FeldName, r.Wert, r.ForeignKeyTo});

    const QList<QTableView*> grids = GridsDesFensters(Form);
    QStringList tabellen;
    for (QTableView* g : grids)
        tabellen << TabelleZuDBG(g);
    const int k = KopfTabelleIndex(tabellen);
    QTableView* kopfGrid = k >= 0 ? grids[k] : nullptr;
    const QString kopf = k >= 0 ? tabellen[k] : QString();

    if (kopfGrid && !TextGleich(kopf, geklickt))
        KopfZeigen(Form, RecArr, kopfGrid, kopf, zeilenKeys);
    for (int i = 0; i < grids.size(); ++i)
        if (grids[i] != Grid && grids[i] != kopfGrid)
            NachbarZeigen(Form, RecArr, grids[i], tabellen[i], geklickt, kopf);
}

} // namespace korv
