// Routines on the list of a data window: its grid over the query.
#include "controls/GridListen.h"
#include "database/sql/SQLWerte.h"
#include "core/Meldungen.h"

#include "controls/Komponenten.h"
#include "controls/ShellZuordnung.h"
#include "core/Log.h"
#include "core/SupportMail.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Ties a window's table view to the dataset behind it. The routines reach the dataset through the
// view's DatasetModel, so a view with another model, or none, counts as having no query. Row
// choice is passed on by emitting the view's own clicked signal, which lets the opening routines
// feed the detail controls without a mouse. The width routines move the dataset's own cursor from
// row to row, so they depend on its current record rather than on model rows.
data::DatasetModel* ModellDesGrids(const QTableView* Grid)
{
    return Grid ? qobject_cast<data::DatasetModel*>(Grid->model()) : nullptr;
}

} // namespace

data::Dataset* AbfrageDesGrids(const QTableView* Grid)
{
    data::DatasetModel* m = ModellDesGrids(Grid);
    return m ? m->dataset() : nullptr;
}

void GridZellKlick(QTableView* Grid)
{
    if (!Grid || !Grid->model())
        return;
    data::Dataset* q = AbfrageDesGrids(Grid);
    // recNo counts from 1 and model rows from 0, so record 5 is clicked as row 4. Without a query,
    // or with an empty one, row 0 is used.
    const int Zeile = q && !q->isEmpty() ? q->recNo() - 1 : 0;
    emit Grid->clicked(Grid->model()->index(Zeile, 0));
}

void GridKeyFieldsSetzen(QTableView* Grid)
{
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!q)
        return;
    QStringList Schluessel;
    PrimKeyFelderDerTabelle(TabelleZuDBG(Grid), Schluessel);
    // A primary key of two fields A and B becomes "A;B".
    q->setKeyFields(Schluessel.join(u';'));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void ErsteDatensaetzeZeigen(QTableView* Grid, data::Dataset* Abfrage, ui::ActionList* AL,
                            TActionQuelle& AQ)
{
    try {
        if (!Abfrage || Abfrage->isEmpty()) {
            // AQ is the caller's variable, so after an empty list the caller too goes on in the
            // search state.
            AQ = AQ_Suchen;
            ActionAusfuehren(AL, AQ_Suchen);
        }
        GridZellKlick(Grid);
    } catch (const std::exception& e) {
        FehlerBerichten(u"ErsteDatensaetzeZeigen DBG: "_s + (Grid ? Grid->objectName() : QString()),
                        FehlerOrt::Schritt, e, true);
    }
}

void ErsteDatensaetzeZeigen_AbDatum(QTableView* Grid, ui::ActionList* AL, bool ZeilenBehalten,
                                    const QString& DatumFeld, int Tage)
{
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (ZeilenBehalten && q && q->isOpen() && !q->isEmpty()) {
        GridZellKlick(Grid);
        return;
    }
    if (DatumFeld.isEmpty()) {
        // The first execution switches to search entry, the second searches with empty controls.
        ActionAusfuehren(AL, AQ_Suchen);
        ActionAusfuehren(AL, AQ_Suchen);
    } else if (q) {
        // This branch opens the query itself instead of going through the window's search action.
        // Without a query nothing is opened, but the click below is still sent.
        AbfrageAbDatumOeffnen(*q, TabelleZuDBG(Grid), DatumFeld, Tage);
    }
    GridZellKlick(Grid);
}

bool AktuellenDatensatzAktualisieren(QTableView* Grid, TActionQuelle AQ)
{
    return AktuellenDatensatzAktualisieren(AbfrageDesGrids(Grid), TabelleZuDBG(Grid), AQ);
}

void SpalteOptimaleBreite(QTableView* Grid, int Spalte, int BisZeile, int AbZeile, int MinBreite,
                          int MaxBreite)
{
    // std::clamp below requires that the lower bound does not exceed the upper one, so the minimum
    // wins when the two contradict each other.
    if (MaxBreite < MinBreite)
        MaxBreite = MinBreite;
    data::DatasetModel* m = ModellDesGrids(Grid);
    data::Dataset* q = m ? m->dataset() : nullptr;
    data::Field* f = m ? m->fieldAt(Spalte) : nullptr;
    const QString Titel = Grid && Grid->model()
        ? Grid->model()->headerData(Spalte, Qt::Horizontal).toString()
        : QString();
    // A field can only come from a model, and a model only from a grid, so past this test Grid can
    // be dereferenced.
    if (!f || !q) {
        SQLMeldungZeigen(MeldungMitWerten(
            u"Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren Sie den Entwickler.\r\nInterne Meldung: @@"_s,
            u"Spalte "_s + Titel + u" hat kein zugeordnetes TField"_s));
        return;
    }
    const QFontMetrics fm(Grid->font());
    auto Breite = [&fm](const QString& Text) {
        QString t = Text;
        // Trailing blanks and control characters do not count, so padded values do not widen the
        // column.
        while (!t.isEmpty() && t.back().unicode() <= 0x20)
            t.chop(1);
        return fm.horizontalAdvance(t);
    };
    int Breiteste = Breite(Titel);
    const bool Waehrung = f->currency() && f->dataType() == data::FieldType::Double;
    q->first();
    while (!q->eof()) {
        if (q->recNo() >= AbZeile)
            Breiteste = std::max(Breiteste, Breite(f->displayText()) + (Waehrung ? 25 : 0));
        q->next();
        // Tested after the move, so the row numbered BisZeile ends the loop unmeasured: with
        // AbZeile 1 and BisZeile 20, rows 1 to 19 count.
        if (q->eof() || q->recNo() >= BisZeile)
            break;
    }
    // With limits 20 and 300, a widest text of 400 is cut to 300 and the column becomes 306 wide.
    Breiteste = std::clamp(Breiteste, MinBreite, MaxBreite);
    Grid->setColumnWidth(Spalte, Breiteste + 6);
}

void AlleSpaltenOptimaleBreite(QTableView* Grid)
{
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!q || q->isEmpty())
        return;
    // Not drawn while measured. Its visibility stays as it was: a grid measured before its
    // window is shown (a lookup's list) must be shown with the window.
    const bool Zeichnen = Grid->updatesEnabled();
    Grid->setUpdatesEnabled(false);
    QElapsedTimer Uhr;
    Uhr.start();
    const int Spalten = Grid->model()->columnCount();
    // The clock is read before each column, so a column once begun is finished even past the 3
    // seconds. Columns at most 1 pixel wide are treated like hidden ones and keep their width.
    for (int c = 0; c < Spalten && Uhr.elapsed() < 3000; ++c)
        if (!Grid->isColumnHidden(c) && Grid->columnWidth(c) > 1)
            SpalteOptimaleBreite(Grid, c, 20, 1, 20, 300);
    Grid->setUpdatesEnabled(Zeichnen);
}

void IntCalcWerteSammeln(const QObject* Fenster, T_IntCalcWertKurzArr& Werte)
{
    QTableView* Grid = HauptGrid(Fenster);
    IntCalcWerteSammeln(Grid ? AbfrageDesGrids(Grid) : nullptr, Werte);
}

} // namespace korv
