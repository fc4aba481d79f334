// The list control of every data window.
#include "shell/datenfenster/DBGrid_plus.h"

#include "core/Benutzerrechte.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "core/SupportMail.h"
#include "controls/ShellZuordnung.h"
#include "controls/binding/FensterZustand.h"
#include "database/datenfenster/Sortierung.h"
#include "controls/fenster/Layouts.h"
#include "database/datenfenster/Feldverzeichnis.h"
#include "controls/GridListen.h"
#include "database/business/Belegfarben.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Datenbankzugriff.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/HeaderView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Area name both sorting handlers pass to Benutzerrechte_OK before they delete or store the
// standard order.
const QString BereichBenutzerEinstellungen = u"Benutzer-Einstellungen"_s;

// Draws a cell in the colours of the grid's colour rule.
class ZellfarbenDelegate : public QStyledItemDelegate {
public:
    explicit ZellfarbenDelegate(TDBGrid_plus* Grid)
        : QStyledItemDelegate(Grid)
        , Grid_(Grid)
    {
    }

protected:
    // The base class fills the option first, because the rule only overrides single colours of it.
    // Both colours start at the window defaults, so a rule that sets just one of them leaves a
    // usable value in the other. Asking for the colour moves the query's row for a moment, see
    // ZellfarbeErmitteln.
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        int Schrift = clWindowText;
        int HiGru = clWindow;
        if (!Grid_->ZellfarbeErmitteln(Index.row(), Index.column(), Schrift, HiGru))
            return;
        // "No colour" keeps what the cell draws without a rule.
        if (const QColor s = FarbeAlsQColor(Schrift, Option->palette); s.isValid()) {
            // Both roles are set so that the rule's text colour also holds while the row is
            // selected.
            Option->palette.setColor(QPalette::Text, s);
            Option->palette.setColor(QPalette::HighlightedText, s);
        }
        if (const QColor h = FarbeAlsQColor(HiGru, Option->palette); h.isValid())
            Option->backgroundBrush = h;
    }

private:
    TDBGrid_plus* Grid_;
};

// Whether `Seite` is a page of a tab or stacked widget that is not the one shown.
bool SeiteNichtAktiv(const QWidget* Seite)
{
    // No page counts as a shown one, so CellClickUnnoetig may be called without a tab page.
    if (!Seite)
        return false;
    // Walks up to the nearest container. A tab widget ends the search with its answer, even when
    // Seite is not one of its pages but lies deeper (then false); a stacked widget that does not
    // hold Seite directly is passed over and the walk goes on.
    for (const QWidget* p = Seite->parentWidget(); p; p = p->parentWidget()) {
        if (auto* Tabs = qobject_cast<const QTabWidget*>(p))
            return Tabs->indexOf(const_cast<QWidget*>(Seite)) >= 0 && Tabs->currentWidget() != Seite;
        if (auto* Stapel = qobject_cast<const QStackedWidget*>(p)) {
            if (Stapel->indexOf(const_cast<QWidget*>(Seite)) >= 0)
                return Stapel->currentWidget() != Seite;
        }
    }
    return false;
}

// A value of a row located by a key that may be shorter than the stored one (text prefix).
bool TeilSchluesselPasst(const QVariant& Gesucht, const QVariant& Wert)
{
    const QString g = Gesucht.toString();
    const QString w = Wert.toString();
    // An empty key matches only an empty value, since startsWith would accept every row for it.
    // Both sides are compared as text: "10" matches "1005" but not "210".
    return g.isEmpty() ? w.isEmpty() : w.startsWith(g, Qt::CaseSensitive);
}

// While a routine walks the rows, the view does not follow every row; it shows the row the walk
// ends on.
struct DurchlaufSperre {
    // Remembers the former value instead of simply clearing the flag at the end, so that a walk
    // inside another walk does not end the outer one's lock. The flag is held by reference and
    // must outlive this object.
    explicit DurchlaufSperre(bool& Flag)
        : Flag_(Flag)
        , Vorher_(Flag)
    {
        Flag_ = true;
    }
    ~DurchlaufSperre() { Flag_ = Vorher_; }
    // A copy would restore the flag a second time, and possibly while the walk is still running.
    DurchlaufSperre(const DurchlaufSperre&) = delete;
    DurchlaufSperre& operator=(const DurchlaufSperre&) = delete;
    bool& Flag_;
    bool Vorher_;
};

} // namespace

// The grid keeps two positions in step: the query's current row reaches the view through
// ZeileAnzeigen, and a row chosen in the view reaches the query through currentChanged. Folgen_
// keeps one direction from starting the other, and Durchlauf_ silences the first while a routine
// walks the rows. The clock is replaceable by SetUhr.
TDBGrid_plus::TDBGrid_plus(QWidget* parent)
    : QTableView(parent)
    , Uhr_([] { return DatenbankJetzt(); })
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row is one line: a long text is cut with "…" rather than broken into a second line the
    // row has no room for.
    setWordWrap(false);
    ui::HeaderView::install(this);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    // The narrowest width the menu accepts; 0 still hides a column.
    horizontalHeader()->setMinimumSectionSize(SpaltenbreiteMin);
    Zustand_.DS_NeuAnlegen_ImGang = false;
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGrid_plus::TitleClick);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& Index) {
        emit ZellKlick(Index.isValid() ? Index.column() : -1);
    });
    // The hook is one function shared by all grids, set by the first grid made and left alone by
    // later ones. It takes any QTableView, hence the cast: other tables are passed over.
    if (!DBGridZeilenwechselEinhaengen)
        DBGridZeilenwechselEinhaengen = [](QTableView* Grid) {
            if (auto* g = qobject_cast<TDBGrid_plus*>(Grid))
                g->ZeilenwechselEinhaengen();
        };
}

TDBGrid_plus::~TDBGrid_plus() = default;

// Binds the grid to a query, or to none with null. The old query is disconnected completely, which
// also drops what ZeilenwechselEinhaengen connected; that has to be called again after a query is
// set, even for the same one.
void TDBGrid_plus::AbfrageSetzen(data::Dataset* FDQ)
{
    if (Zustand_.FDQ)
        disconnect(Zustand_.FDQ, nullptr, this, nullptr);
    Zustand_.FDQ = FDQ;
    // The model is made once and then only given another dataset, so the error report for loading
    // rows is attached a single time.
    if (!Modell_) {
        Modell_ = new data::DatasetModel(FDQ, this);
        // The view asks for more rows while it scrolls or lays itself out: the message waits
        // until that work is done, and the list keeps the rows it could read.
        NachladefehlerBerichten(Modell_, this, [this] { return objectName() + u" Zeilen nachladen"_s; });
    } else
        Modell_->setDataset(FDQ);
    // setModel creates a new selection model, so it is skipped when the model is already in place.
    if (model() != Modell_)
        setModel(Modell_);
    if (FDQ) {
        connect(FDQ, &data::Dataset::afterScroll, this, &TDBGrid_plus::ZeileAnzeigen);
        connect(FDQ, &data::Dataset::rowsReset, this, &TDBGrid_plus::ZeileAnzeigen);
        // After a new order the current row stays marked but may have left the visible part.
        connect(FDQ, &data::Dataset::rowsReordered, this, [this] {
            ZeileAnzeigen();
            if (isVisible() && currentIndex().isValid())
                scrollTo(currentIndex());
        });
        // Clears the pointer when the query dies first; the methods here test it before use. A
        // replaced query cannot clear the pointer of its successor, because its connections were
        // dropped above.
        connect(FDQ, &QObject::destroyed, this, [this] { Zustand_.FDQ = nullptr; });
    }
    ZeileAnzeigen();
}

data::DatasetModel* TDBGrid_plus::Modell() const
{
    return Modell_;
}

// Counts from 1 as the query does; 0 stands for no query, a closed one or an empty list.
int TDBGrid_plus::AktuelleZeile() const
{
    const data::Dataset* q = Zustand_.FDQ;
    return q && q->isOpen() && !q->isEmpty() ? q->recNo() : 0;
}

// Query to view: marks the query's current row. Record numbers count from 1 and view rows from 0,
// so record 5 is row 4. Does nothing during a walk, so whoever held the lock calls it once
// afterwards.
void TDBGrid_plus::ZeileAnzeigen()
{
    data::Dataset* q = Zustand_.FDQ;
    if (Durchlauf_ || !q || !Modell_ || !q->isOpen() || !selectionModel())
        return;
    const int Zeile = q->recNo() - 1;
    if (Zeile < 0 || Zeile >= Modell_->rowCount())
        return;
    // A row already marked is left alone and not scrolled to, which is why the handler for a new
    // order scrolls by itself.
    if (currentIndex().row() == Zeile && selectionModel()->isRowSelected(Zeile, {}))
        return;
    // Keeps the column the user was in; without a current cell the column is -1 and becomes 0.
    const int Spalte = std::max(currentIndex().column(), 0);
    const QModelIndex Ziel = Modell_->index(Zeile, Spalte);
    // setCurrentIndex calls currentChanged before it returns; the flag tells it that this change
    // came from the query and needs no move there.
    Folgen_ = true;
    selectionModel()->setCurrentIndex(Ziel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (isVisible())
        scrollTo(Ziel);
    Folgen_ = false;
}

// View to query: moves the query to the row the user chose. Changes that ZeileAnzeigen made
// itself, and those to the row the query already stands on, end at the first check.
void TDBGrid_plus::currentChanged(const QModelIndex& Aktuell, const QModelIndex& Vorher)
{
    QTableView::currentChanged(Aktuell, Vorher);
    data::Dataset* q = Zustand_.FDQ;
    if (Folgen_ || !q || !q->isOpen() || !Aktuell.isValid() || Aktuell.row() == q->recNo() - 1)
        return;
    if (q->state() == data::Dataset::State::Edit || q->state() == data::Dataset::State::Insert) {
        // Moving the query now would store the unfinished row: the view goes back to it.
        QMetaObject::invokeMethod(this, &TDBGrid_plus::ZeileAnzeigen, Qt::QueuedConnection);
        return;
    }
    // Held during the move, so that a row change in the view caused by it does not start a second
    // move.
    Folgen_ = true;
    // The row's display reads its lines: a failure there is reported, the list stays.
    OhneAbbruch(objectName() + u".Zeilenwechsel"_s, [&] { q->moveTo(Aktuell.row() + 1); });
    Folgen_ = false;
}

// Finds the logical column of a field, ignoring case and surrounding blanks on both sides. The
// first match counts; -1 when there is none or no model yet.
int TDBGrid_plus::ColIndex(const QString& Feldname) const
{
    if (!Modell_)
        return -1;
    const QString Gesucht = Feldname.trimmed();
    for (int c = 0; c < Modell_->columnCount(); ++c)
        if (data::Field* f = Modell_->fieldAt(c))
            if (f->fieldName().trimmed().compare(Gesucht, Qt::CaseInsensitive) == 0)
                return c;
    return -1;
}

// Only ever hides: with a false condition the column keeps its width, and one hidden earlier does
// not come back.
void TDBGrid_plus::Spaltenbreite0(const QString& Feld, bool Bedingung)
{
    if (!Bedingung)
        return;
    const int c = ColIndex(Feld);
    if (c >= 0)
        SpaltenbreiteSetzen(c, 0);
}

// Takes the logical column. 0 means hidden, narrowed to nothing or out of range alike, and the
// column menu reads it as "not shown".
int TDBGrid_plus::Spaltenbreite(int Spalte) const
{
    if (Spalte < 0 || Spalte >= horizontalHeader()->count() || horizontalHeader()->isSectionHidden(Spalte))
        return 0;
    return horizontalHeader()->sectionSize(Spalte);
}

void TDBGrid_plus::SpaltenbreiteSetzen(int Spalte, int Breite)
{
    if (Spalte < 0 || Spalte >= horizontalHeader()->count())
        return;
    // A section flagged as hidden stays invisible whatever its size, so the flag goes first. The
    // other way, a column is taken away by width 0 alone, without setting the flag.
    if (Breite > 0 && horizontalHeader()->isSectionHidden(Spalte))
        horizontalHeader()->setSectionHidden(Spalte, false);
    horizontalHeader()->resizeSection(Spalte, std::max(Breite, 0));
}

int TDBGrid_plus::Spaltenposition(int Spalte) const
{
    return horizontalHeader()->visualIndex(Spalte);
}

// Spalte is the logical column, Position the place on screen counted from 0. moveSection wants two
// places, so the column's present one is looked up first; the columns between the two shift by
// one. Out of range, nothing moves.
void TDBGrid_plus::SpaltenpositionSetzen(int Spalte, int Position)
{
    QHeaderView* Kopf = horizontalHeader();
    if (Spalte < 0 || Spalte >= Kopf->count() || Position < 0 || Position >= Kopf->count())
        return;
    Kopf->moveSection(Kopf->visualIndex(Spalte), Position);
}

// Gathers what the free function of the same name decides on: the row, the moment, whether the
// grid is visible and whether TS is a page not shown. The korv:: is needed, as the bare name would
// find this member.
bool TDBGrid_plus::CellClickUnnoetig(QWidget* TS, bool ImmerKlicken)
{
    return korv::CellClickUnnoetig(Zustand_, AktuelleZeile(), Uhr_(), ImmerKlicken, isVisible(),
                                   SeiteNichtAktiv(TS));
}

void TDBGrid_plus::SetUhr(std::function<double()> Uhr)
{
    // An empty function brings the database clock back; calling an empty std::function would
    // throw.
    Uhr_ = Uhr ? std::move(Uhr) : std::function<double()>([] { return DatenbankJetzt(); });
}

void TDBGrid_plus::FDQ_RowWechsel_Pruefen()
{
    korv::FDQ_RowWechsel_Pruefen(Zustand_);
}

void TDBGrid_plus::ZeilenwechselEinhaengen()
{
    // May be called repeatedly: the unique connection keeps the check from running twice per row
    // change. Qt supports this only for member functions, so a lambda cannot take its place.
    if (Zustand_.FDQ)
        connect(Zustand_.FDQ, &data::Dataset::afterScroll, this, &TDBGrid_plus::FDQ_RowWechsel_Pruefen,
                Qt::UniqueConnection);
}

QString TDBGrid_plus::LetzteSucheSQL() const
{
    // Reading does not create a state for the grid: without one the answer is empty, or 0.0 for
    // the moment below. Only the two setters create it.
    const TDatenfensterZustand* z = DatenfensterZustandVon(this);
    return z ? z->LetzteSucheSQL : QString();
}

void TDBGrid_plus::SetLetzteSucheSQL(const QString& Sql)
{
    if (TDatenfensterZustand* z = DatenfensterZustandAnlegen(this))
        z->LetzteSucheSQL = Sql;
}

double TDBGrid_plus::LetzterDTsuchenOrEdit() const
{
    const TDatenfensterZustand* z = DatenfensterZustandVon(this);
    return z ? z->LetzterDTsuchenOrEdit : 0.0;
}

void TDBGrid_plus::SetLetzterDTsuchenOrEdit(double Moment)
{
    if (TDatenfensterZustand* z = DatenfensterZustandAnlegen(this))
        z->LetzterDTsuchenOrEdit = Moment;
}

// Spalte is the logical column, so the right field is found even after the user has moved columns.
// An empty list is not sorted.
void TDBGrid_plus::TitleClick(int Spalte)
{
    data::Dataset* q = Zustand_.FDQ;
    if (!q || !q->isOpen() || q->isEmpty() || !Modell_)
        return;
    data::Field* f = Modell_->fieldAt(Spalte);
    if (!f)
        return;
    // Sorting reads every row first.
    OhneAbbruch(objectName() + u".TitleClick"_s,
                [&] { NeueErsteSortierspalte(*q, SortierFeldZuSpalte(*q, f->fieldName())); });
}

// Copies the whole list as text, with the captions as first line. Every value, the last of a line
// included, is followed by a tab and every line ends with CR LF: columns Nr and Name give "Nr",
// tab, "Name", tab, line end. The query stays where the walk ended.
void TDBGrid_plus::DatenInClipboard()
{
    data::Dataset* q = Zustand_.FDQ;
    if (!q || !Modell_ || !q->isOpen())
        return;
    QHeaderView* Kopf = horizontalHeader();
    QList<data::Field*> Felder;
    // The columns go out in the order seen on screen. Their width is not asked, so hidden columns
    // are copied too.
    for (int Pos = 0; Pos < Kopf->count(); ++Pos)
        if (data::Field* f = Modell_->fieldAt(Kopf->logicalIndex(Pos)))
            Felder << f;
    QString Text;
    for (const data::Field* f : std::as_const(Felder))
        Text += f->displayLabel() + u'\t';
    Text += u"\r\n"_s;
    {
        const DurchlaufSperre Sperre(Durchlauf_);
        for (q->first(); !q->eof(); q->next()) {
            for (const data::Field* f : std::as_const(Felder))
                Text += f->displayText() + u'\t';
            Text += u"\r\n"_s;
        }
    }
    // Has to stand after the block: while the lock exists ZeileAnzeigen returns at once and the
    // view would keep the old row.
    ZeileAnzeigen();
    QGuiApplication::clipboard()->setText(Text);
}

void TDBGrid_plus::mouseReleaseEvent(QMouseEvent* Ereignis)
{
    if (Ereignis->button() != Qt::RightButton) {
        QTableView::mouseReleaseEvent(Ereignis);
        return;
    }
    // Remembers the column under the pointer for the menu items that run later; it is -1 beside
    // the last column, and the items for a single column then do nothing. Mouse positions are
    // relative to the viewport, hence its mapToGlobal below.
    ZuVeraenderndeSpalte_ = columnAt(Ereignis->position().toPoint().x());
    if (!PopM_)
        MenueAufbauen();
    Ereignis->accept();
    PopM_->popup(viewport()->mapToGlobal(Ereignis->position().toPoint()));
}

// Builds the menu once, at the first right click; whatever can change between two openings is left
// to OnMenuPopup. That method names items by parts of these captions, so a caption changed here
// must be changed there as well.
void TDBGrid_plus::MenueAufbauen()
{
    PopM_ = new QMenu(this);
    PopM_->setObjectName(u"PopM"_s);
    auto Punkt = [this](const QString& Beschriftung, auto Handler) {
        QAction* a = PopM_->addAction(Beschriftung);
        connect(a, &QAction::triggered, this, Handler);
        return a;
    };
    Punkt(u"Neu"_s, [this] { NeuOderLoeschen(u"Neu"_s); });
    Punkt(u"Löschen     "_s, [this] { NeuOderLoeschen(u"Löschen     "_s); });
    Punkt(u"Spaltenbreite"_s, [this] { OnPopMClick_Spaltenbreite(); });
    Punkt(u"Diese Spalte: Optimale Breite einstellen"_s, [this] { OnPopMClick_OptimaleSpaltenbreite(false); });
    Punkt(u"Alle Spalten: Optimale Breite einstellen"_s, [this] { OnPopMClick_OptimaleSpaltenbreite(true); });
    Punkt(u"Spaltenposition"_s, [this] { OnPopMClick_Spaltenposition(); });
    SpaltenMenue_ = PopM_->addMenu(u"Verfügbare Spalten"_s);
    // One handler serves the whole sub-menu, because its entries are made anew at each opening and
    // carry their column with them.
    connect(SpaltenMenue_, &QMenu::triggered, this, &TDBGrid_plus::OnPopMClick_Spalten_EinAusblenden);
    Punkt(u"Aktuelle Sortierung löschen"_s, [this] { OnPopMClick_SortierungLoeschen(); });
    Punkt(u"Standard-Sortierung löschen"_s, [this] { OnPopMClick_StandardSortierungLoeschen(); });
    Punkt(u"Aktuelle Sortierung als Standard"_s, [this] { OnPopMClick_AktuelleSortierungAlsStandard(); });
    Punkt(u"Standard-Sortierung anwenden "_s, [this] { OnPopMClick_StandardSortierungAnwenden(); });
    Punkt(u"Sortierung anzeigen "_s, [this] { OnPopMClick_SortierungAnzeigen(); });
    Punkt(u"Daten in Zwischenablage kopieren"_s, [this] { DatenInClipboard(); });
    connect(PopM_, &QMenu::aboutToShow, this, &TDBGrid_plus::OnMenuPopup);
}

void TDBGrid_plus::OnMenuPopup()
{
    // The extra items may be set after the menu was built, so they are looked for at every
    // opening. They are recognised by caption: one that is already in the menu, or has the caption
    // of a built-in item, is not added again.
    for (QAction* Zusatz : {ZusatzItem1.data(), ZusatzItem2.data(), ZusatzItem3.data(), ZusatzItem4.data()}) {
        if (!Zusatz)
            continue;
        bool Vorhanden = false;
        for (const QAction* a : PopM_->actions())
            Vorhanden = Vorhanden || a->text() == Zusatz->text();
        if (!Vorhanden)
            PopM_->addAction(Zusatz);
    }
    SpaltenMenueFuellen();
    data::Dataset* q = Zustand_.FDQ;
    const bool MitStandard = q && q->findIndex(u"Standard"_s);
    const data::DatasetIndex* Aktuell = q ? q->findIndex(u"Aktuell"_s) : nullptr;
    // An index "Aktuell" without fields counts as no order, because deleting the current order
    // empties the index but leaves it in the query.
    const bool MitAktuell = Aktuell && !Aktuell->fields.isEmpty();
    MenuePunkteSchalten(PopM_, MitStandard, u"tandard-sortierung löschen"_s);
    MenuePunkteSchalten(PopM_, MitStandard, u"tandard-sortierung anwenden"_s);
    MenuePunkteSchalten(PopM_, MitAktuell, u"tuelle sortierung löschen"_s);
    MenuePunkteSchalten(PopM_, MitAktuell, u"tuelle sortierung anwenden"_s);
}

void TDBGrid_plus::SpaltenMenueFuellen()
{
    SpaltenMenue_->clear();
    if (!model())
        return;
    QHeaderView* Kopf = horizontalHeader();
    for (int Pos = 0; Pos < Kopf->count(); ++Pos) {
        const int Spalte = Kopf->logicalIndex(Pos);
        const QString Titel = model()->headerData(Spalte, Qt::Horizontal).toString();
        // In a menu text a single & marks the shortcut letter; doubled it is shown as a character,
        // so "A & B" goes in as "A && B".
        QAction* a = SpaltenMenue_->addAction(QString(Titel).replace(u"&"_s, u"&&"_s));
        // The entry belongs to its column: several columns may share a caption.
        a->setData(Spalte);
        a->setCheckable(true);
        a->setChecked(Spaltenbreite(Spalte) > 0);
    }
}

void TDBGrid_plus::NeuOderLoeschen(const QString& Beschriftung)
{
    // The action list is found by name: the first four characters of the grid's name are replaced
    // by "AL_", so a grid called DBG_Kunden would look for AL_Kunden. Without such a list only the
    // menu closes.
    const QString Name = u"AL_"_s + objectName().mid(4);
    auto* AL = qobject_cast<ui::ActionList*>(KomponenteNachName(Name, window()));
    if (PopM_)
        PopM_->close();
    if (AL)
        ActionsAusBeschriftung(Beschriftung, AL);
}

// The dialog shared by width and position: shows the present value, checks the answer against Min
// and Max and hands it to Setzen. A cancelled or refused input changes nothing.
void TDBGrid_plus::SpaltenwertErfragen(const QString& Was, int Bisher, int Min, int Max,
                                       void (TDBGrid_plus::*Setzen)(int Spalte, int Wert))
{
    // Copied before the dialog opens, so that the answer goes to the column named in the question
    // even if the member changes meanwhile.
    const int Spalte = ZuVeraenderndeSpalte_;
    if (Spalte < 0 || !model())
        return;
    const QString Titel = model()->headerData(Spalte, Qt::Horizontal).toString();
    const auto Antwort = ui::DialogService::input(u"Eingabe"_s, u"Gewünschte "_s + Was + u" \""_s + Titel + u"\""_s,
                                                  QString::number(Bisher));
    if (!Antwort)
        return;
    int Wert = 0;
    QString Meldung;
    if (!GanzzahlEingabePruefen(*Antwort, Min, Max, Wert, Meldung)) {
        ui::DialogService::error(Meldung);
        return;
    }
    (this->*Setzen)(Spalte, Wert);
}

void TDBGrid_plus::OnPopMClick_Spaltenbreite()
{
    SpaltenwertErfragen(u"Spaltenbreite"_s, Spaltenbreite(ZuVeraenderndeSpalte_), SpaltenbreiteMin, SpaltenbreiteMax,
                        &TDBGrid_plus::SpaltenbreiteSetzen);
}

void TDBGrid_plus::OnPopMClick_Spaltenposition()
{
    // Places count from 0: with six columns the accepted range is 0 to 5.
    SpaltenwertErfragen(u"Spaltenposition"_s, Spaltenposition(ZuVeraenderndeSpalte_), 0,
                        horizontalHeader()->count() - 1, &TDBGrid_plus::SpaltenpositionSetzen);
}

void TDBGrid_plus::OnPopMClick_Spalten_EinAusblenden(QAction* Item)
{
    if (PopM_)
        PopM_->close();
    bool ok = false;
    const int Spalte = Item->data().toInt(&ok);
    // Qt switches a checkable item before it reports the click, so isChecked is already the new
    // wish. The width a column had before it was hidden is not remembered; it comes back with 80.
    // An item without a column number is ignored.
    if (ok && Spalte >= 0 && Spalte < horizontalHeader()->count())
        SpaltenbreiteSetzen(Spalte, Item->isChecked() ? 80 : 0);
}

// Measuring may move the query, so the current row is noted before and sought again after: by key,
// then by the beginning of the key, at last by its old number.
void TDBGrid_plus::OnPopMClick_OptimaleSpaltenbreite(bool AlleSpalten)
{
    data::Dataset* q = Zustand_.FDQ;
    if (!q || !q->isOpen() || (!AlleSpalten && ZuVeraenderndeSpalte_ < 0))
        return;
    const QString Tabelle = Zustand_.AktuelleTabelle.isEmpty() ? TabelleZuDBG(this) : Zustand_.AktuelleTabelle;
    QString Schluessel;
    PrimKeyFeldDerTabelle(Tabelle, Schluessel);
    // Without a known key field, or when the query lacks it, only the row number is left for
    // finding the row again.
    const data::Field* SchluesselFeld = Schluessel.isEmpty() ? nullptr : q->findField(Schluessel);
    const int Zeile = q->recNo();
    const QVariant Wert = SchluesselFeld && !q->isEmpty() ? SchluesselFeld->value() : QVariant();
    setVisible(false);
    {
        const DurchlaufSperre Sperre(Durchlauf_);
        if (AlleSpalten) {
            AlleSpaltenOptimaleBreite(this);
        } else {
            const int Hoehe = std::max(verticalHeader()->defaultSectionSize(), 1);
            // At least one row, and a row height of at least 1 so that the division holds: 400
            // pixels at a height of 24 give 16 rows.
            const int SichtbareZeilen = std::max(viewport()->height() / Hoehe, 1);
            SpalteOptimaleBreite(this, ZuVeraenderndeSpalte_, SichtbareZeilen, 1, 20, 300);
        }
        // Only in Browse state, because moving while a record is being edited would store the
        // unfinished row.
        if (!q->isEmpty() && q->state() == data::Dataset::State::Browse) {
            int Ziel = 0;
            if (SchluesselFeld && Wert.isValid()) {
                // The exact key is tried over all loaded rows before the prefix; otherwise a
                // search for "10" could stop at an earlier "100". Ziel counts from 1, so 0 means
                // not found yet and keeps the loops going.
                for (int r = 0; r < q->recordCount() && Ziel == 0; ++r)
                    if (q->value(r, SchluesselFeld->index()) == Wert)
                        Ziel = r + 1;
                for (int r = 0; r < q->recordCount() && Ziel == 0; ++r)
                    if (TeilSchluesselPasst(Wert, q->value(r, SchluesselFeld->index())))
                        Ziel = r + 1;
            }
            q->moveTo(Ziel > 0 ? Ziel : Zeile);
        }
    }
    ZeileAnzeigen();
    setVisible(true);
    if (PopM_)
        PopM_->close();
}

void TDBGrid_plus::OnPopMClick_SortierungLoeschen()
{
    if (data::Dataset* q = Zustand_.FDQ)
        if (data::DatasetIndex* a = q->findIndex(u"Aktuell"_s)) {
            // The index is emptied rather than removed. Its name is taken off the query only if it
            // is the active order, so an active standard order stays.
            a->fields.clear();
            a->descFields.clear();
            if (q->indexName().compare(a->name, Qt::CaseInsensitive) == 0)
                q->setIndexName({});
        }
    if (PopM_)
        PopM_->close();
}

void TDBGrid_plus::OnPopMClick_StandardSortierungLoeschen()
{
    data::Dataset* q = Zustand_.FDQ;
    // The conditions run from left to right: without the right nothing is deleted, and the flag is
    // written only when an index was really deleted.
    if (q && Benutzerrechte_OK(BereichBenutzerEinstellungen, u'a', false) && SortierIndexLoeschen(*q, u"Standard"_s))
        // The flag among the grid's layout rows, which the next reading of the layout goes by.
        LayoutWertSchreiben(u"SortStandard_"_s + q->objectName(), false, Tdatentyp::b);
    if (PopM_)
        PopM_->close();
}

void TDBGrid_plus::OnPopMClick_AktuelleSortierungAlsStandard()
{
    data::Dataset* q = Zustand_.FDQ;
    if (q && Benutzerrechte_OK(BereichBenutzerEinstellungen, u'a', false)) {
        // Copied first, so that the standard order is already in the query when the grid's
        // configuration is written.
        IndexKopieren(*q, u"Aktuell"_s, u"Standard"_s);
        WriteUserConfig_DBGrid(this);
    }
    if (PopM_)
        PopM_->close();
}

void TDBGrid_plus::OnPopMClick_StandardSortierungAnwenden()
{
    // Changes only the order of this query; unlike deleting or storing the standard it asks for no
    // right.
    if (data::Dataset* q = Zustand_.FDQ)
        StandardSortierungAnwenden(*q);
    if (PopM_)
        PopM_->close();
}

void TDBGrid_plus::OnPopMClick_SortierungAnzeigen()
{
    data::Dataset* q = Zustand_.FDQ;
    auto Beschreibung = [q](const QString& Name) -> QString {
        const data::DatasetIndex* i = q ? q->findIndex(Name) : nullptr;
        // An emptied index is shown like a missing one, and without a query both parts read
        // "(keine)".
        if (!i || (i->fields.isEmpty() && i->descFields.isEmpty()))
            return u"(keine)\r\n"_s;
        return u"nach: \r\n"_s + AnzeigeNamenListe(i->fields, u";"_s, u"- "_s) + u"davon absteigend sortiert: "_s
            + u"\r\n"_s + AnzeigeNamenListe(i->descFields, u";"_s, u"- "_s);
    };
    if (PopM_)
        PopM_->close();
    ui::DialogService::information(u"Aktuelle Sortierung "_s + Beschreibung(u"Aktuell"_s) + u"\r\n"_s
                                   + u"Standardsortierung "_s + Beschreibung(u"Standard"_s));
}

void TDBGrid_plus::wheelEvent(QWheelEvent* Ereignis)
{
    data::Dataset* q = Zustand_.FDQ;
    if (!q || !q->isOpen() || q->isEmpty()) {
        QTableView::wheelEvent(Ereignis);
        return;
    }
    // The wheel moves the current row, one row per notch; the rows it passes are not clicked.
    const bool Vorher = Zustand_.CellclickVerhindern;
    Zustand_.CellclickVerhindern = true;
    // Fine wheels and touchpads send parts of a notch, so the remainder is kept: three events of
    // 50 make 150, which is one step with 30 left over. Downward the values are negative, and
    // division and remainder keep the sign.
    RadRest_ += Ereignis->angleDelta().y();
    const int Schritte = RadRest_ / 120;
    RadRest_ %= 120;
    if (Schritte != 0 && q->state() == data::Dataset::State::Browse) {
        // Turning up gives positive steps and smaller record numbers: two notches up from record
        // 10 lead to 8. Above the first record it stops at 1; if the target cannot be reached, the
        // last record is taken.
        const int Ziel = std::max(q->recNo() - Schritte, 1);
        if (!q->moveTo(Ziel))
            q->moveTo(q->recordCount());
    }
    Ereignis->accept();
    if (!NachScroll_Timer_) {
        NachScroll_Timer_ = new QTimer(this);
        NachScroll_Timer_->setObjectName(u"NachScroll_Timer"_s);
        NachScroll_Timer_->setSingleShot(true);
        NachScroll_Timer_->setInterval(250);
        connect(NachScroll_Timer_, &QTimer::timeout, this, &TDBGrid_plus::NachScrollAbgelaufen);
    }
    // Starting again resets the 250 ms, so the click comes once after the wheel has come to rest
    // and not for each notch.
    NachScroll_Timer_->start();
    NachScrollZeile_ = AktuelleZeile();
    // A guard set by a new record being entered stays set.
    Zustand_.CellclickVerhindern = Vorher;
}

void TDBGrid_plus::NachScrollAbgelaufen()
{
    NachScroll_Timer_->stop();
    // If the current row has changed since the last wheel event, the delayed click no longer
    // belongs to it and is dropped.
    if (AktuelleZeile() == NachScrollZeile_)
        emit ZellKlick(0);
}

void TDBGrid_plus::keyReleaseEvent(QKeyEvent* Ereignis)
{
    QTableView::keyReleaseEvent(Ereignis);
    const int Taste = Ereignis->key();
    if (Taste != Qt::Key_Up && Taste != Qt::Key_Down)
        return;
    // The log gets 38 for up and 40 for down in place of Qt's own key values.
    const QString Nummer = QString::number(Taste == Qt::Key_Up ? 38 : 40);
    LogZeileSchreiben(u"DBgrid_Plus.KeyUp Pfeiltaste hoch/runter 0  key: "_s + Nummer, true, 1);
    // The click is reported on release, with -1 because no particular column was hit.
    emit ZellKlick(-1);
    LogZeileSchreiben(u"DBgrid_Plus.KeyUp Pfeiltaste hoch/runter 1  key: "_s + Nummer, true, 1);
}

void TDBGrid_plus::SetZellfarbe(Zellfarbe Regel)
{
    Zellfarbe_ = std::move(Regel);
    // The delegate is installed with the first rule and stays when the rule is taken away;
    // ZellfarbeErmitteln then returns false and the cells draw as usual. The class has no
    // Q_OBJECT, so qobject_cast would not do here.
    if (Zellfarbe_ && !dynamic_cast<ZellfarbenDelegate*>(itemDelegate()))
        setItemDelegate(new ZellfarbenDelegate(this));
    viewport()->update();
}

void TDBGrid_plus::ZustandsfarbenVerwenden(TFarbListe Liste, int Modus)
{
    // Captured by value, since the rule runs at each painting, long after this call has returned.
    SetZellfarbe([Liste, Modus](data::Dataset& q, const QString& Spalte, int& Schrift, int& HiGru) {
        return ZustandsfarbeZeichnen(Liste, q, Spalte, Modus, Schrift, HiGru);
    });
}

// Asks the rule for the colours of one cell; false means to draw without them. Outside Browse
// state no rule is asked, because the query has to be moved for it and that would store a record
// being edited.
bool TDBGrid_plus::ZellfarbeErmitteln(int Zeile, int Spalte, int& Schrift, int& HiGru) const
{
    data::Dataset* q = Zustand_.FDQ;
    if (!Zellfarbe_ || !q || !Modell_ || q->state() != data::Dataset::State::Browse || Zeile < 0
        || Zeile >= q->recordCount())
        return false;
    const data::Field* f = Modell_->fieldAt(Spalte);
    if (!f)
        return false;
    // The rule reads the query's current row: the painted row is made current for it, unseen by
    // the query's listeners, and the current row restored.
    const QSignalBlocker Stumm(q);
    const int Vorher = q->recNo();
    q->moveTo(Zeile + 1);
    bool Zeichnen = false;
    // A failing rule must neither leave the query on the painted row nor throw through Qt's
    // painting. It is logged and the cell drawn without a rule, even if a colour had already been
    // set.
    try {
        Zeichnen = Zellfarbe_(*q, f->fieldName(), Schrift, HiGru);
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"Zellfarbe "_s + objectName() + u": "_s + QString::fromUtf8(e.what()), true);
    }
    q->moveTo(Vorher);
    return Zeichnen;
}

} // namespace korv
