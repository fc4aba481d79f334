// The main frame: tool bar, status bar, first-display checks, shutdown and the shell services.
#include "shell/Rahmen.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "controls/Fenster.h"
#include "core/FirmenDaten.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Pfade.h"
#include "controls/Cockpitmenue.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/connection/Datensicherung.h"
#include "database/connection/UpdatePruefung.h"
#include "database/queries/Datenbankzugriff.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/StringGrid.h"
#include "shell/Aktualisierungstimer.h"
#include "shell/Cockpit.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/ShellEinstellungen.h"
#include "shell/Startbild.h"
#include "shell/Statusleiste.h"
#include "shell/VersionsAenderungen.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/Datensatzaktionen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace korv {

namespace {

// The frame's trace lines come through here with level 3 unless the caller names another; the
// single steps of clicks, moves and the shutdown pass 1.
void LogRahmen(const QString& t, quint16 level = 3) { LogZeileSchreiben(t, true, level); }

constexpr int ButtonBreite = 39;
constexpr int ButtonHoehe = 38;

// An action without the property, like a null one, gives 0 and so counts as a spacer, because a
// missing property converts to the integer 0.
int Tag(const QAction* a) { return a ? a->property("tag").toInt() : 0; }
int Tag(const QToolButton* b) { return b ? Tag(b->defaultAction()) : 0; }

// A picture drawn for a function the icon theme has none for: the topic's initial on a colour of
// its own, so that neighbouring buttons stay apart.
QIcon GezeichnetesBild(int Bildindex)
{
    // The number picks the colour by its remainder, so functions with successive numbers differ:
    // with six colours, 7 takes the second and 8 the third. A negative number would index outside
    // the array; ProgFuncBild turns away everything below 1 before it calls this.
    static const QColor farben[] = {QColor(0x2e, 0x7d, 0x32), QColor(0x15, 0x65, 0xc0), QColor(0xc6, 0x28, 0x28),
                                    QColor(0x6a, 0x1b, 0x9a), QColor(0xef, 0x6c, 0x00), QColor(0x00, 0x83, 0x8f)};
    QString kapitel, thema, hinweis;
    ProgFunc_ZuBildindex(Bildindex, kapitel, thema, hinweis);
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(farben[Bildindex % int(std::size(farben))]);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QFont f = p.font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, thema.left(1).toUpper());
    // The painter has to let go of the pixmap before the icon takes its copy.
    p.end();
    return QIcon(bild);
}

} // namespace

QIcon ProgFuncBild(int Bildindex)
{
    // Spacer tags are 0 or negative and end here with an empty icon.
    if (Bildindex < 1)
        return {};
    const QString name = ProgFunc_BildName(Bildindex);
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return GezeichnetesBild(Bildindex);
}

QString RahmenTitelText()
{
    return RahmenTitel(Programm().FirmenDaten.Firma_Name1);
}

// Works by renaming in three steps: the installed program becomes ".alt", the temporary copy takes
// its name, then ".alt" is deleted. When the second step fails the first is undone, so the folder
// keeps a program under the expected name. Without a temporary copy nothing is touched.
void VersionsManagerTauschen(const QString& ProgrammOrdner)
{
    const QString ordner = OhneEndBackslash(ProgrammOrdner);
    const QString ziel = ordner + u'/' + VersionsManagerDateiName;
    const QString temp = ziel + VersionsManagerTempEndung;
    if (!QFile::exists(temp))
        return;
    // The old program goes only when the new one can take its place.
    const QString alt = ziel + QStringLiteral(".alt");
    // QFile::rename does not overwrite an existing file, so an ".alt" left from an earlier run
    // would block setting the present program aside.
    QFile::remove(alt);
    // True only when there was an old program and it really was moved. If it could not be moved it
    // still holds the name, the next rename fails as well, and there is nothing to put back.
    const bool hatteAlten = QFile::exists(ziel) && QFile::rename(ziel, alt);
    if (QFile::rename(temp, ziel)) {
        // The execute bits are added to the permissions the file already has, since a file that
        // was merely written to disk need not be executable.
        QFile::setPermissions(ziel, QFile::permissions(ziel) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        QFile::remove(alt);
    } else if (hatteAlten) {
        // The temporary copy stays in the folder, so the next shutdown tries the exchange again.
        QFile::rename(alt, ziel);
        LogFehlerSchreiben(QStringLiteral("Versionsmanager konnte nicht ersetzt werden: ") + temp, true);
    }
}

TFrahmen::TFrahmen()
{
    setObjectName(QStringLiteral("Frahmen"));
    setWindowTitle(QStringLiteral("Korvantis"));
    FensterRegister::Anmelden(this, typeid(TFrahmen));
    // From here on Shell() leads to this frame, but StatusBar is still null. Services that write
    // to the status bar can be used only after it is created further down, so keep calls to them
    // out of the lines between.
    ShellDiensteSetzen(this);
    LogRahmen(QStringLiteral("Frahmen.FormCreate"));

    Toolbar = new QToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setIconSize(QSize(32, 32));
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
    Toolbar->setToolTip(QStringLiteral("Klicken Sie hier mit der rechten Maustaste|\r\num Schnellstart-Buttons zu "
                                       "löschen, oder hinzuzufügen.\r\nSie können die Position der Buttons auch durch "
                                       "Ziehen mit der Maus verändern.\r\n"));
    addToolBar(Qt::TopToolBarArea, Toolbar);
    // A Shift-drag that starts on a spacer reaches the bar: spacers are disabled buttons.
    Toolbar->installEventFilter(this);
    // The signal delivers the position in tool-bar coordinates, which is what PM_ToolbarPopup
    // stores; only exec needs it in screen coordinates. Each right-click builds a new menu, so the
    // old one is released after exec returns.
    connect(Toolbar, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu* m = PM_ToolbarPopup(p);
        m->exec(Toolbar->mapToGlobal(p));
        m->deleteLater();
    });

    StatusBar = new TStatusleiste(this);
    setStatusBar(StatusBar);
    Ti_FDQaktualisieren = new QTimer(this);
    Ti_FDQaktualisieren->setObjectName(QStringLiteral("Ti_FDQaktualisieren"));
    // One minute is just the first interval, and the constructor does not start the timer.
    // TimerFuerFDQaktualisierungEinstellen later hands it on to be set, and FormClose stops it.
    Ti_FDQaktualisieren->setInterval(60000);
    // A search that fails again is logged each tick but shown once while the cause lasts; an
    // exception must not leave the event loop.
    connect(Ti_FDQaktualisieren, &QTimer::timeout, this, [letzterFehlerGezeigt = false]() mutable {
        try {
            Ti_FDQaktualisierenTimer();
            // The flag lives in the connected lambda and so lasts from tick to tick. A tick that
            // succeeds clears it, and the next failure is shown to the user again.
            letzterFehlerGezeigt = false;
        } catch (const std::exception& e) {
            const QString text = QString::fromUtf8(e.what());
            LogFehlerSchreiben(QStringLiteral("Ti_FDQaktualisierenTimer Exception: \r\n") + text, true);
            if (!letzterFehlerGezeigt)
                ui::DialogService::error(QStringLiteral("Leider ist ein Fehler aufgetreten.\r\n\r\nFehlermeldung: ") + text);
            letzterFehlerGezeigt = true;
        }
    });

    // The status panels keep their least widths, so the frame is at least as wide as they are.
    setMinimumWidth(qMax(700, StatusBar->minimumSizeHint().width()));
    // A minimum width above 915, as wide status panels can cause, wins over this size.
    resize(915, 88);

    Programm().Anzeige.SystemRandBreite = 1;
    Programm().Anzeige.RahmenRandBreite = (frameGeometry().width() - width()) / 2;
}

TFrahmen::~TFrahmen()
{
    // The services are cleared only while they still point to this frame, so one installed later
    // is left alone. The cast matters because with two base classes the services part has an
    // address of its own within the object.
    if (&Shell() == static_cast<ShellDienste*>(this))
        ShellDiensteSetzen(nullptr);
    FensterRegister::Abmelden(this);
}

// --- tool bar --------------------------------------------------------------------------------

QList<QToolButton*> TFrahmen::ToolButtons() const
{
    // The bar's actions give the order. The cast leaves out whatever the bar shows with another
    // kind of widget; spacers are tool buttons too and are included.
    QList<QToolButton*> l;
    for (QAction* a : Toolbar->actions()) {
        if (auto* b = qobject_cast<QToolButton*>(Toolbar->widgetForAction(a)))
            l << b;
    }
    return l;
}

// Works on the button the bar made for the action, so the action must already be on the bar;
// otherwise nothing happens. Whenever an action is inserted anew it has to be called again,
// because the new button has neither the size nor the event filter.
void TFrahmen::ButtonEinrichten(QAction* Aktion)
{
    auto* b = qobject_cast<QToolButton*>(Toolbar->widgetForAction(Aktion));
    if (!b)
        return;
    b->setObjectName(QStringLiteral("TB_%1").arg(Tag(Aktion)));
    b->setMinimumSize(ButtonBreite, ButtonHoehe);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (Tag(Aktion) < 1) {
        // A spacer: one button wide, nothing on it.
        Aktion->setEnabled(false);
        Aktion->setText(QString());
        Aktion->setToolTip(QString());
        b->setFixedWidth(ButtonBreite);
    } else {
        Aktion->setIcon(ProgFuncBild(Tag(Aktion)));
    }
    b->installEventFilter(this);
}

QToolButton* TFrahmen::ButtonAnhaengen(int Tag, const QString& Caption, const QString& Hinweis)
{
    auto* a = new QAction(Toolbar);
    // The tag must be set before ButtonEinrichten runs, which decides by it between spacer and
    // function button and takes the object name and picture from it.
    a->setProperty("tag", Tag);
    if (Tag >= 1) {
        a->setText(Caption);
        a->setToolTip(Hinweis);
    }
    Toolbar->addAction(a);
    ButtonEinrichten(a);
    return qobject_cast<QToolButton*>(Toolbar->widgetForAction(a));
}

// Rebuilds the bar in three passes: it takes off all actions, reads the stored ones, then appends
// the default buttons that are missing. A default button the user's stored bar already holds keeps
// its stored place; the others come at the end.
void TFrahmen::ToolButtonsEinlesen()
{
    // The loop runs over a list returned by value, so taking actions off the bar does not disturb
    // it.
    for (QAction* a : Toolbar->actions()) {
        Toolbar->removeAction(a);
        a->deleteLater();
    }
    LogRahmen(QStringLiteral("Frahmen.ToolbuttonsEinlesen"), 1);
    ShellToolBarLesen(Toolbar, this);
    // Stored buttons come as plain actions: they need the frame's size, picture and handler.
    for (QAction* a : Toolbar->actions())
        ButtonEinrichten(a);

    struct Standard { const char* kapitel; const char* thema; };
    const Standard standard[] = {
        {"Verwaltung", "Tagesgeschäft"}, {"Auftragswesen", "Aufträge"}, {"Vermietung", "Mietauftrag"},
        {"Einstellungen", "Globale Einstellungen"}, {"System", "Cockpit"},
    };
    for (const Standard& s : standard) {
        // The defaults are matched by picture number, not by caption, so a stored button counts as
        // present whatever its text is. A pair the function table does not know gives a number
        // below 1 and is left out.
        const int bild = ProgFunc_Bildindex(QString::fromUtf8(s.kapitel), QString::fromUtf8(s.thema));
        if (bild < 1)
            continue;
        bool vorhanden = false;
        for (QAction* a : Toolbar->actions())
            vorhanden = vorhanden || Tag(a) == bild;
        if (vorhanden)
            continue;
        QString kapitel, thema, hinweis;
        ProgFunc_ZuBildindex(bild, kapitel, thema, hinweis);
        const QString caption = TextGleich(thema, QStringLiteral("Cockpit")) ? QStringLiteral("Cockpit") : thema;
        ButtonAnhaengen(bild, caption, hinweis.isEmpty() ? caption : hinweis);
    }
}

// The button carries nothing but its tag; chapter and topic are looked up from it for every click.
// Null buttons and spacers are ignored.
void TFrahmen::ToolButtonKlick(QToolButton* Button)
{
    if (!Button || Tag(Button) < 1)
        return;
    LogRahmen(QStringLiteral("Frahmen.TButton_MouseUp 1"), 1);
    QString kapitel, thema, hinweis;
    ProgFunc_ZuBildindex(Tag(Button), kapitel, thema, hinweis);
    LogRahmen(QStringLiteral("Frahmen.TButton_MouseUp 2"), 1);
    // The qualifier reaches the free dispatcher; the plain name would find the frame's own
    // service, which only passes the call on. No window is asked for, so the call does not wait
    // for one.
    if (korv::ProgFunc_Ausfuehren(kapitel, thema, nullptr, false, false)) {
        // Only a function that ran goes into the cockpit's list of recent ones, and only while a
        // cockpit is open. Note the order of the arguments: topic first, then chapter, the reverse
        // of the dispatcher.
        if (TFcockpit* c = FensterRegister::Offen<TFcockpit>())
            c->InTVzuletztEintragen(thema, kapitel);
    } else {
        ui::DialogService::information(QStringLiteral("Keine Funktion für Button   Kapitel:") + kapitel
                                       + QStringLiteral("   Thema:") + thema + QStringLiteral("Tag:")
                                       + QString::number(Tag(Button)));
    }
    LogRahmen(QStringLiteral("Frahmen.TButton_MouseUp 3"), 1);
}

QMenu* TFrahmen::PM_ToolbarPopup(const QPoint& Position)
{
    // The position is kept because the entry for removing a button runs later, when the mouse has
    // moved on to the menu; the stored point still tells which button was meant.
    MousePoint_PM = Position;
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("PM_Toolbar"));
    m->addAction(QStringLiteral("Trenner hinzufügen"), this, [this] { PM_Toolbar_AddSpacer(); });
    m->addAction(QStringLiteral("Button oder Trenner entfernen"), this, [this] { Buttonentfernen(MousePoint_PM); });
    m->addAction(QStringLiteral("Button oder Trenner verschieben"), this, [] {
        ui::DialogService::information(QStringLiteral(
            "Sie können Buttons oder Trenner mit gedrückt gehaltener Shift-Taste an eine andere Position verschieben."));
    });
    m->addSeparator();
    m->addAction(QStringLiteral("Button hinzufügen. Verfügbar:"));
    // The handler gets only the chosen action, so its text has to carry both chapter and topic;
    // PM_Toolbar_AddButton takes them apart again.
    CockpitMenueAufbauen(m, false, false, [this](QAction* a) { PM_Toolbar_AddButton(a->text()); });
    return m;
}

// Each new spacer gets a tag one below the smallest on the bar, starting from 0, so it differs
// from all others there. With the tags 12, -1 and -2 the next is -3; without any spacer it is -1.
void TFrahmen::PM_Toolbar_AddSpacer()
{
    int kleinster = 0;
    for (QAction* a : Toolbar->actions())
        kleinster = qMin(kleinster, Tag(a));
    ButtonAnhaengen(kleinster - 1, QString(), QString());
}

// Expects "chapter|topic" and drops the "&" of keyboard shortcuts: "&Vermietung|Mietauftrag"
// splits at position 11 into "Vermietung" and "Mietauftrag". A text without the bar character is
// ignored.
void TFrahmen::PM_Toolbar_AddButton(const QString& Beschriftung)
{
    const int strich = Beschriftung.indexOf(u'|');
    if (strich < 0)
        return;
    QString kapitel = Beschriftung.left(strich).remove(u'&');
    QString thema = Beschriftung.mid(strich + 1).remove(u'&');
    const int bild = ProgFunc_Bildindex(kapitel, thema);
    for (QAction* a : Toolbar->actions()) {
        if (Tag(a) == bild) {
            ui::DialogService::information(QStringLiteral("Dieser Button ist bereits vorhanden."));
            return;
        }
    }
    // The caption is the topic, as on the default buttons; the hint names the chapter too.
    ButtonAnhaengen(bild, thema, kapitel + u'/' + thema);
}

// Finds the button by the horizontal position alone, so a click above or below it within the bar
// still counts. A position between two buttons or behind the last one matches nothing and ends
// without a message.
void TFrahmen::Buttonentfernen(const QPoint& Position)
{
    for (QAction* a : Toolbar->actions()) {
        QWidget* b = Toolbar->widgetForAction(a);
        if (!b)
            continue;
        const QRect g = b->geometry();
        if (Position.x() < g.left() || Position.x() > g.right())
            continue;
        const QString name = Tag(a) < 1 ? QStringLiteral("(Trenner)") : a->text();
        bool unloeschbar = false;
        // Whether a button may go is kept in the function table, in the row with the same picture
        // number; the action itself does not know it.
        for (const TProgFunc& f : std::as_const(ProgFuncs))
            unloeschbar = unloeschbar || (f.Bildindex == Tag(a) && f.Unloeschbar);
        if (unloeschbar) {
            ui::DialogService::information(MeldungMitWerten(QStringLiteral("Der Button  @@  kann nicht gelöscht werden."), name));
            return;
        }
        if (ui::DialogService::ask(MeldungMitWerten(QStringLiteral("Möchten Sie den Button  @@  wirklich entfernen (Sie "
                                                                   "können ihn jederzeit wieder hinzufügen)?"),
                                                    name),
                                   ui::DialogButton::Yes | ui::DialogButton::Cancel, ui::DialogKind::Confirmation, {},
                                   ui::DialogButton::Cancel)
            == ui::DialogButton::Yes) {
            // The change is made on the bar at once and stored when FormCloseQuery writes the tool
            // bar at shutdown.
            Toolbar->removeAction(a);
            a->deleteLater();
        }
        return;
    }
}

void TFrahmen::ButtonVerschieben(QToolButton* Button, const QPoint& Ziel)
{
    QAction* a = Button ? Button->defaultAction() : nullptr;
    if (!a || !Toolbar->actions().contains(a))
        return;
    // The list is taken before anything is removed, so both indexes below refer to the old order.
    const QList<QAction*> aktionen = Toolbar->actions();
    const int von = aktionen.indexOf(a);
    // The last place is the default for a target to the right of all buttons. Otherwise the first
    // button whose right edge reaches the target wins, so a point in a gap belongs to the button
    // after it and one left of the bar to the first.
    int nach = aktionen.size() - 1;
    for (int i = 0; i < aktionen.size(); ++i) {
        QWidget* w = Toolbar->widgetForAction(aktionen.at(i));
        if (w && Ziel.x() <= w->geometry().right()) {
            nach = i;
            break;
        }
    }
    if (nach == von)
        return;
    // Taking the action off the bar removes its button; the bar makes a new one where it goes.
    QAction* vor = nach > von ? aktionen.value(nach + 1) : aktionen.at(nach);
    // With A, B, C, D, moving A onto C gives von 0, nach 2 and D as the action to insert before:
    // B, C, A, D. Moving D onto B inserts before B: A, D, B, C. For the last place there is no
    // action to insert before, and a null one makes the bar append.
    Toolbar->removeAction(a);
    Toolbar->insertAction(vor, a);
    ButtonEinrichten(a);
    LogRahmen(QStringLiteral("Frahmen.ButtonVerschieben ") + QString::number(Tag(a)) + QStringLiteral(" an ")
            + QString::number(nach),
        1);
}

// Carries a Shift-drag through press, move and release, with gezogen_ as its only state. True
// means the event is used up and the button must not see it; false leaves it to the normal click
// handling.
bool TFrahmen::ZiehenBehandeln(QObject* o, QEvent* e)
{
    // Valid only because eventFilter calls this for mouse presses, moves and releases alone;
    // another kind of event must not be passed in.
    auto* me = static_cast<QMouseEvent*>(e);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return false;
    // The event may come from a button and then has that button's coordinates; actionAt and
    // ButtonVerschieben need those of the bar.
    const QPoint aufLeiste = w == Toolbar ? me->position().toPoint() : w->mapTo(Toolbar, me->position().toPoint());
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        if (me->button() != Qt::LeftButton || !(me->modifiers() & Qt::ShiftModifier))
            return false;
        // Held in a QPointer, so an action deleted during the drag turns into null, and the moves
        // and the release that follow are treated as if no drag were running.
        gezogen_ = Toolbar->actionAt(aufLeiste);
        if (!gezogen_)
            return false;
        Toolbar->setCursor(Qt::DragMoveCursor);
        return true;
    }
    case QEvent::MouseMove:
        return bool(gezogen_);
    case QEvent::MouseButtonRelease: {
        if (!gezogen_)
            return false;
        QPointer<QAction> a = gezogen_;
        // The state is cleared before the move, so the drag is over whichever mouse button was
        // released; only the left one moves the tool button.
        gezogen_ = nullptr;
        Toolbar->unsetCursor();
        if (me->button() == Qt::LeftButton)
            ButtonVerschieben(qobject_cast<QToolButton*>(Toolbar->widgetForAction(a)), aufLeiste);
        // Using up the release keeps eventFilter from taking the end of a drag for a click and
        // running the function.
        return true;
    }
    default:
        return false;
    }
}

bool TFrahmen::eventFilter(QObject* o, QEvent* e)
{
    const bool maus = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove
                      || e->type() == QEvent::MouseButtonRelease;
    // Dragging gets the first look at mouse events; only what it does not use can become a click.
    if (maus && (o == Toolbar || qobject_cast<QToolButton*>(o)) && ZiehenBehandeln(o, e))
        return true;
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* b = qobject_cast<QToolButton*>(o);
        auto* me = static_cast<QMouseEvent*>(e);
        // As with any button, a release outside its area does not count, so a click can be called
        // off by moving away.
        if (b && me->button() == Qt::LeftButton && b->rect().contains(me->position().toPoint())) {
            ToolButtonKlick(b);
            // False lets the tool button handle the release as well, so that it does not stay
            // drawn as pressed.
            return false;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// --- first display ---------------------------------------------------------------------------

void TFrahmen::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!erstesZeigen_)
        return;
    // Cleared before the work begins, so a show event that arrives during it does not start it a
    // second time.
    erstesZeigen_ = false;
    LogRahmen(QStringLiteral("Frahmen.Formshow"));
    const auto sichtbar = ShellUserConfigLesen(QStringLiteral("User_Cockpit_zuletzt_Sichtbar"), Tdatentyp::b);
    // Without a stored value, as for a new user, the cockpit is shown. FormCloseQuery writes this
    // value.
    if (!sichtbar || WertIstWahr(*sichtbar)) {
        TFcockpit* c = TFcockpit::ErzeugenWennNoetig();
        c->show();
    }
    TFcockpit* cockpit = FensterRegister::Offen<TFcockpit>();
    if (cockpit && cockpit->isVisible() && QApplication::activeWindow() != cockpit)
        CockpitSichtbarSetzen(true);
    StatusBar->ProgressBar_PositionIn_Statusbar();
    if (auto* v = FensterRegister::Offen<TF_VersionsAenderungen>())
        v->showMaximized();
    EinzigesMietfensterMaximieren();
    const auto aus = ShellUserConfigLesen(SchluesselHinweistexteAusblenden, Tdatentyp::b);
    // With hint texts switched off the duration is one millisecond, too short to read; otherwise a
    // hint stays for four seconds.
    Toolbar->setToolTipDuration((aus && WertIstWahr(*aus)) ? 1 : 4000);
    // The checks run once the frame is on screen; a window manager may never report it active.
    QTimer::singleShot(0, this, [this] { ErsteAnzeigePruefungen(); });
}

void TFrahmen::EinzigesMietfensterMaximieren()
{
    TFcockpit* cockpit = FensterRegister::Offen<TFcockpit>();
    if (!cockpit)
        return;
    const QStringList z = cockpit->ZuletztListe();
    // The entry is compared in the form "topic (chapter)". The window must already be open, as
    // this only maximises it and does not open it.
    if (z.size() == 1 && TextGleich(z.first(), QStringLiteral("Mietauftrag (Vermietung)"))) {
        if (QWidget* m = OffenesFenster(QStringLiteral("Fmiethead")))
            m->showMaximized();
    }
}

bool TFrahmen::ErsteAnzeigePruefungen()
{
    LogRahmen(QStringLiteral("Frahmen.FormResize"));
    if (!isVisible() || wiedereintritt_)
        return true;
    // Both flags are set before the check starts, so a call that comes in while it is still
    // running returns at once, and the update check runs only once in the frame's life.
    wiedereintritt_ = true;
    if (!updatePruefungErledigt_) {
        updatePruefungErledigt_ = true;
        bool beenden = false;
        if (MitUpdatePruefung)
            NeueVersionPruefenUndLaden(beenden);
        if (beenden) {
            close();
            return false;
        }
    }
    StatusBar->ProgressBar_PositionIn_Statusbar();
    wiedereintritt_ = false;
    return true;
}

void TFrahmen::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // A resize can arrive before the constructor has made the status bar.
    if (StatusBar)
        StatusBar->ProgressBar_PositionIn_Statusbar();
}

void TFrahmen::changeEvent(QEvent* e)
{
    // This event comes when the window gains activation and when it loses it; only the gain is
    // logged.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        LogRahmen(objectName() + QStringLiteral(".activate"));
    QMainWindow::changeEvent(e);
}

void TFrahmen::keyPressEvent(QKeyEvent* e)
{
    LogRahmen(QStringLiteral("Frahmen.FormShortCut: ") + QString::number(e->key()), 1);
    if (e->key() == Qt::Key_F1) {
        // The help pages are not part of the program yet.
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// --- shutdown --------------------------------------------------------------------------------

void TFrahmen::closeEvent(QCloseEvent* e)
{
    // A close event starts out accepted, so each path that keeps the program open has to call
    // ignore. FormClose does the final work and must not run for a refused close.
    FormCloseQuery(e);
    if (e->isAccepted())
        FormClose();
}

void TFrahmen::FormCloseQuery(QCloseEvent* e)
{
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 1"), 1);
    // A cancel button that is not hidden means a step that can be cancelled is under way. The
    // close request is turned into a click on it, and the program stays open until the user closes
    // it again.
    if (!StatusBar->B_STB_abbrechen()->isHidden()) {
        e->ignore();
        StatusBar->B_STB_abbrechen()->click();
        return;
    }
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 2"), 1);
    // The question comes before anything is closed: "Nein" leaves every window as it was, the
    // cockpit included.
    if (!TextGleich(StatusBar->PanelText(0), QStringLiteral("xxx"))) {
        if (ui::DialogService::ask(MeldungMitWerten(QStringLiteral("Möchten Sie  @@  wirklich beenden?"),
                                                    QStringLiteral("Korvantis")),
                                   ui::DialogButton::Yes | ui::DialogButton::No)
            != ui::DialogButton::Yes) {
            e->ignore();
            return;
        }
    }
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 3"), 1);
    // The state has to be read before the windows are closed: the second pass below takes the
    // cockpit too, and afterwards it would always be stored as not visible.
    ShellUserConfigSchreiben(QStringLiteral("User_Cockpit_zuletzt_Sichtbar"), CockpitSichtbar(),
                             Tdatentyp::b);
    // A window that keeps its unsaved input keeps the program open: the frame, the cockpit and
    // that window stay, the windows closed so far are gone.
    if (!korv::OffeneFensterSchliessen(false) || !korv::OffeneFensterSchliessen(true)) {
        LogRahmen(QStringLiteral("Frahmen.FormCloseQuery Fenster bleibt offen"), 1);
        e->ignore();
        return;
    }
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 4"), 1);
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 5"), 1);
    setWindowTitle(RahmenTitelText());
    // Only a frame with a database behind it has a copy to make.
    if (DatenbankVerbunden()) {
        QString ergebnis;
        DatenbankKopieSichern(false, false, ergebnis);
        // Only this answer stops the shutdown; with any other result it goes on. The other windows
        // are closed by then, so the frame stays open by itself.
        if (ergebnis == u"abbrechen") {
            e->ignore();
            return;
        }
    }
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 5"), 1);
    // Started without a cancel button, which FormCloseQuery would otherwise take for a running
    // step at the next close request.
    StatusBar->FortschrittStarten(10, 1, false);
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 6"), 1);
    // The layout is written after the last point at which the shutdown can still be refused.
    ShellToolBarSchreiben(Toolbar, this);
    ShellFensterLayoutSchreiben(this);
    LogRahmen(QStringLiteral("Frahmen.FormCloseQuery 7"), 1);
    e->accept();
}

void TFrahmen::FormClose()
{
    // Stopped first, so that no refresh tick falls into the rest of the shutdown.
    Ti_FDQaktualisieren->stop();
    LogRahmen(objectName() + QStringLiteral(".close 1"));
    const QString ordner = OhneEndBackslash(ProgrammOrdner());
    LogRahmen(objectName() + QStringLiteral(".close 2"));
    LogRahmen(objectName() + QStringLiteral(".close 3"));
    VersionsManagerTauschen(ordner);
    LogRahmen(objectName() + QStringLiteral(".close 4"));
}

// --- shell services --------------------------------------------------------------------------

void TFrahmen::StartbildSchritt(const QString& Text)
{
    // Does nothing once the splash is gone, so start steps can be reported without asking for it
    // first.
    if (TFStartbild* s = FensterRegister::Offen<TFStartbild>())
        s->Schritt(Text);
}

// The service is const but hands out a widget that callers may change, hence the cast.
QWidget* TFrahmen::Rahmen() const { return const_cast<TFrahmen*>(this); }
QWidget* TFrahmen::Cockpit() const { return FensterRegister::Offen<TFcockpit>(); }

void TFrahmen::StatusbarTextSetzen(const QString& Text, int Panel)
{
    StatusBar->TextSetzen(Text, Panel);
    // Before the frame shows, the splash is what the user sees of a long step (the schema check).
    if (Panel == 3)
        StartbildStand(Text);
}

void TFrahmen::StartbildStand(const QString& Text)
{
    // Once the frame is visible the status bar is enough. An empty text is dropped, so the splash
    // keeps showing the last step.
    if (isVisible() || Text.isEmpty())
        return;
    if (TFStartbild* s = FensterRegister::Offen<TFStartbild>())
        s->Stand(Text);
}

void TFrahmen::FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen)
{
    StatusBar->FortschrittStarten(Maximum, Schritt, MitAbbrechen);
}

void TFrahmen::FortschrittSchritt(int Schrittweite, const QString& Text)
{
    StatusBar->FortschrittSchritt(Schrittweite, Text);
    StartbildStand(Text);
}

void TFrahmen::FortschrittBeenden() { StatusBar->FortschrittBeenden(); }
// Asks isHidden and not isVisible, because a child of a frame that is not shown yet is never
// visible, even when the bar has been switched on during the start.
bool TFrahmen::FortschrittSichtbar() const { return !StatusBar->PB1()->isHidden(); }

void TFrahmen::FortschrittEinSchritt()
{
    QProgressBar* pb = StatusBar->PB1();
    // The value is cut to the maximum because QProgressBar ignores values outside its range: at 8
    // of 10 a step of 3 gives 10, while setting 11 would leave it at 8.
    pb->setValue(qMin(pb->maximum(), pb->value() + StatusBar->Schritt()));
}

void TFrahmen::FortschrittSetzen(int Maximum, int Position) { StatusBar->FortschrittSetzen(Maximum, Position); }

void TFrahmen::TimerFuerFDQaktualisierungEinstellen()
{
    korv::TimerFuerFDQaktualisierungEinstellen(Ti_FDQaktualisieren);
}

// Without the qualifier this would call itself without end. Whether a window stayed open is not
// passed on; FormCloseQuery calls the free function directly because it needs that answer.
void TFrahmen::OffeneFensterSchliessen(bool MitCockpit) { korv::OffeneFensterSchliessen(MitCockpit); }

void TFrahmen::UpdateErfolgMelden(bool Erfolg)
{
    if (!Erfolg)
        return;
    const QString t = QStringLiteral("Das Update der Datenbank war erfolgreich.");
    ui::DialogService::information(t);
    // Goes straight to the panel, so unlike StatusbarTextSetzen it does not reach the splash.
    StatusBar->TextSetzen(t, 3);
}

bool TFrahmen::ProgFunc_Ausfuehren(const QString& Kapitel, const QString& Thema, QWidget** Fenster,
                                   bool AufFensterWarten, bool ImHintergrund)
{
    return korv::ProgFunc_Ausfuehren(Kapitel, Thema, Fenster, AufFensterWarten, ImHintergrund);
}

bool TFrahmen::ButtonAufblenden(QWidget* Fenster, QAction* Action, bool MitMeldung)
{
    return korv::ButtonAufblenden(Fenster, Action, ButtonsAufblendenErlaubt(), MitMeldung);
}

void TFrahmen::Action_Abbrechen(QWidget* Fenster, TDatContRecArray* ControlRecs, TActionQuelle& AQ,
                                ui::ActionList* AL, bool Flag)
{
    // The free function takes the records by reference, so a null pointer has to end here.
    if (ControlRecs)
        korv::Action_Abbrechen(Fenster, *ControlRecs, AQ, AL, Flag);
}

void TFrahmen::EinBasisFensterZeigen()
{
    // Asked beforehand, so that a window without a registered routine is passed over quietly.
    if (ProgFuncZielVorhanden(QStringLiteral("Globale Einstellungen")))
        korv::ProgFunc_Ausfuehren(QStringLiteral("Einstellungen"), QStringLiteral("Globale Einstellungen"), nullptr,
                                  false, false);
}

QWidget* TFrahmen::EinBasisFenster() const { return OffenesFenster(QStringLiteral("FEin_Basis")); }

ui::StringGrid* TFrahmen::EinBasisPrioFarbenGrid() const
{
    QWidget* f = EinBasisFenster();
    // Null when the window is not open and also when it has no grid of that name, so callers have
    // to test the result.
    return f ? f->findChild<ui::StringGrid*>(QStringLiteral("SG_PrioFarben")) : nullptr;
}

} // namespace korv
