/*
 * Shows the rental calendar as a grid and turns clicks, buttons and keys into recalculations of
 * it. One calendar object, K_, holds days, rows and remembered range; the model only reads it
 * through a reference, the delegate paints what the model answers, and the window changes it by
 * calling engine functions. Such a change has to be announced to the model first: Neuzeichnen
 * wraps it in a full reset, Erweitern in a column insertion. A new window is empty until
 * Vorbereitungen has loaded settings, rows and days. Year and step width survive between sessions
 * through the user configuration, written on closing.
 */
#include "rental/MietkalenderFenster.h"

#include "controls/Fenster.h"
#include "controls/FensterRegister.h"
#include "controls/fenster/Layouts.h"
#include "core/Datum.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Varianten.h"
#include "database/queries/MietkalenderAbfragen.h"
#include "platform/dialog/DialogService.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/ShellEinstellungen.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const int MietkalenderHilfeKontext = 810;
// Both keys are written in closeEvent and read in the constructor, so the two places must agree on
// key and data type.
const QString JahrSchluessel = u"User_MiKa_Jahr"_s;
const QString SchrittSchluessel = u"User_MiKa_WochenOderTage"_s;

QColor Farbe(TKalenderFarbe f)
{
    const TKalenderRGB c = KalenderFarbeRGB(f);
    return {c.R, c.G, c.B};
}

// The order number of a cell's text: the part before its "!" marks; 0 when it is none.
int AuftragNummer(const QString& Zellentext)
{
    // "4711!!" is cut at the first "!" to "4711" and gives 4711. "x" and an empty text fail the
    // conversion and give 0, as do zero and negative numbers, so callers need only test for a
    // positive result.
    bool Ok = false;
    const int ID = Zellentext.section(u'!', 0, 0).toInt(&Ok);
    return Ok && ID > 0 ? ID : 0;
}

} // namespace

// --------------------------------------------------------------------------------------------- Model

TMietkalenderModell::TMietkalenderModell(const TMietkalender& K, QObject* Parent)
    : QAbstractTableModel(Parent)
    , K_(K)
{
}

int TMietkalenderModell::rowCount(const QModelIndex& Parent) const
{
    // A table has no child rows, so a valid parent must answer 0; only the invisible root has the
    // calendar's rows.
    return Parent.isValid() ? 0 : static_cast<int>(K_.Zeilen.size());
}

int TMietkalenderModell::columnCount(const QModelIndex& Parent) const
{
    // Two columns per day: 7 days make 14 columns.
    return Parent.isValid() ? 0 : 2 * static_cast<int>(K_.Tage.size());
}

QVariant TMietkalenderModell::data(const QModelIndex& Index, int Rolle) const
{
    if (!Index.isValid())
        return {};
    const int Zeile = Index.row();
    // Column 5, for example, is day index 2 (5 / 2) and, being odd, its unit column; column 4 is
    // the group column of the same day.
    const int Tag = Index.column() / 2;
    const bool Gruppenspalte = Index.column() % 2 == 0;
    switch (Rolle) {
    // The drawn text and the cell's own text may differ. Code that needs the order number has to
    // ask for ZellenTextRolle, as ZelleDoppelklick does.
    case Qt::DisplayRole: return ZellenDarstellung(K_, Zeile, Tag, Gruppenspalte).Anzeige;
    case ZellenTextRolle: return ZellenDarstellung(K_, Zeile, Tag, Gruppenspalte).Text;
    case GruppenzeileRolle: return K_.Zeilen[Zeile].IstGruppenzeile();
    case Qt::BackgroundRole: return Farbe(ZellenDarstellung(K_, Zeile, Tag, Gruppenspalte).Hintergrund);
    case Qt::ForegroundRole:
        return ZellenDarstellung(K_, Zeile, Tag, Gruppenspalte).SchriftWeiss ? QColor(Qt::white) : QColor(Qt::black);
    default: return {};
    }
}

QVariant TMietkalenderModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const
{
    if (Richtung == Qt::Vertical) {
        if (Abschnitt < 0 || Abschnitt >= K_.Zeilen.size())
            return {};
        if (Rolle == Qt::DisplayRole)
            return K_.Zeilen[Abschnitt].Bezeichnung;
        // Group rows stand out by a bold designation; the other rows fall through to the empty
        // value and keep the header's own font.
        if (Rolle == Qt::FontRole && K_.Zeilen[Abschnitt].IstGruppenzeile()) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    // Checking the section against columnCount() also keeps the halved index below within K_.Tage.
    if (Rolle != Qt::DisplayRole || Abschnitt < 0 || Abschnitt >= columnCount())
        return {};
    const TKalenderTag& t = K_.Tage[static_cast<size_t>(Abschnitt / 2)];
    // Rows 0 to 2 of the day's head: the unit column names the day, the group column its weekday.
    if (Abschnitt % 2 == 0)
        return QString(u"\n"_s + t.Wochentag + u"\nGr."_s);
    // Both kinds of head consist of three lines separated by line breaks, so their rows align
    // across the columns. SpaltenbreitenSetzen splits the text at the same breaks to measure it.
    return QString(t.Jahr + u"\n"_s + t.TagMonat + u"\n"_s + t.Feiertag);
}

// --------------------------------------------------------------------------------------------- Delegate

void TMietkalenderDelegat::paint(QPainter* Maler, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    // The view hands the same painter to one cell after another, so pen and brush are put back at
    // the end.
    Maler->save();
    const QRect r = Option.rect;
    Maler->fillRect(r, Index.data(Qt::BackgroundRole).value<QColor>());
    const QString Text = Index.data(Qt::DisplayRole).toString();
    if (!Text.isEmpty()) {
        Maler->setPen(Index.data(Qt::ForegroundRole).value<QColor>());
        Maler->drawText(r.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, Text);
    }
    // Black lines of width 2: left of the first day, right of every unit column, above the first row and
    // every group row, below the last row.
    Maler->setPen(Qt::NoPen);
    // The lines are filled rectangles without a pen, because a pen would add its own outline and
    // make them wider than 2 pixels.
    Maler->setBrush(Qt::black);
    const bool Einheitsspalte = Index.column() % 2 == 1;
    if (Index.column() == 0)
        Maler->drawRect(r.left(), r.top(), 2, r.height());
    // QRect::right() is the last pixel inside the cell. Starting one before it keeps both pixels
    // of the line within the cell, where the neighbour's background cannot paint over them.
    if (Einheitsspalte)
        Maler->drawRect(r.right() - 1, r.top(), 2, r.height());
    if (Index.row() == 0 || Index.data(TMietkalenderModell::GruppenzeileRolle).toBool())
        Maler->drawRect(r.left(), r.top(), r.width(), 2);
    if (Index.row() == Index.model()->rowCount() - 1)
        Maler->drawRect(r.left(), r.bottom() - 1, r.width(), 2);
    if (Option.state & QStyle::State_HasFocus) {
        Maler->setBrush(Qt::NoBrush);
        Maler->setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence -2 at
        // right and bottom against 1 at left and top. In a cell covering pixels 0 to 99 the frame
        // runs from 1 to 98.
        Maler->drawRect(r.adjusted(1, 1, -2, -2));
    }
    Maler->restore();
}

// --------------------------------------------------------------------------------------------- Window

TF_Mietkalender::TF_Mietkalender()
    : QWidget(nullptr, Qt::Window)
{
    ui.setupUi(this);
    setObjectName(u"F_Mietkalender"_s);
    // Closing destroys the window, so nobody may keep a plain pointer to it across close();
    // NachObjektaenderung uses a QPointer for that reason.
    setAttribute(Qt::WA_DeleteOnClose);
    ReadUserConfig(this);
    LinksLoggen(u"Formcreate"_s);

    // The model keeps a reference to K_, not a copy. K_ has no computed days yet; they come with
    // Vorbereitungen.
    Modell_ = new TMietkalenderModell(K_, this);
    ui.SG->setModel(Modell_);
    // The view does not take ownership of a delegate, so the grid is given as its parent to have
    // it deleted along.
    ui.SG->setItemDelegate(new TMietkalenderDelegat(ui.SG));
    ui.SG->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui.SG->verticalHeader()->setDefaultSectionSize(16);
    ui.SG->verticalHeader()->setMaximumWidth(500);
    ui.SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui.SG->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui.SG->setToolTip(MietkalenderHinweis());
    LegendeAnlegen();
    // Must follow LegendeAnlegen: it moves the window's direct children into the scrolling head,
    // and legend labels created later would stay outside it.
    KopfRollbarMachen();
    // The grid has the focus most of the time and would use up Page Up and Page Down itself; the
    // filter lets the window see the keys first.
    ui.SG->installEventFilter(this);
    ui.BB_Update->installEventFilter(this);

    // Years from two before to two after the current one; the stored year or the current one.
    const int Jahr = QDate::currentDate().year();
    for (int j = Jahr - 2; j <= Jahr + 2; ++j)
        ui.Cob_Jahr->addItem(QString::number(j));
    const std::optional<QVariant> Gespeichert = ShellUserConfigLesen(JahrSchluessel, Tdatentyp::i);
    const int Gewaehlt = Gespeichert ? ui.Cob_Jahr->findText(QString::number(Gespeichert->toInt())) : -1;
    // Index 2 is the current year, the middle of the five. In 2030 the list runs from 2028 to
    // 2032; a stored 2025 is not found, gives -1 and falls back to 2030.
    ui.Cob_Jahr->setCurrentIndex(Gewaehlt >= 0 ? Gewaehlt : 2);
    // Index 1 means a week, as Erweitern reads it. It stays when nothing is stored or the stored
    // index lies outside the list.
    ui.Cob_TagOderWoche->setCurrentIndex(1);
    if (const std::optional<QVariant> Schritt = ShellUserConfigLesen(SchrittSchluessel, Tdatentyp::i);
        Schritt && Schritt->toInt() >= 0 && Schritt->toInt() < ui.Cob_TagOderWoche->count())
        ui.Cob_TagOderWoche->setCurrentIndex(Schritt->toInt());

    ui.B_Gruppenfilter1->setToolTip(u"Ganz nach oben scrollen"_s);
    ui.M1->setToolTip(u"Anzeige von Daten, z.B. zum Mietvertrag des vermieteten Objekts."_s);
    ui.B_Zurueck->setToolTip(u"Erweitert den Datumsbereich um 1 Tag (oder Woche) nach links"_s);
    ui.B_Vor->setToolTip(u"Erweitert den Datumsbereich um 1 Tag (oder Woche) nach rechts"_s);
    ui.Cob_TagOderWoche->setToolTip(
        u"Wählen Sie ob der Datumsbereich mit den obigen Pfeil-Buttons\r\num 1 Tag oder 1 Woche erweitert werden soll."_s);
    ui.B_Datum->setToolTip(u"Wählen Sie ein Datum das angezeigt werden soll."_s);
    ui.Cob_Jahr->setToolTip(u"Wählen Sie für welches Jahr die \"Monats-Buttons\" gelten sollen"_s);
    ui.BB_Update->setToolTip(u"Ansicht aktualisieren (nach Änderung in Mietaufträgen)\r\nBei "
                             u"Betätigen per rechter "
                             "Maustaste werden die \"Aktuell nicht Vermietbaren\" nicht beachtet."_s);

    // The month and group buttons are wired by the start of their object names, so renaming one in
    // the form silently disconnects it. The search is recursive and therefore finds them inside
    // the scrolling head too.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        const QString Name = b->objectName();
        if (Name.startsWith(u"B_Monat"_s)) {
            b->setToolTip(MeldungMitWerten(
                u"Zeigt den gesamten Monat @@ des (mit dem Auswahlfeld rechts) gewählten Jahres"_s, b->text()));
            connect(b, &QPushButton::clicked, this, [this, Name] { MonatZeigen(Name); });
        } else if (Name.startsWith(u"B_Gruppenfilter"_s)) {
            if (b != ui.B_Gruppenfilter1)
                b->setToolTip(u"Zur Gruppe scrollen\r\n(Auch mit den Tasten Bild-Auf "
                              u"und Bild-Ab kann zwischen den "
                              "Gruppen gesprungen werden"_s);
            // The caption is read at the click, not now, because GruppenknoepfeSetzen fills in the
            // captions only after the rows are loaded.
            connect(b, &QPushButton::clicked, this, [this, b] { GruppenknopfKlick(b->text()); });
        }
    }
    connect(ui.B_Vor, &QPushButton::clicked, this, [this] { Erweitern(true); });
    connect(ui.B_Zurueck, &QPushButton::clicked, this, [this] { Erweitern(false); });
    connect(ui.B_Datum, &QPushButton::clicked, this, [this] {
        ui.DTP->setDate(QDate::currentDate());
        ui.DTP->show();
        ui.DTP->setFocus();
    });
    connect(ui.DTP, &QDateEdit::editingFinished, this, &TF_Mietkalender::DatumGewaehlt);
    // Lets Esc in the date field reach TasteVerarbeiten, which hides the field instead of closing
    // the window.
    ui.DTP->installEventFilter(this);
    connect(ui.BB_Update, &QPushButton::clicked, this, [this] {
        MietkalenderEinstellungenLesen(K_);
        Update(true);
    });
    connect(ui.SG, &QTableView::clicked, this, &TF_Mietkalender::ZelleKlick);
    connect(ui.SG, &QTableView::doubleClicked, this, &TF_Mietkalender::ZelleDoppelklick);
}

TF_Mietkalender::~TF_Mietkalender()
{
    // The model reads the calendar, which goes before the grid: the grid lets go of it first.
    ui.SG->setModel(nullptr);
}

int TF_Mietkalender::Heute() const { return DatumZuTagNummer(QDate::currentDate()); }

void TF_Mietkalender::LinksLoggen(const QString& Anlass) const
{
    LogZeileSchreiben(u"** *** *** F_Mietkalender.left: "_s + QString::number(x()) + u"  ("_s + Anlass + u")"_s, true,
                      1);
}

TF_Mietkalender* TF_Mietkalender::Fensterzeigen(int Startdatum, int Zieldatum)
{
    TF_Mietkalender* f = FensterRegister::Offen<TF_Mietkalender>();
    if (!f) {
        f = FensterRegister::OffenOderNeu<TF_Mietkalender>();
        f->LinksLoggen(u"Fensterzeigen 1"_s);
        f->Vorbereitungen(Startdatum, Zieldatum);
    }
    f->LinksLoggen(u"Fensterzeigen 2"_s);
    FormZeigen(f, false, u"Mietkalender"_s);
    f->LinksLoggen(u"Fensterzeigen 3"_s);
    return f;
}

// Runs a change of K_ between the model's reset calls, so the view drops its old indexes before
// rows or days move. Every change that is not a pure insertion of columns at an edge has to go
// through here.
void TF_Mietkalender::Neuzeichnen(const std::function<void()>& Aenderung)
{
    // Redrawing waits until the whole range is computed: inserting columns repaints nothing.
    const int Oben = ui.SG->verticalScrollBar()->value();
    // Both scroll positions are taken before the reset, which sends the view back to its start.
    const int Links = ui.SG->horizontalScrollBar()->value();
    setUpdatesEnabled(false);
    Modell_->NeuBeginnen();
    Aenderung();
    Modell_->NeuBeenden();
    // The widths come before the scroll positions, since the horizontal bar's range depends on
    // them; a position beyond the new range is cut to its end.
    SpaltenbreitenSetzen();
    ui.SG->verticalScrollBar()->setValue(Oben);
    ui.SG->horizontalScrollBar()->setValue(Links);
    setUpdatesEnabled(true);
    ui.SG->viewport()->repaint();
    // The label follows the state kept in K_, so it is right whichever button, key or caller
    // started the calculation.
    ui.L_OhneAktuellNichtVermietbare->setVisible(!K_.MitKranken);
}

// The order counts: the settings are read before the calculation uses them, and the group buttons
// are filled last because their captions come from the prepared calendar.
void TF_Mietkalender::Vorbereitungen(int Startdatum, int Zieldatum)
{
    MietkalenderEinstellungenLesen(K_);
    Neuzeichnen([&] { MietkalenderVorbereiten(K_, Startdatum, Zieldatum, Heute()); });
    GruppenknoepfeSetzen();
}

// Unlike BereichNeu this does not clear the days already in K_ before computing the given ones.
void TF_Mietkalender::VerfuegbarkeitBerechnen(int Startdatum, int Zieldatum, bool MitKranken)
{
    MietkalenderEinstellungenLesen(K_);
    Neuzeichnen([&] { MietkalenderTageBerechnen(K_, Startdatum, Zieldatum, MitKranken, Heute()); });
}

bool TF_Mietkalender::AutomatischAktualisieren()
{
    const std::optional<QVariant> Wert = ShellUserConfigLesen(u"User_MiKa_AutoUpdate"_s, Tdatentyp::b);
    // A setting that was never stored counts as switched off.
    return Wert && WertIstWahr(*Wert);
}

void TF_Mietkalender::NachObjektaenderung()
{
    TF_Mietkalender* Offen = FensterRegister::Offen<TF_Mietkalender>();
    if (!Offen || !AutomatischAktualisieren())
        return;
    // The range is copied out first, because the window holding it is destroyed before the new one
    // is opened.
    const int Von = Offen->K_.LetztesStartdatum;
    const int Bis = Offen->K_.LetztesZieldatum;
    // The pointer turns null if closing has already destroyed the window, and deleting null does
    // nothing. Otherwise the window is deleted at once, since a deletion left to the event loop
    // would come only after Fensterzeigen has looked for an open calendar.
    QPointer<TF_Mietkalender> Alt(Offen);
    Alt->close();
    delete Alt.data();
    Fensterzeigen(Von, Bis);
}

void TF_Mietkalender::Update(bool MitAktuellNichtVermietbaren)
{
    Neuzeichnen([&] { MietkalenderAktualisieren(K_, MitAktuellNichtVermietbaren, Heute()); });
}

void TF_Mietkalender::BereichNeu(int Von, int Bis)
{
    // Clearing the days makes the grid show exactly Von to Bis instead of adding to what was
    // there. The remembered range is set along with it, as NachObjektaenderung reopens the
    // calendar from it.
    Neuzeichnen([&] {
        K_.Tage.clear();
        K_.LetztesStartdatum = Von;
        K_.LetztesZieldatum = Bis;
        MietkalenderTageBerechnen(K_, Von, Bis, true, Heute());
    });
}

void TF_Mietkalender::SpaltenbreitenSetzen(int Von, int Bis)
{
    // Each day column as wide as its head's longest line (at most 500 pixels), with 10 pixels spare in group
    // columns and 8 in unit columns.
    const QFontMetrics fm(ui.SG->horizontalHeader()->font());
    // Bis is exclusive, and a negative value stands for the present column count.
    if (Bis < 0)
        Bis = Modell_->columnCount();
    for (int c = std::max(0, Von); c < Bis; ++c) {
        int Breite = 0;
        for (const QString& Zeile : Modell_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n'))
            Breite = std::max(Breite, fm.horizontalAdvance(Zeile));
        // The limit applies after the spare pixels are added: a longest line of 40 pixels gives 50
        // in a group column and 48 in a unit column, one of 495 gives 500 in both.
        ui.SG->horizontalHeader()->resizeSection(c, std::min(500, Breite + (c % 2 == 0 ? 10 : 8)));
    }
}

void TF_Mietkalender::GruppenknoepfeSetzen()
{
    for (int i = 0; i < 20; ++i) {
        // Group index 0 belongs to B_Gruppenfilter2, since B_Gruppenfilter1 scrolls to the top;
        // index 19 belongs to number 21. Groups beyond the twentieth get no button, and buttons
        // without a group are emptied and hidden.
        auto* b = findChild<QPushButton*>(u"B_Gruppenfilter"_s + QString::number(i + 2));
        if (!b)
            continue;
        const bool Belegt = i < K_.Gruppenknoepfe.size();
        b->setText(Belegt ? K_.Gruppenknoepfe[i] : QString());
        b->setVisible(Belegt);
    }
}

void TF_Mietkalender::ZelleKlick(const QModelIndex& Index)
{
    if (!Index.isValid())
        return;
    const TZellenInfo Info = ZelleAngeklickt(K_, Index.row(), Index.column() / 2, Index.column() % 2 == 0);
    ui.L_Menge->setText(Info.Menge);
    ui.L_Verfuegbar_Bezeichnung->setText(Info.Bezeichnung);
    // Emptied before the group row is sorted out, so that a click on a group row does not leave
    // the previous cell's details standing.
    ui.M1->clear();
    if (Info.Gruppenzeile)
        return;
    QFont f = ui.L_Verfuegbar1->font();
    f.setBold(Info.Fett);
    ui.L_Verfuegbar1->setFont(f);
    ui.L_Verfuegbar1->setText(Info.Verfuegbar1);
    // For bold information the group label is left as the last click set it.
    if (!Info.Fett)
        ui.L_VerfuegbarGruppe->setVisible(Info.GruppeZeigen);
    ui.M1->setPlainText(ZellenMemoLesen(Info));
}

void TF_Mietkalender::ZelleDoppelklick(const QModelIndex& Index)
{
    // Reads the cell's own text, not the drawn one. A cell without an order number gives 0 and the
    // double-click does nothing.
    const int ID = AuftragNummer(Index.data(TMietkalenderModell::ZellenTextRolle).toString());
    if (ID <= 0)
        return;
    // Once the double-click is over (its release belongs to the grid, not to a window opened in between), the
    // rental-order window is opened or found through the dispatcher and asked, by name, to show the order; it
    // refuses while it holds unsaved work.
    QTimer::singleShot(0, this, [ID] { AuftragOeffnen(ID); });
}

void TF_Mietkalender::AuftragOeffnen(int ID)
{
    QWidget* Fenster = nullptr;
    // The dispatcher hands back the window through the pointer; a refused call and a missing
    // window end in the same message.
    if (!ProgFunc_Ausfuehren(u"vermietung"_s, u"Mietauftrag"_s, &Fenster, true, false) || !Fenster) {
        ui::DialogService::information(
            MeldungMitWerten(u"Programmfunktion  @@  wurde nicht gefunden"_s, u"Mietauftrag"_s));
        return;
    }
    // The method is found by its name at run time, which spares this code the order window's
    // header. Name and argument type must match an invokable method there; a mismatch shows up
    // only as a false result and this log entry, not when compiling.
    if (!QMetaObject::invokeMethod(Fenster, "MietAuftragAnzeigen_NachID", Q_ARG(int, ID)))
        LogZeileSchreiben(u"Mietkalender: das Mietauftragsfenster zeigt keinen Auftrag nach Nummer, Auftrag: "_s
                              + QString::number(ID),
                          true, 0);
}

void TF_Mietkalender::MonatZeigen(const QString& Knopfname)
{
    bool Ok = false;
    // If the list's text is no number, the current year is used.
    int Jahr = ui.Cob_Jahr->currentText().toInt(&Ok);
    if (!Ok)
        Jahr = QDate::currentDate().year();
    QString Meldung;
    const TTagesbereich b = MonatsBereich(Knopfname, Jahr, Meldung);
    if (!Meldung.isEmpty()) {
        // A non-empty message means there is no range to show; the calendar stays as it is.
        ui::DialogService::information(Meldung);
        return;
    }
    BereichNeu(b.Von, b.Bis);
}

void TF_Mietkalender::Erweitern(bool NachRechts)
{
    const bool Woche = ui.Cob_TagOderWoche->currentIndex() == 1;
    // The days added are new at one edge: only their columns are inserted and sized, so a step costs
    // its own days, not every day already shown.
    const TTagesbereich b = TageErweitern(K_, NachRechts, Woche);
    // An empty range, with Von behind Bis, inserts nothing; the outermost column is still selected
    // below.
    if (b.Von <= b.Bis) {
        const int Erste = NachRechts ? Modell_->columnCount() : 0;
        // A week from day 10 to day 16 makes 2 * 7 = 14 new columns. With 14 columns present they
        // become 14 to 27 when extending to the right, and 0 to 13 when extending to the left.
        const int Neu = 2 * (b.Bis - b.Von + 1);
        // The insertion is announced before K_ changes, and the number announced must equal the
        // columns MietkalenderErweitern then adds; otherwise the view's state no longer fits the
        // model.
        Modell_->SpaltenEinfuegenBeginnen(Erste, Erste + Neu - 1);
        MietkalenderErweitern(K_, NachRechts, Woche, Heute());
        Modell_->SpaltenEinfuegenBeenden();
        SpaltenbreitenSetzen(Erste, Erste + Neu);
    }
    const int Spalte = NachRechts ? Modell_->columnCount() - 1 : 0;
    if (Modell_->rowCount() > 0 && Spalte >= 0) {
        // Without a current cell the row is -1, which is raised to the first row.
        const int Zeile = std::max(0, ui.SG->currentIndex().row());
        ui.SG->setCurrentIndex(Modell_->index(Zeile, Spalte));
        ui.SG->scrollTo(Modell_->index(Zeile, Spalte));
    }
}

void TF_Mietkalender::DatumGewaehlt()
{
    // editingFinished comes on Enter and also when the field loses the focus, so a signal arriving
    // while the field is hidden must not rebuild the range.
    if (!ui.DTP->isVisible())
        return;
    ui.DTP->hide();
    const int Tag = DatumZuTagNummer(ui.DTP->date());
    // The chosen date becomes a range of one day; the arrow buttons can widen it from there.
    BereichNeu(Tag, Tag);
    ui.SG->setFocus();
}

void TF_Mietkalender::GruppenknopfKlick(const QString& Beschriftung)
{
    if (Modell_->rowCount() == 0)
        return;
    int Zeile = 0;
    // This caption goes straight to row 0. Any other is compared with the rows' short names
    // without regard to case or outer spaces; the first match wins, and without one the selection
    // stays.
    if (Beschriftung != u"¯"_s) {
        Zeile = -1;
        for (int r = 0; r < K_.Zeilen.size() && Zeile < 0; ++r)
            if (K_.Zeilen[r].Kurz.trimmed().compare(Beschriftung.trimmed(), Qt::CaseInsensitive) == 0)
                Zeile = r;
        if (Zeile < 0)
            return;
    }
    const QModelIndex i = Modell_->index(Zeile, std::max(0, ui.SG->currentIndex().column()));
    ui.SG->setCurrentIndex(i);
    ui.SG->scrollTo(i, QAbstractItemView::PositionAtTop);
}

void TF_Mietkalender::NaechsteObjektGruppeZeigen(bool NachOben)
{
    if (Modell_->rowCount() == 0)
        return;
    const int Aktuell = std::max(0, ui.SG->currentIndex().row());
    const int Spalte = std::max(0, ui.SG->currentIndex().column());
    int Ziel = -1;
    // With group rows 0, 5 and 9 and the current row 7, upwards leads to 5 and downwards to 9.
    // Upwards without a group row above ends at row 0; downwards from the last group nothing
    // moves.
    if (NachOben) {
        Ziel = 0;
        for (int r = Aktuell - 1; r >= 0; --r)
            if (K_.Zeilen[r].IstGruppenzeile()) {
                Ziel = r;
                break;
            }
    } else {
        for (int r = Aktuell + 1; r < K_.Zeilen.size(); ++r)
            if (K_.Zeilen[r].IstGruppenzeile()) {
                Ziel = r;
                break;
            }
        if (Ziel < 0)
            return;
    }
    const QModelIndex i = Modell_->index(Ziel, Spalte);
    ui.SG->setCurrentIndex(i);
    // Downwards the group row goes to the top edge so that its units show below it; upwards the
    // grid scrolls only as far as needed to show the row.
    ui.SG->scrollTo(i, NachOben ? QAbstractItemView::EnsureVisible : QAbstractItemView::PositionAtTop);
}

// Returns true when the key has been dealt with. Both callers rely on this: keyPressEvent passes
// other keys to the base class, eventFilter leaves them to the grid.
bool TF_Mietkalender::TasteVerarbeiten(QKeyEvent* e)
{
    const bool Strg = e->modifiers() == Qt::ControlModifier;
    if (e->modifiers() == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_PageUp: NaechsteObjektGruppeZeigen(true); return true;
        case Qt::Key_PageDown: NaechsteObjektGruppeZeigen(false); return true;
        case Qt::Key_Escape:
            // Esc works in two steps: it first hides an open date field, and only without one does
            // it close the window.
            if (ui.DTP->isVisible()) {
                ui.DTP->hide();
                ui.SG->setFocus();
            } else {
                close();
            }
            return true;
        case Qt::Key_F1:
            // The help function is a hook that may be unset; F1 counts as handled either way.
            if (HilfeKontextZeigen)
                HilfeKontextZeigen(MietkalenderHilfeKontext);
            return true;
        default: return false;
        }
    }
    // Ctrl+A recalculates without the units currently not rentable, Ctrl+B with them. Unlike the
    // update button, neither reads the settings again.
    if (Strg && e->key() == Qt::Key_A) {
        Update(false);
        return true;
    }
    if (Strg && e->key() == Qt::Key_B) {
        Update(true);
        return true;
    }
    return false;
}

void TF_Mietkalender::keyPressEvent(QKeyEvent* Event)
{
    if (!TasteVerarbeiten(Event))
        QWidget::keyPressEvent(Event);
}

bool TF_Mietkalender::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && (Objekt == ui.SG || Objekt == ui.DTP)) {
        auto* k = static_cast<QKeyEvent*>(Event);
        // The date picker answers Enter itself; Esc closes it.
        if (Objekt == ui.DTP && k->key() != Qt::Key_Escape)
            return false;
        return TasteVerarbeiten(k);
    }
    // A push button sends clicked only for the left mouse button, so the right one is caught here.
    // As with a normal click, releasing it outside the button does nothing.
    if (Objekt == ui.BB_Update && Event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(Event);
        if (m->button() == Qt::RightButton && ui.BB_Update->rect().contains(m->position().toPoint())) {
            MietkalenderEinstellungenLesen(K_);
            Update(false);
            return true;
        }
    }
    return QWidget::eventFilter(Objekt, Event);
}

void TF_Mietkalender::LegendeAnlegen()
{
    // A row above the grid, so that the colours and the red cells' number read without a hint.
    int Links = 10;
    int n = 0;
    for (const TLegendenEintrag& e : MietkalenderLegende()) {
        auto* l = new QLabel(e.Text, this);
        l->setObjectName(u"L_Legende"_s + QString::number(++n));
        const QColor c = Farbe(e.Farbe);
        // Red is the one legend colour that gets white text; the others are written in black.
        const bool Weiss = e.Farbe == TKalenderFarbe::Rot;
        l->setStyleSheet(u"QLabel { background-color: %1; color: %2; padding: 1px 6px; }"_s.arg(
            c.name(), Weiss ? u"white"_s : u"black"_s));
        // The label must have its final size before its width places the next one: from 10, a
        // label 60 pixels wide puts its neighbour at 78.
        l->adjustSize();
        l->move(Links, 126);
        Links += l->width() + 8;
    }
    auto* Klick = new QLabel(u"Klicken für weitere Infos"_s, this);
    Klick->setObjectName(u"L_Legende"_s + QString::number(++n));
    Klick->adjustSize();
    Klick->move(Links + 8, 126);
}

void TF_Mietkalender::KopfRollbarMachen()
{
    // The buttons, lists and labels above the grid need about 1,100 points: a window docked
    // beside the cockpit or on a laptop's screen is narrower, so they scroll sideways instead of
    // being cut off, while the grid keeps the window's whole width.
    const int Oben = ui.SG->geometry().top();
    auto* Rolle = new QScrollArea(this);
    Rolle->setObjectName(u"F_Mietkalender_Kopfbereich"_s);
    Rolle->setFrameShape(QFrame::NoFrame);
    Rolle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* Inhalt = new QWidget;
    Inhalt->setObjectName(u"F_Mietkalender_Kopf"_s);
    int Breite = 0;
    // Only direct children are moved, since deeper ones travel with their parents. The grid, the
    // scroll area itself and separate windows stay where they are.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == ui.SG || w == Rolle || w->isWindow())
            continue;
        // setParent hides a widget and moves it to the new parent's origin, so place and state are
        // noted first and restored afterwards. isHidden is asked because isVisible is false for
        // everything while the window itself is not yet shown.
        const bool Versteckt = w->isHidden();
        const QRect Platz = w->geometry();
        w->setParent(Inhalt);
        w->setGeometry(Platz);
        w->setVisible(!Versteckt);
        Breite = std::max(Breite, Platz.right() + 1);
    }
    // The content is lower than the area by the height of the horizontal bar, so the bar covers no
    // controls when it appears; vertical scrolling is switched off.
    Inhalt->resize(Breite + 10, Oben - Rolle->horizontalScrollBar()->sizeHint().height());
    // The scroll area takes ownership of the content here, which is why it was created without a
    // parent.
    Rolle->setWidget(Inhalt);
    Rolle->setGeometry(0, 0, width(), Oben);
    Kopfbereich_ = Rolle;
}

void TF_Mietkalender::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The pointer is null until KopfRollbarMachen has run, and a resize may arrive before that.
    if (Kopfbereich_)
        Kopfbereich_->setGeometry(0, 0, width(), Kopfbereich_->height());
    const int Oben = ui.SG->geometry().top();
    // The grid takes the whole width and what is left below its top edge: with 800 in height and a
    // top of 150 it gets 650, and never less than 0.
    ui.SG->setGeometry(0, Oben, width(), std::max(0, height() - Oben));
}

void TF_Mietkalender::closeEvent(QCloseEvent* Event)
{
    LinksLoggen(u"FormClose"_s);
    WriteUserConfig(this, {}, {}, {}, 0);
    bool Ok = false;
    const int Jahr = ui.Cob_Jahr->currentText().toInt(&Ok);
    // The year is stored only if the list's text is a number, so an unusable text does not
    // overwrite the last stored year.
    if (Ok)
        ShellUserConfigSchreiben(JahrSchluessel, Jahr, Tdatentyp::i);
    ShellUserConfigSchreiben(SchrittSchluessel, ui.Cob_TagOderWoche->currentIndex(), Tdatentyp::i);
    QWidget::closeEvent(Event);
}

} // namespace korv
