// The base of every data window.
#include "shell/datenfenster/DatenfensterForm.h"
#include "controls/binding/ControlBindung.h"
#include "controls/binding/FensterZustand.h"

#include "core/SupportMail.h"
#include "core/Benutzer.h"
#include "controls/ControlAdapter.h"
#include "controls/Fenster.h"
#include "controls/Komponenten.h"
#include "controls/KomponentenIndex.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Programmwerte.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/fenster/Layouts.h"
#include "database/settings/Einstellungen.h"
#include "controls/einstellungen/Filterbuttons.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Tabellenabfragen.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/GridKlick.h"
#include "shell/datenfenster/Rollbereich.h"
#include "shell/datenfenster/Datensatzaktionen.h"
#include "shell/datenfenster/Seitenwechsel.h"
#include "shell/datenfenster/Suche.h"
#include "shell/datenfenster/Tastatur.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korv {

TDatenfensterForm::TDatenfensterForm(QWidget* Parent)
    : QWidget(Parent, Qt::Window)
    , ErstellungsLesung_(std::make_unique<TFilterbuttonLesung>())
{
    // Each window lives from its first display until it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    DatenfensterZustandZuordnen(this, &Kern_.Zustand);
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { ErstellungsLesung_.reset(); });
}

TDatenfensterForm::~TDatenfensterForm()
{
    QCoreApplication::instance()->removeEventFilter(this);
    DatenfensterZustandZuordnen(this, nullptr);
}

const TDatenfensterForm::TTabellenTeile* TDatenfensterForm::Teile(const TDatenfensterTabelle& T) const
{
    for (const TTabellenTeile& t : Teile_)
        if (t.Tabelle == &T)
            return &t;
    return nullptr;
}

ui::ActionList* TDatenfensterForm::AL(const TDatenfensterTabelle& T) const
{
    const TTabellenTeile* t = Teile(T);
    return t ? t->AL.data() : nullptr;
}

TDBGrid_plus* TDatenfensterForm::DBG(const TDatenfensterTabelle& T) const
{
    const TTabellenTeile* t = Teile(T);
    return t ? t->Grid.data() : nullptr;
}

TDatenfensterTabelle& TDatenfensterForm::TabelleRegistrieren(const TTabellenBindung& B)
{
    data::Dataset* q = TabellenAbfrageErzeugen(B.Tabelle, this);
    q->setObjectName(u"FDQ_"_s + B.NamensTeil);

    auto* liste = new ui::ActionList(u"AL_"_s + B.NamensTeil, this);
    for (const auto& [rolle, a] : B.Actions)
        if (a)
            a->setParent(liste);

    TTabellenTeile teile;
    teile.AL = liste;
    teile.Grid = B.Grid;
    teile.FocusControl = B.FocusControl;
    teile.UnterGrid = B.UnterGrid;
    TDatenfensterTabelle& T = Kern_.TabelleHinzufuegen(B.Tabelle, B.NamensTeil, B.Kopf, q,
                                                       B.Grid ? &B.Grid->Zustand() : nullptr);
    teile.Tabelle = &T;
    Teile_.push_back(std::move(teile));
    // A window that registers its tables by hand names its quick-search edit by the naming
    // convention; it is read once, here.
    if (QLineEdit* suchfeld = SchnellsucheNachNamen(this, B.Tabelle))
        T.Schnellsuche = suchfeld->objectName();

    if (B.Grid) {
        B.Grid->AbfrageSetzen(q);
        connect(B.Grid, &TDBGrid_plus::ZellKlick, this, [this, &T](int Spalte) {
            OhneAbbruch(objectName() + u".DBG_CellClick"_s, [&] { DBG_CellClick(T, Spalte); });
        });
    }
    for (const auto& [knopf, action] : B.Buttons)
        ButtonAnActionBinden(knopf, action);
    for (const auto& [rolle, a] : B.Actions)
        if (a)
            AktionVerbinden(T, rolle, a);
    return T;
}

void TDatenfensterForm::AktionVerbinden(TDatenfensterTabelle& T, TAktionsRolle Rolle, QAction* Action)
{
    T.Aktionen.append({Action, Rolle});
    BeschriebeneAktionen_.push_back({&T, Rolle, Action});
    void (TDatenfensterForm::*handler)(TDatenfensterTabelle&) = nullptr;
    switch (Rolle) {
    case TAktionsRolle::Neu: handler = &TDatenfensterForm::A_NeuExecute; break;
    case TAktionsRolle::Aendern: handler = &TDatenfensterForm::A_AendernExecute; break;
    case TAktionsRolle::Loeschen: handler = &TDatenfensterForm::A_LoeschenExecute; break;
    case TAktionsRolle::Abbrechen: handler = &TDatenfensterForm::A_AbbrechenExecute; break;
    // A line table searches through its head.
    case TAktionsRolle::Suchen:
        if (T.Kopf)
            handler = &TDatenfensterForm::A_SuchenExecute;
        break;
    }
    if (handler)
        connect(Action, &QAction::triggered, this, [this, &T, handler, Action] {
            OhneAbbruch(objectName() + u'.' + Action->objectName(), [&] { (this->*handler)(T); });
        });
}

void TDatenfensterForm::FeldBinden(const QString& Tabelle, QWidget* Control, const QString& FeldName)
{
    FeldBindenMit(Tabelle, Control, FeldName);
}

void TDatenfensterForm::FeldBindenMit(const QString& Tabelle, QWidget* Control,
                                      const QString& FeldName, const QString& LookupKey,
                                      const QString& LookupResult)
{
    const TDatenfensterTabelle* T = Kern_.Tabelle(Tabelle);
    DatControlRecHinzufuegen(Kern_.Control_Count, Kern_.FormRecArr, T ? T->FDQ : nullptr,
                             Control, FeldName, LookupKey, LookupResult);
    if (!Control)
        return;
    // Every change the adapter reports reaches the engine: the user's edit and the window's own
    // setting of the value alike. The engine's display of stored values and its emptying of the
    // controls run under TWertAnzeige, so they are the only changes that are no edit.
    QPointer<QWidget> c(Control);
    Aenderungsmeldungen_.Hinzufuegen(ControlAdapterVon(Control).AenderungMelden(Control, this, [this, c] {
        if (c)
            Control_Edited(c);
    }));
}

void TDatenfensterForm::FormCreate()
{
    // The window's stored layout is a few dozen user settings: read in one go.
    const TUserConfigLesung Einstellungen;
    FensterMonitorSetzen(this);
    Kern_.AlleZustaendeZuruecksetzen();
    Kern_.Control_Count = 0;
    Kern_.FormRecArr = TDatContRecArray{TDatControlRec{}};
    BeschriebeneFelderBinden();
    ControlsBinden();
    Kern_.ControlRecsZuordnen();
    {
        // The window fills its lists itself: a combo box taking its first item is no edit of the
        // user's and must not start a new record before the window has even shown one.
        const TWertAnzeige Fuellen;
        BeschriebeneListenFuellen();
        ListenFuellen();
    }
    ReadUserConfig(this);
    // The head list is open from the start, as its first display needs it; a grid shows columns
    // only while its query is open, so a line grid takes its stored layout when its query first
    // opens.
    if (TDatenfensterTabelle* kopf = Kern_.KopfTabelle(); kopf && kopf->FDQ) {
        try {
            kopf->FDQ->open();
        } catch (const std::exception& e) {
            LogZeileSchreiben(objectName() + u" FormCreate: "_s + QString::fromUtf8(e.what()), true, 1);
        }
    }
    for (const TTabellenTeile& t : Teile_) {
        if (!t.Grid)
            continue;
        if (!t.Tabelle->FDQ || t.Tabelle->FDQ->isOpen()) {
            ReadUserConfig_DBGrid(t.Grid);
            continue;
        }
        QPointer<TDBGrid_plus> grid = t.Grid;
        auto verbindung = std::make_shared<QMetaObject::Connection>();
        *verbindung = connect(t.Grid->model(), &QAbstractItemModel::modelReset, this, [grid, verbindung] {
            if (!grid || grid->model()->columnCount() == 0)
                return;
            QObject::disconnect(*verbindung);
            ReadUserConfig_DBGrid(grid);
        });
    }
    {
        const TKomponentenIndex Index(this);
        NurAnzeigeControls_SuchenUndEinstellen(this, Kern_.FormRecArr, NurAnzeigeAberSuchControls_);
    }
    // A button reached with the Tab key is pressed with Return as with the space bar: a keyboard
    // user starts a new record on "Neu" as a mouse user does with a click.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(true);
    SeitenwechselVerfolgen();
}

void TDatenfensterForm::SeitenwechselVerfolgen()
{
    // The page control named "PC", unless the window named its own (SeitensteuerungSetzen).
    if (!PC_)
        for (QTabWidget* pc : findChildren<QTabWidget*>())
            if (TextGleich(pc->objectName(), u"PC"_s))
                PC_ = pc;
    if (!PC_)
        return;
    PCSeite_ = PC_->currentIndex();
    connect(PC_, &QTabWidget::currentChanged, this, [this](int Neu) {
        const int vorher = PCSeite_;
        PCSeite_ = Neu;
        if (SeiteZurueck_)
            return;
        TabSheetVorWechsel_.Seite = PC_->widget(vorher);
        TabSheetVorWechsel_.Index = vorher;
        SeiteZurueck_ = true;
        ButtonsAufblendenFallsNochNichtGespeichert(this, Kern_.FormRecArr, PC_, TabSheetVorWechsel_,
                                                   nullptr);
        SeiteZurueck_ = false;
    });
}

void TDatenfensterForm::Zeigen(bool FormImHintergrund)
{
    FormZeigen(this, FormImHintergrund, windowTitle());
}

void TDatenfensterForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    ErstellungsLesung_.reset();
    if (ErstmalsGezeigt_)
        return;
    ErstmalsGezeigt_ = true;
    // On a screen smaller than the window was laid out for, the content scrolls and the window
    // with its title bar fits the screen.
    if (InhaltRollbarMachen(this))
        FensterImArbeitsbereichHalten(this);
    TDatenfensterTabelle* kopf = Kern_.KopfTabelle();
    if (!kopf)
        return;
    // The line grids take their stored layouts as their queries first open.
    const TUserConfigLesung Einstellungen;
    const TKomponentenIndex Index(this);
    ui::ActionList* liste = AL(*kopf);
    TDBGrid_plus* grid = DBG(*kopf);
    try {
        if (kopf->FDQ && !kopf->FDQ->isOpen())
            kopf->FDQ->open();
    } catch (const std::exception& e) {
        LogZeileSchreiben(objectName() + u" FormShow: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    // Every table starts at rest, its actions showing what its list allows.
    for (TDatenfensterTabelle* t : Kern_.Tabellen())
        ActionListStatusSetzen(AL(*t), AQ_allesErlaubt);
    if (ErsteZeilenInRuhe_) {
        // One row click shows the first row (an empty list empties the controls); the list keeps
        // the focus for the user's keys once the window is active.
        NurAnzeigeControlsEinstellen(NurAnzeigeAberSuchControls_, false);
        if (grid && grid->isVisible() && grid->isEnabled() && grid->focusPolicy() != Qt::NoFocus)
            grid->setFocus();
        DBG_CellClick(*kopf, 0);
        return;
    }
    // The routine reports an empty list through its flag; the table's state is the engine's,
    // set by the search action it runs.
    TActionQuelle keineDaten = AQ_ohneZiel;
    ErsteDatensaetzeZeigen(grid, kopf->FDQ, liste, keineDaten);
}

void TDatenfensterForm::keyPressEvent(QKeyEvent* Event)
{
    // The shared keys were evaluated on the way in (eventFilter); F1 reaches the window here and
    // opens the help page its description names.
    if (Beschreibung_ && HilfeTasteAuswerten(Event, Beschreibung_->HilfeKontext))
        return;
    QWidget::keyPressEvent(Event);
}

bool TDatenfensterForm::eventFilter(QObject* Objekt, QEvent* Event)
{
    const bool Vorabfrage = Event->type() == QEvent::ShortcutOverride;
    if (Event->type() != QEvent::KeyPress && !Vorabfrage)
        return QWidget::eventFilter(Objekt, Event);
    // A key goes first to the focused control and from there up to its parents: it is evaluated
    // once, as it reaches the focused control of this window (or the window without one).
    QWidget* ziel = focusWidget() ? focusWidget() : this;
    if (Objekt != ziel || ziel->window() != this)
        return QWidget::eventFilter(Objekt, Event);
    auto* taste = static_cast<QKeyEvent*>(Event);
    if (taste->key() == Qt::Key_F1)
        return false;
    const TDatenfensterTabelle* kopf = Kern_.KopfTabelle();
    const TActionQuelle aq = kopf ? kopf->AQ : AQ_ohneZiel;
    if (Vorabfrage) {
        // Before a key press, the window's shortcuts would take it: an action with the same
        // key (the head's "Neu" on Ctrl+N) would act on its own list, wherever the focus is.
        // Accepted here, a key the shared handler takes comes to it as a key press.
        if (!TasteVorFensterkuerzeln(this, taste->key(), taste->modifiers(), Kern_.FormRecArr, aq))
            return false;
        taste->accept();
        return true;
    }
    bool handled = false;
    FormShortCutAuswerten(this, taste->key(), taste->modifiers(), handled, Kern_.FormRecArr, aq);
    if (handled)
        taste->accept();
    return handled;
}

void TDatenfensterForm::wheelEvent(QWheelEvent* Event)
{
    HauptGridFokussieren(this);
    QWidget::wheelEvent(Event);
}

void TDatenfensterForm::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (!isVisible())
        return;
    FensterPositionieren(this);
    // Made smaller than its content (by the user, or docked beside the cockpit): the content
    // scrolls rather than being cut off.
    if (ErstmalsGezeigt_)
        InhaltRollbarMachen(this);
}

void TDatenfensterForm::DBG_CellClick(TDatenfensterTabelle& T, int Spalte)
{
    TDBGrid_plus* grid = DBG(T);
    if (!grid)
        return;
    // The page that holds the grid: a click counts only while it is shown.
    QWidget* seite = nullptr;
    for (QWidget* w = grid->parentWidget(); w && w != this; w = w->parentWidget())
        if (auto* pc = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            pc && pc->indexOf(w) >= 0) {
            seite = w;
            break;
        }
    if (grid->CellClickUnnoetig(seite, T.Kopf && Spalte == 0))
        return;
    if (grid->hasFocus())
        Kern_.GridKlickSperre = false;
    Action_GridClick(this, Kern_.FormRecArr, grid, T.AQ, true);
    // What the window shows of the row beside the bound fields (lists set from the row, computed
    // prices) belongs to the display: no edit.
    const TWertAnzeige Anzeige;
    NachGridKlick(T);
}

void TDatenfensterForm::Control_Edited(QWidget* Sender)
{
    // A change outside the engine's display is a change of the record whether or not the control
    // holds the focus: a value a lookup, a rule or a default wrote counts as a typed one. Whether
    // it starts the change of an idle table is the adapter's answer (VomBenutzer).
    AendernAnleiern(Sender, Kern_.FormRecArr, true, nullptr);
}

void TDatenfensterForm::A_NeuExecute(TDatenfensterTabelle& T)
{
    Kern_.StandardWerteProc = StandardWerte(T);
    if (T.AQ == AQ_Neu && !NeuPruefen(T))
        return;
    const TTabellenTeile* t = Teile(T);
    const bool Speichert = T.AQ == AQ_Neu;
    Action_Neu(this, Kern_.FormRecArr, Kern_.KopfTabelleFuer(T), T.AQ, AL(T),
               t ? t->FocusControl.data() : nullptr, t ? t->UnterGrid.data() : nullptr);
    if (Speichert && T.AQ != AQ_Neu)
        NachSchreiben(T, TAktionsRolle::Neu);
}

void TDatenfensterForm::A_AendernExecute(TDatenfensterTabelle& T)
{
    const bool Speichert = T.AQ == AQ_Aendern;
    if (Speichert && !AendernPruefen(T))
        return;
    Action_Aendern(this, Kern_.FormRecArr, Kern_.KopfTabelleFuer(T), T.AQ, AL(T));
    if (Speichert && T.AQ != AQ_Aendern)
        NachSchreiben(T, TAktionsRolle::Aendern);
}

void TDatenfensterForm::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    QStringList kinder = T.Kopf ? Kern_.Zeilentabellen() : QStringList();
    while (kinder.size() < 4)
        kinder.append(QString());
    if (Action_Loeschen(this, Kern_.FormRecArr, Kern_.KopfTabelleFuer(T), T.AQ, AL(T), kinder[0],
                        kinder[1], kinder[2], kinder[3]))
        NachSchreiben(T, TAktionsRolle::Loeschen);
}

void TDatenfensterForm::A_AbbrechenExecute(TDatenfensterTabelle& T)
{
    Action_Abbrechen(this, Kern_.FormRecArr, T.AQ, AL(T), true);
    if (T.Kopf)
        NurAnzeigeControlsEinstellen(NurAnzeigeAberSuchControls_, false);
}

void TDatenfensterForm::A_SuchenExecute(TDatenfensterTabelle& T)
{
    Kern_.AlleZustaendeZeigen() = TasteGedrueckt(VK_SHIFT);
    suchen(this, Kern_.FormRecArr, T.AQ, AL(T), T.Tabelle, Kern_.Suchfilter, nullptr, true, true);
    NurAnzeigeControlsEinstellen(NurAnzeigeAberSuchControls_, T.AQ == AQ_Suchen);
}

bool TDatenfensterForm::KopfZeileErgaenzen(const std::function<QString(data::Dataset&)>& Setzen)
{
    data::Dataset* q = Kern_.KopfTabelle() ? Kern_.KopfTabelle()->FDQ : nullptr;
    if (!q || !q->isOpen() || q->isEmpty())
        return false;
    try {
        q->edit();
        if (const QString halt = Setzen(*q); !halt.isEmpty()) {
            q->cancel();
            ui::DialogService::information(halt);
            return false;
        }
        q->post();
        return true;
    } catch (const std::exception& e) {
        if (q->state() == data::Dataset::State::Edit)
            q->cancel();
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TDatenfensterForm::ZeigenVerweigert()
{
    if (!VorgangNochOffen(this, false))
        return false;
    ui::DialogService::information(MeldungMitWerten(
        u"Der Datensatz im Fenster @@ kann nicht gezeigt werden, da dort ein Vorgang noch "
        u"abgeschlossen oder gespeichert werden muss."_s,
        windowTitle()));
    return true;
}

bool TDatenfensterForm::DatensatzMitIdZeigen(const QString& Schluessel)
{
    if (Schluessel.isEmpty() || ZeigenVerweigert())
        return false;
    TDatenfensterTabelle* kopf = Kern_.KopfTabelle();
    if (!kopf || !kopf->FDQ)
        return false;
    if (!DatensatzMitIdAbfrage(*kopf->FDQ, kopf->Tabelle, Schluessel))
        return false;
    try {
        kopf->FDQ->close();
        kopf->FDQ->open();
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return false;
    }
    if (TDBGrid_plus* grid = DBG(*kopf)) {
        if (grid->isVisible() && grid->isEnabled())
            grid->setFocus();
    }
    // As a click on the first column: the row is shown even when the list had a row at the same
    // place a moment ago.
    DBG_CellClick(*kopf, 0);
    return true;
}

bool TDatenfensterForm::FormCloseQuery()
{
    for (TDatenfensterTabelle* t : Kern_.Tabellen())
        if (AenderungVorhanden(Kern_.FormRecArr, t->AQ, QString()))
            return AenderungenVerwerfenFragen(windowTitle(), &Kern_.FormRecArr, this, t->AQ, AL(*t));
    return true;
}

void TDatenfensterForm::FormClose()
{
    LogZeileSchreiben(objectName() + u".close 1"_s, true, 1);
    WriteUserConfig(this, QString(), QString(), QString(), 0);
    for (const TTabellenTeile& t : Teile_)
        if (t.Grid)
            WriteUserConfig_DBGrid(t.Grid);
}

void TDatenfensterForm::closeEvent(QCloseEvent* Event)
{
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    FormClose();
    Event->accept();
}

} // namespace korv
