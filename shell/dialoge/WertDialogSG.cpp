/*
 * Lets the user pick one value from a list box, a grid or a set of pictures and returns it as
 * text. A caller gets the dialog from FensterErzeugen, fills the control that was made visible and
 * then calls Zeigen, which blocks until the choice is made. Which of the three controls is visible
 * is the state the rest relies on: sizing and taking over the choice both ask for it. The choice
 * travels through WertDialogSG_Ergebnis, and Zeigen releases the dialog at the end, so each
 * pointer serves for one showing. The delegate colours grid cells when the window title asks for
 * it.
 */
#include "shell/dialoge/WertDialogSG.h"
#include "controls/FensterRegister.h"
#include "ui_WertDialogSG.h"

#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/TextVergleich.h"
#include "shell/Rahmen.h"
#include "shell/dialoge/DialogPlatz.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

// A widest text of 30 pixels gives 40 + 15 = 55, one of 120 gives 135.
int WertDialogSpaltenbreite(int BreitesterText) { return std::max(BreitesterText, 40) + 15; }

// Columns of 55, 55 and 135 give a width of 60 + 245 = 305. Ten rows of 20 pixels with a grid line
// of 1 give 21 * 10 + 100 = 310. On a screen 768 high the height stops at 718. The width has no
// limit here; GroesseAnpassen applies one later.
QSize WertDialogGroesse(const QList<int>& Spaltenbreiten, int Zeilenhoehe, int Gitterlinie,
                        int Zeilen, int Bildschirmhoehe)
{
    int Breite = 60;
    for (int b : Spaltenbreiten)
        Breite += b;
    const int Hoehe = std::min((Zeilenhoehe + Gitterlinie) * Zeilen + 100, Bildschirmhoehe - 50);
    return {Breite, Hoehe};
}

bool VerfuegbarkeitsFarbenAn(const QString& Caption)
{
    return TextEnthaelt(u"Objekte verfügbar"_s, Caption);
}

// Columns count from 0, and the text is trimmed before it is compared, so " 0 " is treated like
// "0". The minus sign matters in column 2 alone: "-3" is white on red there and "3" black on pale
// green, while "-3" in column 4 is light sky blue like any other count.
std::optional<TVerfuegbarkeitsFarbe> VerfuegbarkeitsFarbe(int Spalte, const QString& Text)
{
    const QString t = TextTrimmen(Text);
    if (t.isEmpty() || t == u"0"_s)
        return std::nullopt;
    switch (Spalte) {
    case 2:
        if (t.contains(u'-'))
            return TVerfuegbarkeitsFarbe{Qt::red, Qt::white};
        return TVerfuegbarkeitsFarbe{QColor(0x98, 0xFB, 0x98), Qt::black};
    case 4:
        return TVerfuegbarkeitsFarbe{QColor(0x87, 0xCE, 0xFA), Qt::black};
    case 5:
        return TVerfuegbarkeitsFarbe{QColor(0xFF, 0xD7, 0x00), Qt::black};
    default:
        return std::nullopt;
    }
}

namespace {

// Draws the coloured cells of an availability overview; every other cell as the grid draws it.
class VerfuegbarkeitsDelegate : public QStyledItemDelegate {
public:
    // The dialog becomes the delegate's QObject parent and deletes it, so the plain pointer kept
    // in Dialog_ stays valid for as long as the delegate exists.
    explicit VerfuegbarkeitsDelegate(QDialog* Dialog)
        : QStyledItemDelegate(Dialog)
        , Dialog_(Dialog)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QString Text = i.data().toString();
        // Row 0 holds the column titles and is left to the grid. The window title is read at each
        // painting, so it may be set after the delegate was installed.
        const auto f = i.row() >= 1 && VerfuegbarkeitsFarbenAn(Dialog_->windowTitle())
                           ? VerfuegbarkeitsFarbe(i.column(), Text)
                           : std::nullopt;
        if (!f) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        // The painter is shared with the cells drawn next; without save and restore the pen colour
        // would carry over to them.
        p->save();
        // The fill starts 4 pixels left of the cell's rectangle, while the text is set 6 pixels in
        // and 1 down. A coloured cell is drawn here completely, so the base class's selection
        // highlight does not appear on it.
        p->fillRect(o.rect.adjusted(-4, 0, 0, 0), f->Hintergrund);
        p->setPen(f->Schrift);
        p->drawText(o.rect.adjusted(6, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, Text);
        p->restore();
    }

private:
    QDialog* Dialog_;
};

} // namespace

TF_WertDialogSG::TF_WertDialogSG(QWidget* Parent)
    : QDialog(Parent)
    , ui(new Ui::TF_WertDialogSG)
{
    ui->setupUi(this);
    setModal(true);
    ui->SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->SG->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->SG->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of its delegate; the dialog passed as parent does.
    ui->SG->setItemDelegate(new VerfuegbarkeitsDelegate(this));
    connect(ui->B_OK, &QPushButton::clicked, this, &TF_WertDialogSG::Uebernehmen);
    connect(ui->B_Abbechen, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked row and column are dropped, because Uebernehmen reads the current row itself.
    connect(ui->SG, &QTableWidget::cellDoubleClicked, this, [this] { Uebernehmen(); });
    // One click on a picture accepts at once, whereas a grid row needs a double click or the OK
    // button.
    connect(ui->LV, &QListWidget::itemClicked, this, [this] { Uebernehmen(); });
}

TF_WertDialogSG::~TF_WertDialogSG() { delete ui; }

// The setup runs on each call, whether the register hands out an open dialog or a new one. Rows
// and items are the caller's task, between this call and Zeigen.
TF_WertDialogSG* TF_WertDialogSG::FensterErzeugen(int AnzahlSpalten, QChar Typ,
                                                  const QString& Hinweis,
                                                  const QString& Ueberschrift)
{
    LogZeileSchreiben(u"F_WertDialogSG.FensterErzeugen 1"_s, true, 1);
    TF_WertDialogSG* f = FensterRegister::OffenOderNeu<TF_WertDialogSG>();
    LogZeileSchreiben(u"F_WertDialogSG.FensterErzeugen 2"_s, true, 1);
    f->Einrichten(AnzahlSpalten, Typ, Hinweis, Ueberschrift);
    LogZeileSchreiben(u"F_WertDialogSG.FensterErzeugen 3"_s, true, 1);
    return f;
}

// An empty heading keeps the present window title, and an empty hint hides its label. Typ may be
// given in either case. With a letter other than B, G or V all three controls are hidden, and OK
// then yields an empty result.
void TF_WertDialogSG::Einrichten(int AnzahlSpalten, QChar Typ, const QString& Hinweis,
                                 const QString& Ueberschrift)
{
    WertDialogSG_Ergebnis.clear();
    if (!Ueberschrift.isEmpty())
        setWindowTitle(Ueberschrift);
    ui->L_Hinweis->setText(Hinweis);
    ui->L_Hinweis->setVisible(!Hinweis.isEmpty());
    const QChar t = Typ.toUpper();
    ui->LB->setVisible(t == u'B');
    ui->SG->setVisible(t == u'G');
    ui->LV->setVisible(t == u'V');
    if (t == u'G') {
        ui->SG->setColumnCount(std::max(AnzahlSpalten, 1));
        // At least one row is kept for the titles; rows already there are not removed.
        ui->SG->setRowCount(std::max(ui->SG->rowCount(), 1));
    } else if (t == u'V') {
        // The tool bar's pictures: item i shows picture i, so the index is the choice.
        ui->LV->clear();
        // The list runs without gaps up to the highest picture index in use. Functions with the
        // indexes 3, 0 and 7 give eight items, 0 to 7, and so the item's row equals the picture
        // index that Uebernehmen returns.
        int Letztes = 0;
        for (const TProgFunc& f : std::as_const(ProgFuncs))
            Letztes = std::max(Letztes, f.Bildindex);
        for (int i = 0; i <= Letztes; ++i)
            ui->LV->addItem(new QListWidgetItem(ProgFuncBild(i), QString::number(i)));
    }
}

void TF_WertDialogSG::SpaltenUeberschriftenEintragen(const QString& Spalte0,
                                                     const QString& Spalte1,
                                                     const QString& Spalte2,
                                                     const QString& Spalte3,
                                                     const QString& Spalte4,
                                                     const QString& Spalte5,
                                                     const QString& Spalte6)
{
    const QString Titel[] = {Spalte0, Spalte1, Spalte2, Spalte3, Spalte4, Spalte5, Spalte6};
    if (ui->SG->rowCount() < 1)
        ui->SG->setRowCount(1);
    // Titles go into row 0. An empty text leaves its cell as it was, and in a grid of three
    // columns the texts for columns 3 to 6 are ignored.
    for (int s = 0; s < 7; ++s)
        if (!Titel[s].isEmpty() && s < ui->SG->columnCount())
            ui->SG->setCell(0, s, Titel[s]);
}

void TF_WertDialogSG::GroesseAnpassen()
{
    const QFontMetrics fm(font());
    QList<int> Breiten;
    int Zeilen = 0;
    int Zeilenhoehe = ui->SG->defaultRowHeight();
    int Gitter = ui->SG->showGrid() ? 1 : 0;
    // isVisibleTo asks about the control's state within the dialog, so the answer does not depend
    // on the dialog itself being on screen.
    if (ui->SG->isVisibleTo(this)) {
        for (int s = 0; s < ui->SG->columnCount(); ++s) {
            // Row 0 is measured too, so a long title widens its column as much as a long value
            // does.
            int b = 0;
            for (int z = 0; z < ui->SG->rowCount(); ++z)
                b = std::max(b, fm.horizontalAdvance(ui->SG->cell(z, s)));
            Breiten << WertDialogSpaltenbreite(b);
            ui->SG->setColumnWidth(s, Breiten.last());
        }
        Zeilen = ui->SG->rowCount();
    } else {
        // A list is sized by its own items, not by the hidden grid.
        QListWidget* l = ui->LB->isVisibleTo(this) ? ui->LB : ui->LV;
        int b = 0;
        for (int i = 0; i < l->count(); ++i)
            b = std::max(b, fm.horizontalAdvance(l->item(i)->text()) + l->iconSize().width());
        Breiten << WertDialogSpaltenbreite(b);
        Zeilen = l->count();
        // sizeHintForRow gives -1 for an empty list; the font height then takes its place.
        Zeilenhoehe = std::max(l->sizeHintForRow(0), fm.height());
        Gitter = 0;
    }
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect Bereich = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // The hint's height is added after the limit of WertDialogGroesse, so the sum is bounded once
    // more. On an area 768 high a full list stops at 718, a hint of 60 makes it 778, and boundedTo
    // brings it back to 768. The width gets its limit in the same step.
    QSize g = WertDialogGroesse(Breiten, Zeilenhoehe, Gitter, Zeilen, Bereich.height());
    if (!ui->L_Hinweis->text().isEmpty())
        g.rheight() += ui->L_Hinweis->sizeHint().height();
    resize(g.boundedTo(Bereich.size()));
    DialogImArbeitsbereichNachAnzeige(this);
}

void TF_WertDialogSG::showEvent(QShowEvent* Event)
{
    // Measuring has to wait until the dialog is shown, because the caller fills the controls only
    // after FensterErzeugen has returned.
    GroesseAnpassen();
    QDialog::showEvent(Event);
}

// Runs for OK, for a double click in the grid and for a click on a picture. The old result is
// cleared first, so a branch that finds no selection leaves it empty.
void TF_WertDialogSG::Uebernehmen()
{
    WertDialogSG_Ergebnis.clear();
    if (ui->LV->isVisibleTo(this)) {
        QListWidgetItem* it = ui->LV->currentItem();
        // The picture list reports a missing selection as "-1", not as an empty text; an empty
        // text from it means that the dialog was cancelled.
        WertDialogSG_Ergebnis = QString::number(it && it->isSelected() ? ui->LV->row(it) : -1);
    } else if (ui->LB->isVisibleTo(this)) {
        QListWidgetItem* it = ui->LB->currentItem();
        if (it && it->isSelected())
            WertDialogSG_Ergebnis = it->text();
    } else if (ui->SG->isVisibleTo(this)) {
        // currentRow is -1 without a current cell, and title rows lie below fixedRows; neither
        // yields a value. The result is the text of column 0, whichever column was clicked.
        const int z = ui->SG->currentRow();
        if (z >= ui->SG->fixedRows())
            WertDialogSG_Ergebnis = ui->SG->cell(z, 0);
    }
    accept();
}

QString TF_WertDialogSG::Zeigen()
{
    // The focus has to be noted before exec, since the dialog takes it over.
    const FokusMerker Fokus;
    if (exec() != QDialog::Accepted)
        WertDialogSG_Ergebnis.clear();
    // The result is copied before the dialog is released. deleteLater postpones the deletion to
    // the event loop, so the dialog leaves the register first. Callers must not use their pointer
    // after this method.
    const QString Ergebnis = WertDialogSG_Ergebnis;
    FensterRegister::Abmelden(this);
    deleteLater();
    Fokus.Zurueckgeben();
    return Ergebnis;
}

} // namespace korv
