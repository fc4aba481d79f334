/*
 * Lets the user edit the priority-colour rules in a grid whose cells are covered by combo boxes as
 * they are selected. Einrichten binds the window's controls by name and connects them once per
 * window; after reading, the stored rules are written into the grid. From then on a cell change
 * places the matching box, a choice in the box goes back into the current cell, and each edit
 * tends the empty last row and reports the change through Bearbeitet. Fuellt_ is set while the
 * code itself alters the grid, so that its handlers do not take this for user input. The colours
 * are kept as numbers in two hidden columns, from which the delegate draws the row.
 */
#include "shell/einstellungen/PrioFarbenTeil.h"

#include "core/Feldnamen.h"
#include "database/settings/Zustandsfarben.h"

#include "core/Farben.h"
#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "controls/StringGrids.h"
#include "core/TextVergleich.h"
#include "database/settings/PrioFarben.h"
#include "database/queries/Einstellungsabfragen.h"
#include "platform/ui/StringGrid.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// These positions must match the order of the titles, the widths and the row texts in
// PrioFarbenConfigArray_InSGeintragen. The last two columns are hidden and hold colour numbers as
// text.
enum SpaltePrioFarbenTeil { SpText = 0, SpAufwand = 1, SpMenge = 2, SpEinheit = 3, SpSchrift = 4, SpHintergrund = 5 };

// A rule row with a priority and two colours is drawn in them.
class PrioZellen : public QStyledItemDelegate {
public:
    // The grid is also the delegate's parent, so the delegate goes with it and Grid_ does not
    // outlive its target.
    PrioZellen(ui::StringGrid* Grid)
        : QStyledItemDelegate(Grid)
        , Grid_(Grid)
    {
    }

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const int r = Index.row();
        const auto s = GetrimmteGanzzahl(Grid_->cell(r, SpSchrift));
        const auto h = GetrimmteGanzzahl(Grid_->cell(r, SpHintergrund));
        // The title row, a row without a priority, a row that the filter has set to height 0 and a
        // row lacking either colour are drawn in the normal way. A colour number of 0 counts as
        // lacking: font 255 with background 0 is drawn plainly.
        if (r < 1 || Grid_->cell(r, SpText).isEmpty() || Grid_->rowHeight(r) != Grid_->defaultRowHeight() || !s
            || !h || *s == 0 || *h == 0) {
            QStyledItemDelegate::paint(P, Option, Index);
            return;
        }
        // The painter state opened here is taken back by restore() below; a new early return
        // between the two would leak the rule's colours into other cells.
        FarbZelleBeginnen(P, Option, s, h);
        P->drawText(Option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, Index.data().toString());
        P->restore();
    }

private:
    ui::StringGrid* Grid_;
};

} // namespace

QString PrioMengeAusText(const QString& Text)
{
    const auto n = GetrimmteGanzzahl(Text);
    // The number is written anew instead of keeping the typed text; "0", "-3" and "abc" all become
    // empty.
    return n && *n > 0 ? QString::number(*n) : QString();
}

QString PrioEinheitWort(QChar Einheit)
{
    if (Einheit == u'M')
        return u"Minuten"_s;
    if (Einheit == u'S')
        return u"Stunden"_s;
    if (Einheit == u'T')
        return u"Tage"_s;
    // An unknown letter is shown as it is, so a rule with such a unit does not look as if it had
    // none.
    return Einheit.isNull() ? QString() : QString(Einheit);
}

void TPrioFarbenTeil::Einrichten(QWidget* Fenster)
{
    // VorDemLesen and NachDemLesen both call this; a second run for the same window would connect
    // every signal twice.
    if (Fenster_ == Fenster)
        return;
    Fenster_ = Fenster;
    Grid_ = qobject_cast<ui::StringGrid*>(WinControlNachName(u"SG_PrioFarben"_s, Fenster));
    CobText_ = qobject_cast<QComboBox*>(WinControlNachName(u"Cob_Prio_Text"_s, Fenster));
    CobAufwand_ = qobject_cast<QComboBox*>(WinControlNachName(u"Cob_Prio_MitOderOhneVorfallAufwand"_s, Fenster));
    CobEinheit_ = qobject_cast<QComboBox*>(WinControlNachName(u"Cob_Prio_Zeiteinheit"_s, Fenster));
    BSchrift_ = qobject_cast<QPushButton*>(WinControlNachName(u"B_Prio_Schrift"_s, Fenster));
    BHintergrund_ = qobject_cast<QPushButton*>(WinControlNachName(u"B_Prio_Hintergrund"_s, Fenster));
    Prioritaeten_ = qobject_cast<QListWidget*>(WinControlNachName(u"LB_Prioritaeten"_s, Fenster));
    if (!Grid_)
        return;
    Grid_->setToolTip(u"Für einen neuen Datensatz klicken Sie bitte in die erste freie Zeile"_s);
    Grid_->setItemDelegate(new PrioZellen(Grid_));
    QObject::connect(Grid_, &QTableWidget::currentCellChanged, Grid_, [this](int r, int c, int, int) {
        if (Fuellt_)
            return;
        // A click on the title row leads to the row for a new rule, one on a colour column to
        // the priority.
        if ((r < 1 && Grid_->rowCount() > 1) || c > SpEinheit) {
            // Setting the cell runs this handler again with a permitted cell, and that inner call
            // reaches ZelleGewaehlt; hence the return. In a grid of four rows a click on the title
            // row in a colour column leads to row 3, column SpText.
            Grid_->setCurrentCell(r < 1 ? Grid_->rowCount() - 1 : r, c > SpEinheit || c < 0 ? SpText : c);
            return;
        }
        ZelleGewaehlt(r, c);
    });
    // Only what the user typed is checked (the grid's cells also change when the rules are
    // saved); the view has taken the editor's text when this runs.
    QObject::connect(Grid_->itemDelegate(), &QAbstractItemDelegate::commitData, Grid_, [this](QWidget*) {
        if (!Fuellt_ && Grid_->currentColumn() == SpMenge)
            MengeGetippt(Grid_->currentRow());
    });
    // The words must be the ones the grid is filled with, since ZelleGewaehlt looks up the cell's
    // text among the items. Items that the window brings along are kept.
    if (CobAufwand_ && CobAufwand_->count() == 0)
        CobAufwand_->addItems({QString(), u"Ja"_s, u"Nein"_s});
    if (CobEinheit_ && CobEinheit_->count() == 0)
        CobEinheit_->addItems({QString(), u"Tage"_s, u"Stunden"_s, u"Minuten"_s});
    for (QComboBox* Box : {CobText_.data(), CobAufwand_.data(), CobEinheit_.data()}) {
        if (!Box)
            continue;
        Box->hide();
        // activated comes only from a choice by the user, not from selecting an entry in code, so
        // laying a box over a cell does not write back into it.
        QObject::connect(Box, &QComboBox::activated, Box, [this, Box](int) { BoxGewaehlt(Box); });
    }
    if (BSchrift_)
        QObject::connect(BSchrift_, &QPushButton::clicked, BSchrift_, [this] { FarbeWaehlen(false); });
    if (BHintergrund_)
        QObject::connect(BHintergrund_, &QPushButton::clicked, BHintergrund_, [this] { FarbeWaehlen(true); });
    if (Prioritaeten_)
        QObject::connect(Prioritaeten_, &QListWidget::itemClicked, Prioritaeten_,
                         [this](QListWidgetItem*) { NachPrioritaetFiltern(); });
    if (auto* B = qobject_cast<QPushButton*>(WinControlNachName(u"B_WSA_Prio"_s, Fenster)))
        QObject::connect(B, &QPushButton::clicked, B, [this] { ZuDenEinstellungen(); });
}

void TPrioFarbenTeil::VorDemLesen(QWidget* Fenster)
{
    Einrichten(Fenster);
    // The lists get their entries before the settings are read, so that a stored choice finds its
    // entry.
    MarkierListenFuellen();
}

void TPrioFarbenTeil::NachDemLesen(QWidget* Fenster)
{
    Einrichten(Fenster);
    PrioFarbenConfigArray_InSGeintragen();
}

void TPrioFarbenTeil::MarkierListenFuellen()
{
    const struct {
        const char16_t* Control;
        QStringList Felder;
    } Listen[] = {
        {u"CLB_TG_ZuMarkierendeFelder",
         {feld::TG_Bereich, feld::TG_Typ, feld::TG_Prio, feld::TG_MitarbeiterZustaendig, feld::TG_MinutenGeschaetzt,
          feld::TG_Ansprechpartner, feld::TG_ErledigenBis_DT, feld::TG_ErledigenBis_Zeit, feld::TG_Kunde_Vorname,
          feld::TG_Kunde_Name}},
        {u"CLB_WSA_ZuMarkierendeFelder",
         {feld::WSA_Bereich, feld::WSA_Typ, feld::WSA_Prio, feld::WSA_MitarbeiterZustaendig, feld::WSA_Annehmer,
          feld::WSA_ErledigenBis_DT, feld::WSA_ErledigenBis_Zeit, feld::WSA_Kunde_Vorname, feld::WSA_Kunde_Name}},
        {u"CLB_KT_ZuMarkierendeFelder",
         {feld::KT_Anrede, feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1, feld::KT_Adresse2, feld::KT_PLZ, feld::KT_Ort,
          feld::KT_Bundesland, feld::KT_Kundentyp}},
        {u"Cob_WSAM_MarkierteSpalteWSA", {feld::WSA_ID, feld::WSA_Aufgabe}},
    };
    for (const auto& l : Listen) {
        QWidget* c = WinControlNachName(QString::fromUtf16(l.Control), Fenster_);
        // The entries are the display names of the fields, not the field names. Going through the
        // control's adapter lets one loop serve different kinds of controls.
        ControlAdapterVon(c).EintraegeSetzen(c, FeldAnzeigeNamen(l.Felder));
    }
}

void TPrioFarbenTeil::PrioFarbenConfigArray_InSGeintragen()
{
    if (!Grid_)
        return;
    // Resizing and the setCurrentCell below would otherwise run the cell handler on a half-filled
    // grid.
    Fuellt_ = true;
    Grid_->setColumnCount(6);
    Grid_->setRowCount(2);
    Grid_->setFixedRows(1);
    const QStringList Titel{u"Priorität"_s,   u"Benötigte Arbeitszeit beachten"_s, u"Menge"_s, u"Zeiteinheit"_s,
                            u"Schrift"_s,     u"Hintergrund"_s};
    const int Breiten[] = {150, 160, 40, 65, 0, 0};
    Grid_->setRowTexts(0, Titel);
    // Row 1 remains even when there are no rules, so what an earlier filling left in it has to go.
    Grid_->clearRow(1);
    for (int i = 0; i < 6; ++i)
        Grid_->setColumnWidth(i, Breiten[i]);
    Grid_->setColumnHidden(SpSchrift, true);
    Grid_->setColumnHidden(SpHintergrund, true);
    for (int i = 0; i < Zustandsfarben().PrioFarbenListe.size(); ++i) {
        const TPrioFarben& p = Zustandsfarben().PrioFarbenListe[i];
        // Rule i stands in row i + 1 below the title: rule 0 fits into the two rows present, rule
        // 1 needs a third.
        if (Grid_->rowCount() <= i + 1)
            Grid_->setRowCount(i + 2);
        Grid_->setRowTexts(i + 1, {p.Text, p.AufwandBeachten ? u"Ja"_s : u"Nein"_s, QString::number(p.Zeitmenge),
                                   PrioEinheitWort(p.Zeiteinheit), QString::number(p.Schrift),
                                   QString::number(p.Hintergrund)});
    }
    StringGridNeueZeile(Grid_);
    // The amount is typed straight into its cell, so no box has to lie over the grid at the start.
    Grid_->setCurrentCell(1, SpMenge);
    Fuellt_ = false;
}

void TPrioFarbenTeil::ZelleGewaehlt(int Zeile, int SpaltePrioFarbenTeil)
{
    if (!Grid_ || Zeile < 1)
        return;
    if (SpaltePrioFarbenTeil > SpEinheit)
        SpaltePrioFarbenTeil = SpText;
    // Tending the empty row may change rows and cells, which must not call this method again.
    Fuellt_ = true;
    StringGridLeerzeilePflegen(Grid_, QString());
    Fuellt_ = false;
    for (QComboBox* Box : {CobText_.data(), CobAufwand_.data(), CobEinheit_.data()})
        if (Box)
            Box->hide();
    QComboBox* Box = SpaltePrioFarbenTeil == SpText ? CobText_.data()
                     : SpaltePrioFarbenTeil == SpAufwand ? CobAufwand_.data()
                     : SpaltePrioFarbenTeil == SpEinheit ? CobEinheit_.data()
                                           : nullptr;
    // The cell's rectangle is in viewport coordinates, while the boxes are placed in those of the
    // grid's parent, hence the mapping.
    const QRect Zelle = Grid_->visualRect(Grid_->model()->index(Zeile, SpaltePrioFarbenTeil));
    const QPoint Ort = Grid_->viewport()->mapTo(Grid_->parentWidget(), Zelle.topLeft());
    if (Box) {
        // A box with another parent would land in the wrong place with these coordinates; it is
        // shown where it stands.
        if (Box->parentWidget() == Grid_->parentWidget())
            Box->setGeometry(Ort.x(), Ort.y(), Grid_->columnWidth(SpaltePrioFarbenTeil), Box->height());
        Box->show();
        Box->raise();
        ComboBoxEintragWaehlen(Box, Grid_->cell(Zeile, SpaltePrioFarbenTeil), true);
    }
    // The colour buttons keep their horizontal place and only follow the selected row.
    for (QPushButton* B : {BSchrift_.data(), BHintergrund_.data()})
        if (B && B->parentWidget() == Grid_->parentWidget())
            B->move(B->x(), Ort.y());
}

void TPrioFarbenTeil::BoxGewaehlt(QComboBox* Box)
{
    if (!Grid_ || !Box || Box->currentIndex() < 0 || Grid_->currentRow() < 1)
        return;
    // The box does not know its column: the value goes into the grid's current cell, which is the
    // one ZelleGewaehlt laid the box over.
    Grid_->setCell(Grid_->currentRow(), Grid_->currentColumn(), Box->currentText());
    Fuellt_ = true;
    StringGridLeerzeilePflegen(Grid_, QString());
    Fuellt_ = false;
    Geaendert();
}

void TPrioFarbenTeil::MengeGetippt(int Zeile)
{
    if (!Grid_ || Zeile < 1)
        return;
    const QString Vorher = Grid_->cell(Zeile, SpMenge);
    const QString Menge = PrioMengeAusText(Vorher);
    // The cell is written only when the check changed the text, for example from "abc" to empty.
    // The edit is reported in either case.
    if (Menge != Vorher) {
        Fuellt_ = true;
        Grid_->setCell(Zeile, SpMenge, Menge);
        Fuellt_ = false;
    }
    Fuellt_ = true;
    StringGridLeerzeilePflegen(Grid_, QString());
    Fuellt_ = false;
    Geaendert();
}

void TPrioFarbenTeil::FarbeWaehlen(bool Hintergrund)
{
    if (!Grid_)
        return;
    const int Zeile = Grid_->currentRow();
    if (Zeile < 1)
        return;
    // The colours of the other rules are offered as the dialog's own colours.
    int Nr = 0;
    // Nr moves on only for a valid colour, so rules without one leave no gap, and the loop ends
    // when the dialog's slots are used up.
    for (int r = 1; r < Grid_->rowCount() && Nr < QColorDialog::customCount(); ++r)
        if (const auto f = GetrimmteGanzzahl(Grid_->cell(r, Hintergrund ? SpHintergrund : SpSchrift)))
            if (const QColor c = FarbeAlsQColor(*f, Grid_->palette()); c.isValid())
                QColorDialog::setCustomColor(Nr++, c);
    const auto Bisher = GetrimmteGanzzahl(Grid_->cell(Zeile, Hintergrund ? SpHintergrund : SpSchrift));
    QColorDialog D(Bisher ? FarbeAlsQColor(*Bisher, Grid_->palette()) : QColor(Qt::white), Fenster_);
    D.setObjectName(u"ColorDialog"_s);
    D.setOption(QColorDialog::DontUseNativeDialog);
    if (D.exec() != QDialog::Accepted)
        return;
    QStringList Zellen = Grid_->rowTexts(Zeile);
    // The colour columns are reached by index below, so a shorter row is padded to all six cells
    // first.
    while (Zellen.size() < 6)
        Zellen << QString();
    const QString Farbe = QString::number(QColorAlsFarbe(D.selectedColor()));
    if (Hintergrund) {
        Zellen[SpHintergrund] = Farbe;
        // PrioZellen needs both numbers to be other than 0. A background chosen first therefore
        // gets clNone as its font colour.
        const auto s = GetrimmteGanzzahl(Zellen[SpSchrift]);
        if (!s || *s == 0)
            Zellen[SpSchrift] = QString::number(clNone);
    } else {
        Zellen[SpSchrift] = Farbe;
        // Without a background the row would not be drawn in its font colour.
        static const QRegularExpression NurZiffern(u"^-?[0-9]+$"_s);
        if (!NurZiffern.match(TextTrimmen(Zellen[SpHintergrund])).hasMatch())
            Zellen[SpHintergrund] = QString::number(clWindow);
    }
    Fuellt_ = true;
    Grid_->setRowTexts(Zeile, Zellen);
    StringGridLeerzeilePflegen(Grid_, QString());
    Fuellt_ = false;
    // The visible cells take their colours from the hidden columns, so the whole view is
    // repainted.
    Grid_->viewport()->update();
    Geaendert();
}

void TPrioFarbenTeil::NachPrioritaetFiltern()
{
    if (!Grid_ || !Prioritaeten_)
        return;
    // Leaving the priority column makes ZelleGewaehlt hide its box, which could otherwise remain
    // over a row that is about to vanish.
    if (Grid_->currentColumn() == SpText)
        Grid_->setCurrentCell(Grid_->currentRow(), SpMenge);
    const QListWidgetItem* Item = Prioritaeten_->currentItem();
    const QString Gesucht = Item ? Item->text() : QString();
    for (int r = 1; r < Grid_->rowCount(); ++r) {
        // A part of the text is enough: choosing "hoch" also shows a rule for "Sehr hoch". Without
        // a chosen priority no rule matches.
        const bool zeigen = Item && Grid_->cell(r, SpText).contains(Gesucht, Qt::CaseInsensitive);
        Grid_->setRowHeight(r, zeigen ? Grid_->defaultRowHeight() : 0);
        Grid_->setRowHidden(r, !zeigen);
    }
    Fuellt_ = true;
    StringGridLeerzeilePflegen(Grid_, QString());
    Fuellt_ = false;
    // The last row is kept empty for a new rule; the loop has hidden it because its text does not
    // match.
    Grid_->setRowHidden(Grid_->rowCount() - 1, false);
}

void TPrioFarbenTeil::ZuDenEinstellungen()
{
    // The outer page comes first, then the page inside it. For each, the climb through the parents
    // stops at the nearest tab widget, since a page can only be selected in the one that holds it.
    for (const auto& [Seite, Unterseite] : {std::pair{u"TS_Verwaltung"_s, u"TSTagesgeschaeft"_s}}) {
        for (const QString& Name : {Seite, Unterseite}) {
            QWidget* s = WinControlNachName(Name, Fenster_);
            for (QWidget* w = s ? s->parentWidget() : nullptr; w; w = w->parentWidget())
                if (auto* PC = qobject_cast<QTabWidget*>(w)) {
                    PC->setCurrentWidget(s);
                    break;
                }
        }
    }
}

void TPrioFarbenTeil::Geaendert()
{
    // A rule edit is an unsaved change like any other: closing asks before it is discarded.
    if (Bearbeitet)
        Bearbeitet();
}

} // namespace korv
