// The cockpit window: function tree, search, recent list, reopening the last window, docking.
#include "shell/Cockpit.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"
#include "controls/FensterDienste.h"

#include "controls/Baeume.h"
#include "core/Benutzer.h"
#include "core/EinstellungsZugriff.h"
#include "controls/Fenster.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/Cockpitmenue.h"
#include "core/ShellDienste.h"
#include "core/SupportMail.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Versionen.h"
#include "database/business/BenutzerrechteLesen.h"
#include "database/schema/DBupdate.h"
#include "database/settings/Einstellungen.h"
#include "database/connection/DatConn.h"
#include "platform/ui/DialogService.h"
#include "shell/BenanntesWidget.h"
#include "shell/OffeneFenster.h"
#include "shell/LogAnsicht.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/ShellEinstellungen.h"
#include "shell/VersionsAenderungen.h"
#include "shell/einstellungen/LayoutVorschau.h"
#include "platform/report/ReportModel.h"
#include "platform/print/ReportPreview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>

namespace korv {

namespace {

void Log1Cockpit(const QString& t) { LogZeileSchreiben(t, true, 1); }

// Returns 0 with vorhanden false for a missing, blank or non-numeric value, so callers can tell
// these cases from a stored 0.
int SettingInt(const QString& key, bool& vorhanden)
{
    vorhanden = false;
    const auto w = ShellUserConfigLesen(key, Tdatentyp::i);
    if (!w || w->toString().trimmed().isEmpty())
        return 0;
    bool ok = false;
    const int n = w->toString().trimmed().toInt(&ok);
    vorhanden = ok;
    return ok ? n : 0;
}

// The constructor reads the recent list under this key and Verlauf_Sichern writes it, both with
// ";" between the entries.
QString ZuletztSchluessel() { return QStringLiteral("Fcockpit Zuletzt"); }

// Looks the stored name up among the styles Qt offers and creates the match; a name that is not
// among them leaves the current style.
void VisuellenStilAnwenden()
{
    std::optional<QString> name;
    // The style is only decoration, so a failed reading must not keep the cockpit from opening.
    try {
        name = EinstellungsZugriff::Instanz().Lesen(BereichBasis, QStringLiteral("Basis_ProgrammDesign"));
    } catch (const std::exception&) {
        return;
    }
    if (!name || name->trimmed().isEmpty())
        return;
    for (const QString& stil : QStyleFactory::keys()) {
        if (TextGleich(stil, *name)) {
            QApplication::setStyle(QStyleFactory::create(stil));
            return;
        }
    }
}

} // namespace

QString ProgrammZuAltMeldung()
{
    return QStringLiteral("Das Programm muss deshalb nun beendet werden.\r\n\r\nBitte besorgen Sie sich umgehend "
                          "eine neue Programmversion vom Hersteller\r\n")
           + QStringLiteral("Korvantis Support, E-Mail: ") + Programm().SupportEmailAdresse + QStringLiteral("\r\n")
           + QStringLiteral("\r\nStarten Sie Korvantis über den \"Korvantis Versionsmanager\" (Sehen Sie dazu in der "
                            "Hilfe unter \"Allgemeines/Programmstart\" nach. So erhalten Sie stets die aktuelle "
                            "Korvantis-Version.");
}

// A missing value or one below 3 becomes 5 and is written back. A stored 20 gives 12 with
// MitObergrenze and 20 without it.
int TFcockpit::ZuletztAnzahl(bool MitObergrenze)
{
    bool vorhanden = false;
    int n = SettingInt(SchluesselCockpitAnzahlZuletzt, vorhanden);
    if (!vorhanden || n < 3) {
        n = 5;
        ShellUserConfigSchreiben(SchluesselCockpitAnzahlZuletzt, 5, Tdatentyp::i);
    } else if (MitObergrenze) {
        n = qBound(3, n, 12);
    }
    return n;
}

// The order matters: the widgets come first, then the function tree, then the recent list that is
// checked against the tree, and last the signals and the divider. Reopening the last window is
// left to the first showEvent.
TFcockpit::TFcockpit()
    : QWidget(nullptr, Qt::Window)
{
    // The cockpit's and the frame's layout, the recent-functions count and the hints are a dozen
    // of the user's settings: one reading of them all answers every one.
    const TUserConfigLesung Einstellungen;
    setObjectName(QStringLiteral("Fcockpit"));
    setAttribute(Qt::WA_DeleteOnClose);
    // ErzeugenWennNoetig and the docking functions find the cockpit through this entry; closeEvent
    // and the destructor remove it.
    FensterRegister::Anmelden(this, typeid(TFcockpit));
    Log1Cockpit(QStringLiteral("FCockpit.create 1"));
    setWindowTitle(QStringLiteral("Cockpit"));
    setMinimumSize(200, 400);
    setMaximumWidth(400);
    resize(226, 537);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    ETVSuche = BenanntesWidget<QLineEdit>(QStringLiteral("ETVSuche"), this);
    BtvStart = BenanntesWidget<QPushButton>(QStringLiteral("BtvStart"), QStringLiteral("Start"), this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(ETVSuche, 1);
    oben->addWidget(BtvStart);
    lay->addLayout(oben);
    TV = BenanntesWidget<QTreeWidget>(QStringLiteral("TV"), this);
    TV->setHeaderHidden(true);
    TV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(TV, 1);
    Psizer = BenanntesWidget<QWidget>(QStringLiteral("Psizer"), this);
    Psizer->setCursor(Qt::SizeVerCursor);
    auto* sizerLay = new QHBoxLayout(Psizer);
    sizerLay->setContentsMargins(0, 0, 0, 0);
    Lzuletzt = BenanntesWidget<QLabel>(QStringLiteral("Lzuletzt"), QStringLiteral("Verlauf"), Psizer);
    BzuletztZu = BenanntesWidget<QPushButton>(QStringLiteral("BzuletztZu"), QStringLiteral("x"), Psizer);
    Bzuletzt = BenanntesWidget<QPushButton>(QStringLiteral("Bzuletzt"), QStringLiteral("Zuletzt verwendet"), Psizer);
    Bhintsweg = BenanntesWidget<QPushButton>(QStringLiteral("Bhintsweg"), QStringLiteral("Hinweise abschalten"), Psizer);
    BzuletztZu->setFixedWidth(24);
    sizerLay->addWidget(Lzuletzt);
    sizerLay->addWidget(Bhintsweg, 1);
    sizerLay->addWidget(Bzuletzt);
    sizerLay->addWidget(BzuletztZu);
    lay->addWidget(Psizer);
    TVzuletzt = BenanntesWidget<QTreeWidget>(QStringLiteral("TVzuletzt"), this);
    TVzuletzt->setHeaderHidden(true);
    TVzuletzt->setRootIsDecorated(false);
    lay->addWidget(TVzuletzt, 0);

    VisuellenStilAnwenden();
    // A new database has no rights table until the first display made its schema.
    if (!Programm().Start.DatenbankOhneSchema)
        BenutzerrechteLesen();
    // The tree must be complete before the recent list is filled below, since each entry is looked
    // up in it.
    CockpitMenueAufbauen(TV, false, false);
    TreeKnotenZeichnen(TV);

    ShellFensterLayoutLesen(this);
    Psizer->setToolTip(QStringLiteral("Nach oben oder unten ziehen zum Verschieben"));
    Bhintsweg->setToolTip(QStringLiteral("Öffnet die \"Benutzer-Einstellungen.\r\nDort könnnen Sie die Hinweistexte "
                                         "abschalten.\r\n(Änderungen werden erst bei Neustart wirksam)"));

    if (QWidget* rahmen = Fensterdienste().Rahmen()) {
        RahmenTitelSetzen(rahmen);
        ShellFensterLayoutLesen(rahmen);
    }
    // Panel 0 shows server, file name and server folder, separated by "|".
    StatusbarTextSetzen(VerbindungsDaten.DBServerName + QStringLiteral("|") + VerbindungsDaten.DBDateiName + QStringLiteral("|") + VerbindungsDaten.DBOrdnerServer, 0);

    // The recent list: only entries whose function is still in the tree, no duplicates.
    TVzuletzt->clear();
    const int n = ZuletztAnzahl(true);
    const auto gespeichert = ShellUserConfigLesen(ZuletztSchluessel(), Tdatentyp::s);
    const QStringList eintraege = gespeichert ? gespeichert->toString().split(u';') : QStringList();
    for (const QString& e : eintraege) {
        // Blank parts come from the closing ";" of the stored text; once n entries are shown the
        // rest is passed over.
        if (e.trimmed().isEmpty() || TVzuletzt->topLevelItemCount() >= n)
            continue;
        bool doppelt = false;
        // An entry counts as a duplicate if one already shown begins with it, upper and lower case
        // being the same.
        for (int i = 0; i < TVzuletzt->topLevelItemCount(); ++i)
            doppelt = doppelt || TVzuletzt->topLevelItem(i)->text(0).trimmed().toLower().startsWith(e.trimmed().toLower());
        // Only the topic is searched for: "Mietauftrag (Vermietung)" becomes "Mietauftrag".
        QString thema = e;
        if (thema.contains(u'('))
            thema.truncate(thema.indexOf(u'('));
        QTreeWidgetItem* k = nullptr;
        if (!doppelt && TreeKnotenFinden(TV, thema.trimmed(), QString(), k))
            new QTreeWidgetItem(TVzuletzt, QStringList{e});
    }

    connect(TV, &QTreeWidget::itemDoubleClicked, this, [this] { TVDblClick(); });
    connect(TVzuletzt, &QTreeWidget::itemDoubleClicked, this, [this] { TVzuletztDblClick(); });
    connect(BtvStart, &QPushButton::clicked, this, [this] { Start(); });
    connect(ETVSuche, &QLineEdit::textChanged, this, &TFcockpit::ETVSucheChange);
    connect(BzuletztZu, &QPushButton::clicked, this, [this] {
        // This leaves less room below the divider than ControlsAnpassen needs for showing the
        // list, so the list disappears.
        Teiler = height() - 30;
        ControlsAnpassen();
    });
    connect(Bzuletzt, &QPushButton::clicked, this, [this] {
        // At a height of 537 the divider goes to 402, which leaves enough room for the list to
        // open again.
        Teiler = height() * 3 / 4;
        ControlsAnpassen();
    });
    Psizer->installEventFilter(this);
    connect(Bhintsweg, &QPushButton::clicked, this, [] {
        if (!ProgFunc_Ausfuehren(QStringLiteral("Einstellungen"), QStringLiteral("Benutzer-Einstellungen"),
                                 nullptr, false, false))
            ui::DialogService::information(
                MeldungMitWerten(QStringLiteral("Programmfunktion  @@  wurde nicht gefunden"),
                                 QStringLiteral("Benutzer-Einstellungen")));
    });
    for (QWidget* w : {static_cast<QWidget*>(TV), static_cast<QWidget*>(TVzuletzt), static_cast<QWidget*>(ETVSuche)})
        w->installEventFilter(this);
    // Set from the start, so that Start has a target before any of the watched controls had the
    // focus.
    ControlZuletztFocused = TV;
    // Two thirds for the tree is the default, 358 at a height of 537; a stored position replaces
    // it, and ControlsAnpassen brings either into range.
    Teiler = height() * 2 / 3;
    bool teilerGespeichert = false;
    const int t = SettingInt(QStringLiteral("Fcockpit Teiler"), teilerGespeichert);
    if (teilerGespeichert)
        Teiler = t;
    ControlsAnpassen();
}

// Also covers a cockpit that is deleted without closeEvent having run.
TFcockpit::~TFcockpit()
{
    FensterRegister::Abmelden(this);
}

// Returns the open cockpit or makes a new one without showing it. The window deletes itself when
// it is closed, so a caller must not keep the pointer beyond that.
TFcockpit* TFcockpit::ErzeugenWennNoetig()
{
    if (TFcockpit* c = FensterRegister::Offen<TFcockpit>())
        return c;
    return new TFcockpit();
}

// Lays out everything from Teiler, the height at which the tree ends. The corrected value is
// stored back, so a divider lowered by a smaller window does not return when the window grows
// again.
void TFcockpit::ControlsAnpassen()
{
    // The divider stays within the window and leaves the tree at least a quarter of it.
    const int h = height();
    // Keeps at least the height of the "Zuletzt verwendet" button free at the bottom, as it is the
    // way to open the list again.
    Teiler = qMin(Teiler, h - Bzuletzt->sizeHint().height());
    // The lower limit is applied last and therefore wins: at a height of 537 it is 134, and it
    // does not go below 50.
    Teiler = qMax(Teiler, qMax(50, int(std::lround(h / 4.0))));
    // What remains under the dividing strip. With height 537, Teiler 358, a strip of 30 and a
    // bottom margin of 2 it is 537 - 358 - 30 - 3 - 2 = 144.
    const int listenHoehe = h - Teiler - Psizer->sizeHint().height() - 3 - layout()->contentsMargins().bottom();
    // A list of 20 pixels or less could hardly show a row, so it is hidden entirely.
    const bool offen = listenHoehe > 20;
    TVzuletzt->setVisible(offen);
    if (offen)
        TVzuletzt->setFixedHeight(listenHoehe);
    BzuletztZu->setVisible(offen);
    Lzuletzt->setVisible(offen);
    Bhintsweg->setVisible(offen && HinweiseZeigen);
    // The button for opening takes the place of the label and the closing button as long as the
    // list is hidden.
    Bzuletzt->setVisible(!offen);
}

// The first showing completes what the constructor left open: hints, the version's changes and the
// last used window. Later showings, for example after CockpitSichtbarSetzen, stop at the flag.
void TFcockpit::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!erstesZeigen_)
        return;
    // Cleared before the work below, so that another show event arriving during it does not start
    // it a second time.
    erstesZeigen_ = false;
    const auto aus = ShellUserConfigLesen(SchluesselHinweistexteAusblenden, Tdatentyp::b);
    // Without a stored setting the hints are shown.
    HinweiseZeigen = !(aus && WertIstWahr(*aus));
    // The hints of the search box, the tree and the recent list, with their titles.
    const auto hinweis = [this](QWidget* w, const QString& titel, const QString& text) {
        // The text is escaped before the line breaks become <br>, otherwise the inserted tags
        // would be escaped as well.
        w->setToolTip(HinweiseZeigen ? QStringLiteral("<b>") + titel.toHtmlEscaped() + QStringLiteral("</b><br>")
                                           + text.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
                                     : QString());
        w->setToolTipDuration(4000);
    };
    hinweis(ETVSuche, QStringLiteral("Funktionen suchen"),
            QStringLiteral("Hier Text eingeben.\r\nPassende Einträge im Menü-Baum\r\nwerden angezeigt\r\n"));
    hinweis(TV, QStringLiteral("Menü-Baum"),
            QStringLiteral("-Aufklappen- \r\n(Klick auf Symbol links\r\noder Doppelklick)\r\n\r\n-Funktion starten-\r\n"
                           "(Doppelklick oder Entertaste\r\noder Button \"Start\")\r\n\r\n\r\n"));
    hinweis(TVzuletzt, QStringLiteral("Letzte Funktionen"),
            QStringLiteral("Start durch Doppelklick\r\noder Button \"Start\"\r\n"));
    ControlsAnpassen();
    // Without the tables (their making failed) no window has anything to show.
    if (!Programm().Start.DatenbankOhneSchema)
        ZuletztGewaehltesFensterZeigen(true);
    // Besides being convenient for typing, this is needed by ETVSucheChange, which ignores changes
    // while the box lacks the focus.
    ETVSuche->setFocus();
}

// The history is saved while the list still exists, and position and width are read before the
// window goes, because CockpitAbdocken needs them to widen the neighbours.
void TFcockpit::closeEvent(QCloseEvent* e)
{
    LogZeileSchreiben(objectName() + QStringLiteral(".close 1"), true, 1);
    Verlauf_Sichern();
    const int alterLeft = x();
    const int alteBreite = width();
    e->accept();
    setProperty("korvFreigegeben", true);
    // The window is deleted only after this handler; without the entry ErzeugenWennNoetig no
    // longer hands out the closing cockpit.
    FensterRegister::Abmelden(this);
    CockpitAbdocken(alterLeft, alteBreite);
}

void TFcockpit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ControlsAnpassen();
}

// Serves two purposes: dragging the strip Psizer moves the divider, and a focus change in the
// tree, the list or the search box records what Start refers to.
bool TFcockpit::eventFilter(QObject* o, QEvent* e)
{
    if (o == Psizer && e->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->buttons() & Qt::LeftButton) {
            // Converted through the screen position, because the strip moves along while it is
            // dragged and its own coordinates shift with it.
            const int y = mapFromGlobal(me->globalPosition().toPoint()).y();
            // Keeps the middle of the strip under the mouse, between 80 from the top and 32 from
            // the bottom.
            Teiler = qBound(80, y - Psizer->height() / 2, height() - 32);
            ControlsAnpassen();
            return true;
        }
    }
    // The search box counts as the tree, so Return after typing starts the topic found there.
    if (e->type() == QEvent::FocusIn)
        ControlZuletztFocused = (o == TVzuletzt) ? static_cast<QWidget*>(TVzuletzt) : static_cast<QWidget*>(TV);
    return QWidget::eventFilter(o, e);
}

// Handles keys that the focused child widget left unused: Ctrl+L shows the log, F1 looks up the
// help topic, Return starts the chosen function.
void TFcockpit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_L && (e->modifiers() & Qt::ControlModifier)) {
        LogDateiZeigen();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        QString thema;
        // If the list had the focus but has no current entry, the tree's current node is used
        // instead.
        if (ControlZuletztFocused == TVzuletzt && TVzuletzt->currentItem()) {
            thema = TVzuletzt->currentItem()->text(0);
            if (thema.contains(u'('))
                thema.truncate(thema.indexOf(u'('));
        } else if (TV->currentItem()) {
            thema = TV->currentItem()->text(0);
        }
        // The help pages are not part of the program yet.
        Log1Cockpit(QStringLiteral("Hilfe-Kontext ") + QString::number(CockpitHilfeKontext(thema)));
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Start();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Used by the button and the Return key. A click on the button does not change
// ControlZuletztFocused, because the button is not among the watched controls.
void TFcockpit::Start()
{
    if (ControlZuletztFocused == TVzuletzt)
        TVzuletztDblClick();
    else
        TVDblClick();
}

// Reacts to typing only: a text set by the program without focus is ignored, and an emptied box
// leaves the last marks standing.
void TFcockpit::ETVSucheChange(const QString& Text)
{
    if (!ETVSuche->hasFocus() || Text.trimmed().isEmpty())
        return;
    TreeSuchen(TV, Text, false, QString(), true, true);
}

// The texts from top to bottom, which is the order Verlauf_Sichern stores and the constructor
// restores.
QStringList TFcockpit::ZuletztListe() const
{
    QStringList l;
    for (int i = 0; i < TVzuletzt->topLevelItemCount(); ++i)
        l << TVzuletzt->topLevelItem(i)->text(0);
    return l;
}

// Starts the current node if it is a selected topic, otherwise a topic marked by the search, and
// enters it in the recent list on success.
void TFcockpit::TVDblClick()
{
    QTreeWidgetItem* k = TV->currentItem();
    // The search marks what it finds without making it the current node: of the topics found,
    // the one named as typed starts, else the first in the tree.
    if (!k || !k->isSelected() || k->childCount() > 0) {
        k = nullptr;
        const QString Gesucht = ETVSuche->text().trimmed();
        for (QTreeWidgetItemIterator i(TV, QTreeWidgetItemIterator::Selected | QTreeWidgetItemIterator::NoChildren);
             *i; ++i) {
            // With "artikel" typed and both "Artikelgruppen" and "Artikel" marked, the first one
            // met is taken and then replaced by the exact match, which ends the loop.
            if (!k || TextGleich((*i)->text(0).trimmed(), Gesucht))
                k = *i;
            if (TextGleich(k->text(0).trimmed(), Gesucht))
                break;
        }
    }
    // Chapters have children and are not functions, so a double click on one just unfolds it.
    if (!k || !k->isSelected() || k->childCount() > 0)
        return;
    const QString kapitel = k->parent() ? k->parent()->text(0) : QString();
    const QString thema = k->text(0);
    // The started function runs inside this call and may close the cockpit, in which case its
    // members must not be touched afterwards.
    QPointer<TFcockpit> selbst(this);
    if (ProgFunc_Ausfuehren(kapitel, thema, nullptr, false, false)) {
        if (!selbst)
            return;
        InTVzuletztEintragen(thema, kapitel);
        // The window with the version's changes gives way to the next function started, unless
        // that function is the one that opened it.
        auto* v = FensterRegister::Offen<TF_VersionsAenderungen>();
        if (v && !(thema == u"Versions-Änderungen" && kapitel == u"System"))
            v->close();
    } else {
        ui::DialogService::information(
            MeldungMitWerten(QStringLiteral("Programmfunktion  @@  wurde nicht gefunden"), thema));
    }
}

// Starts an entry of the form "topic (chapter)" and moves it to the top. Unlike TVDblClick it does
// not go through InTVzuletztEintragen, so there is no check of the database version here.
void TFcockpit::TVzuletztDblClick()
{
    QTreeWidgetItem* e = TVzuletzt->currentItem();
    if (!e)
        return;
    const QString text = e->text(0);
    QString kapitel, thema;
    const int auf = text.indexOf(u'(');
    const int zu = text.indexOf(u')');
    // For "Mietauftrag (Vermietung)" auf is 12 and zu is 23, which gives the ten characters
    // "Vermietung" as chapter and "Mietauftrag" as topic.
    if (auf >= 0 && zu > auf) {
        kapitel = text.mid(auf + 1, zu - auf - 1).trimmed();
        thema = text.left(auf).trimmed();
    }
    QPointer<TFcockpit> selbst(this);
    QPointer<QTreeWidget> liste(TVzuletzt);
    if (!ProgFunc_Ausfuehren(kapitel, thema, nullptr, false, false)) {
        ui::DialogService::information(
            MeldungMitWerten(QStringLiteral("Programmfunktion  @@  wurde nicht gefunden"), text));
        return;
    }
    // The index is 0 if the entry is already on top and -1 if it left the list meanwhile; in both
    // cases nothing is moved.
    if (selbst && liste && liste->indexOfTopLevelItem(e) > 0)
        ZuletztNachObenSchieben(e);
}

void TFcockpit::ZuletztNachObenSchieben(QTreeWidgetItem* Eintrag)
{
    const int i = TVzuletzt->indexOfTopLevelItem(Eintrag);
    if (i <= 0)
        return;
    // Taking the item out does not delete it; between these two lines it belongs to nobody and
    // must be put back.
    TVzuletzt->takeTopLevelItem(i);
    TVzuletzt->insertTopLevelItem(0, Eintrag);
    // Taking the entry out can make another one current, so it is selected again.
    TVzuletzt->setCurrentItem(Eintrag);
}

// Called after a function was started from the tree. With several workstations it first checks
// whether this program still fits the database, then puts the topic on top of the list.
void TFcockpit::InTVzuletztEintragen(const QString& NodeText, const QString& Kapitel)
{
    // Another workstation may have updated the database since this program started; a single
    // workstation has no such partner.
    if (!VerbindungsDaten.EinPlatzSystem) {
        QString ergebnis;
        DatenbankAktualisieren(DBupdateModusFunktionsAufruf, false, ergebnis);
        // "-1" means that the program is too old for the database: the user is told and the
        // message loop ends with code 3, before the list is touched.
        if (ergebnis.trimmed() == u"-1") {
            ui::DialogService::information(ProgrammZuAltMeldung());
            QApplication::exit(3);
            return;
        }
    }
    QTreeWidgetItem* gefunden = nullptr;
    TreeKnotenFinden(TVzuletzt, NodeText, Kapitel, gefunden);
    if (!gefunden) {
        const int n = ZuletztAnzahl(false);
        // Makes room for one more: with n = 5 and five entries the last one is deleted, and the
        // new one brings the list back to five.
        while (TVzuletzt->topLevelItemCount() >= n && TVzuletzt->topLevelItemCount() > 0)
            delete TVzuletzt->takeTopLevelItem(TVzuletzt->topLevelItemCount() - 1);
        const QString text = Kapitel.isEmpty() ? NodeText : NodeText + QStringLiteral(" (") + Kapitel + QStringLiteral(")");
        // Giving the tree as parent appends the item at the end; the move to the top follows
        // below.
        gefunden = new QTreeWidgetItem(TVzuletzt, QStringList{text});
    }
    if (TVzuletzt->topLevelItemCount() > 1)
        ZuletztNachObenSchieben(gefunden);
}

// Writes the texts as "A (X);B (Y);" and then the window's layout.
void TFcockpit::Verlauf_Sichern()
{
    QString text;
    for (const QString& e : ZuletztListe())
        text += e + u';';
    // An empty list is stored as a single ";", which the constructor reads as blank parts and thus
    // as an empty list again.
    if (text.isEmpty())
        text = QStringLiteral(";");
    ShellUserConfigSchreiben(ZuletztSchluessel(), text, Tdatentyp::s);
    ShellFensterLayoutSchreiben(this);
}

// Notes the running version as shown, so that ZuletztGewaehltesFensterZeigen does not offer its
// changes again.
void TFcockpit::GezeigteVersionSpeichern()
{
    ShellUserConfigSchreiben(SchluesselVersionsAenderungenGezeigt, ProgrammVersion(), Tdatentyp::s);
}

// Shows the changes of a new version or else reopens the topmost recent function that allows it;
// after showing the changes it returns without opening anything else.
void TFcockpit::ZuletztGewaehltesFensterZeigen(bool VersionsaenderungenZeigen)
{
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 1"));
    const QString version = ProgrammVersion();
    // An empty list is taken as a first start: there is no older version to compare with, so the
    // current one is simply noted.
    if (TVzuletzt->topLevelItemCount() == 0) {
        GezeigteVersionSpeichern();
    } else {
        const auto gespeichert = ShellUserConfigLesen(SchluesselVersionsAenderungenGezeigt, Tdatentyp::s);
        const QString alt = gespeichert ? gespeichert->toString() : QString();
        Log1Cockpit(QStringLiteral("Versions-Änderungen zeigen? Aktuelle Version: ") + version
             + QStringLiteral("  Letzte gezeigte Änderungen von Version: ") + alt);
        Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 2"));
        if (VersionsaenderungenZeigen && !TextGleich(alt, version)) {
            Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 3"));
            try {
                TF_VersionsAenderungen::Fensterzeigen(true);
                return;
            } catch (const std::exception& e) {
                // If the window with the changes fails, the error is reported and the start goes
                // on with the last used function.
                FehlerBerichten(QStringLiteral("ZuletztgewaehltesFensterZeigen"), FehlerOrt::Routine,
                                e);
            }
        }
    }
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 4"));
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 5"));
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 6"));
    // Gives a first start something to open; the loop below passes over it if the program lacks
    // that window.
    if (TVzuletzt->topLevelItemCount() == 0)
        new QTreeWidgetItem(TVzuletzt, QStringList{QStringLiteral("Mietauftrag (Vermietung)")});
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 7"));
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 7.1"));
    for (int i = 0; i < TVzuletzt->topLevelItemCount(); ++i) {
        QTreeWidgetItem* e = TVzuletzt->topLevelItem(i);
        bool ausgenommen = false;
        // The listed texts are compared as beginnings, so an entry is excluded whatever chapter
        // follows in brackets.
        for (const QString& p : CockpitNichtWiederOeffnen)
            ausgenommen = ausgenommen || e->text(0).startsWith(p);
        if (ausgenommen)
            continue;
        // A topic whose window is not part of the program (the default entry on a first start
        // may be one) is passed over without a message: nobody asked for it just now.
        const QString text = e->text(0);
        const int auf = text.indexOf(u'(');
        const int zu = text.indexOf(u')');
        if (auf < 0 || zu < auf || !ProgFuncAusfuehrbar(text.mid(auf + 1, zu - auf - 1).trimmed(), text.left(auf).trimmed())) {
            Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen übergangen: ") + text);
            continue;
        }
        Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 7.2"));
        TVzuletzt->setCurrentItem(e);
        // This can reorder the list, or even close the cockpit, so the loop must end right after
        // it and not go on counting.
        TVzuletztDblClick();
        Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 7.3"));
        break;
    }
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 8"));
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 9"));
    Log1Cockpit(QStringLiteral("ZuletztGewaehltesFensterZeigen 10"));
}

// --- docking ---------------------------------------------------------------------------------

namespace {
QRect Arbeitsbereich()
{
    // Without a screen a fixed area of 1024 x 768 keeps the docking sums usable.
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

// Sets a window's outer left edge and outer width (the frame the window manager draws counts).
static void AussenSetzen(QWidget* w, int links, int breite)
{
    // Width of the drawn frame, both sides together: with 810 outside and 800 inside it is 10, so
    // an outer width of 600 means resizing to 590.
    const int rand = w->frameGeometry().width() - w->width();
    w->move(links, w->y());
    w->resize(qMax(w->minimumWidth(), breite - rand), w->height());
}

// Fits a window beside the cockpit: it ends before the cockpit (cockpit at the right) or starts
// after it (at the left), keeping its other edge and staying inside the work area.
static void NebenCockpitEinpassen(QWidget* w, const QRect& cockpit, const QRect& ab)
{
    const QRect g = w->frameGeometry();
    if (Programm().Anzeige.CockpitRechts) {
        // With the window's left edge at 100 and the cockpit's at 1000 the width is 900, so the
        // window ends at 999, right before the cockpit.
        AussenSetzen(w, g.left(), cockpit.left() - g.left());
    } else {
        const int links = cockpit.right() + 1;
        // The right edge stays where it was, but leaves room for the minimum width and does not
        // pass the work area. With the cockpit ending at 229 and the window at 900, it runs from
        // 230 to 900, a width of 671.
        const int rechts = qMin(qMax(g.right(), links + w->minimumWidth()), ab.right());
        AussenSetzen(w, links, rechts - links + 1);
    }
}

// Fits every shown program window whose outer frame overlaps the cockpit's side.
static void SichtbareFensterAnpassen(const std::function<bool(const QRect&)>& Ueberlappt,
                                     const std::function<void(QWidget*)>& Anpassen)
{
    // The list is collected first and holds QPointers, so a window that goes away meanwhile is
    // skipped.
    TKorvForms liste;
    KorvFormsErmitteln(liste, false, true);
    for (const QPointer<QWidget>& w : liste)
        if (w && w->isVisible() && Ueberlappt(w->frameGeometry()))
            Anpassen(w);
}

// Puts the cockpit at its side of the screen, then moves the main window and the shown program
// windows out of its way. CockpitAbdocken is the counterpart.
void CockpitAndocken()
{
    TFcockpit* c = FensterRegister::Offen<TFcockpit>();
    if (!c)
        return;
    const QRect ab = Arbeitsbereich();
    // QRect::right() is the last pixel inside, hence the + 1: with 1919 and a cockpit 230 wide the
    // left edge is 1690.
    const int links = Programm().Anzeige.CockpitRechts ? ab.right() + 1 - c->frameGeometry().width() : ab.left() + 1;
    c->move(links, ab.top() + 1);
    // Read again after the move, since everything else is fitted to the new position.
    const QRect cg = c->frameGeometry();
    QWidget* rahmen = Fensterdienste().Rahmen();
    if (rahmen && rahmen->isVisible()) {
        rahmen->move(rahmen->x(), cg.top());
        NebenCockpitEinpassen(rahmen, cg, ab);
    }
    SichtbareFensterAnpassen(
        [&](const QRect& g) {
            // A margin of 20 or 10 pixels also catches windows that almost touch the cockpit, so
            // that they line up with it.
            return Programm().Anzeige.CockpitRechts ? g.left() + g.width() > cg.left() - 20 : g.left() < cg.width() + 10;
        },
        [&](QWidget* w) { NebenCockpitEinpassen(w, cg, ab); });
}

// Widens the windows over the space the cockpit gave up. Position and width are passed in because
// closeEvent has already removed the cockpit from the register.
void CockpitAbdocken(int AlterLeft, int AlteBreite)
{
    const QRect ab = Arbeitsbereich();
    auto wachsen = [&](QWidget* w) {
        const QRect g = w->frameGeometry();
        // With the work area ending at 1919 and the window starting at 100, the new outer width is
        // 1820.
        if (Programm().Anzeige.CockpitRechts)
            AussenSetzen(w, g.left(), ab.right() + 1 - g.left());
        else
            AussenSetzen(w, ab.left() + 1, g.right() - ab.left());
    };
    if (QWidget* rahmen = Fensterdienste().Rahmen(); rahmen && rahmen->isVisible())
        wachsen(rahmen);
    SichtbareFensterAnpassen(
        [&](const QRect& g) {
            // A window docked beside the cockpit ends exactly at AlterLeft and so passes this
            // test; one further away keeps its size.
            return Programm().Anzeige.CockpitRechts ? g.left() + g.width() > AlterLeft - 20 : g.left() < AlteBreite + 20;
        },
        wachsen);
}

void CockpitSichtbarSetzen(bool Value)
{
    TFcockpit* c = FensterRegister::Offen<TFcockpit>();
    if (!c)
        return;
    // Taken before the window is hidden, as CockpitAbdocken works with the place the cockpit
    // occupied.
    const int alterLeft = c->x();
    const int alteBreite = c->width();
    if (!c->isVisible() && Value)
        c->show();
    else
        c->setVisible(Value);
    if (c->isVisible())
        CockpitAndocken();
    else
        CockpitAbdocken(alterLeft, alteBreite);
}

// Expects the topic without its chapter; blanks at the ends and upper case do not matter.
// "Mietauftrag " gives 800, an unknown topic 10.
int CockpitHilfeKontext(const QString& Thema)
{
    // The keys must be written in lower case, because the lookup converts the topic first.
    static const QHash<QString, int> kontexte = {
        {"system", 2003}, {"datenbank aktualisieren", 2000}, {"datenbank sichern", 2001},
        {"datenbank mit backup wiederherstellen", 2002}, {"version", 2}, {"versions-änderungen", 3},
        {"log-datei an support", 22}, {"globale einstellungen", 100}, {"einstellungen", 100},
        {"benutzer-einstellungen", 220}, {"benutzer-rechte", 280}, {"aufträge", 250},
        {"auftragswesen", 250}, {"angebote", 200}, {"debitoren-rechnungen", 400}, {"artikelgruppen", 500},
        {"artikel", 510}, {"bilder", 600}, {"texte", 610}, {"kontakte", 620}, {"mitarbeiter", 640},
        {"arbeitswerte", 660}, {"objekte", 670}, {"fahrzeuge", 680}, {"postleitzahlen", 700},
        {"umsatzsteuer", 705}, {"einsatzstellen", 710}, {"mietobjekte", 720}, {"mietpreislinien", 730},
        {"mietauftrag", 800}, {"vermietung", 800}, {"mietkalender", 810}, {"miet-termine senden", 900},
        {"miet-termine der partner", 900}, {"tagesgeschäft", 1000}, {"kontaktaufnahme", 620},
        {"schilder/etiketten", 1200}, {"arbeitszeit-planung", 1250}, {"betriebsfahrten", 1100},
        {"werkstatt", 1500}, {"speichenlängen", 1512}, {"tacho-maßzahl", 1514}, {"kettenlänge", 1516},
        {"kettentrieb-kompatibilität", 1518},
    };
    return kontexte.value(Thema.trimmed().toLower(), 10);
}

namespace {

// The report a layout preview shows; it must outlive the preview, so the window holds it.
struct TVorschauBericht {
    report::Report Bericht;
};

// The layout preview window together with its report.
class TLayoutVorschau : private TVorschauBericht, public report::ReportPreview {
public:
    // TVorschauBericht stands first among the bases, so Bericht exists before ReportPreview
    // receives it and is destroyed after it. Swapping the bases would break both.
    explicit TLayoutVorschau(const QString& Bereich)
        : report::ReportPreview(Aufgebaut(Bericht, Bereich))
    {
    }

private:
    // Fills the report and hands the same object back, so that it is complete before the base
    // class constructor starts.
    static report::Report& Aufgebaut(report::Report& R, const QString& Bereich)
    {
        LayoutVorschauBerichtAufbauen(R, Bereich);
        return R;
    }
};

} // namespace

// Takes one of two ways: a section with a document window of its own has that window show the
// preview, any other gets the sample report in a TLayoutVorschau.
void TFcockpit::LayoutVorschauZeigen(const QString& Bereich)
{
    // The order, the invoice, the rental order and the daily-business window show the layout on
    // their own document: the window comes to the front, the settings window that asked before
    // it, and the window's preview on top.
    struct TFensterthema {
        QString Kapitel, Thema;
        // Name of the method called in the document window, unless the table gives another.
        const char* Routine = "LayoutVorschau";
    };
    // The keys are in lower case to match the converted Bereich; a section not listed yields an
    // empty Thema and so leads to the sample report.
    static const QHash<QString, TFensterthema> Fensterthemen = {
        {QStringLiteral("auftrag"), {QStringLiteral("Auftragswesen"), QStringLiteral("Aufträge")}},
        {QStringLiteral("debitoren-rechnung"), {QStringLiteral("Auftragswesen"), QStringLiteral("Debitoren-Rechnungen")}},
        {QStringLiteral("vermietung"), {QStringLiteral("Vermietung"), QStringLiteral("Mietauftrag")}},
        {QStringLiteral("tagesgeschäft"), {QStringLiteral("Verwaltung"), QStringLiteral("Tagesgeschäft"), "DSmitLayoutZeigen"}}};
    // Without such a window (a program part without the documents) the sample layout is shown.
    if (const auto [Kapitel, Thema, Routine] = Fensterthemen.value(Bereich.trimmed().toLower());
        !Thema.isEmpty() && ProgFuncZielVorhanden(Thema)) {
        QWidget* Fenster = nullptr;
        // If the document window does not open, the call ends here; the sample report does not
        // step in for it.
        if (!ProgFunc_Ausfuehren(Kapitel, Thema, &Fenster, true, false) || !Fenster)
            return;
        // Lifts the settings window above the document window just opened, before the preview goes
        // on top of both.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("FEin_Basis") && w->isVisible())
                w->raise();
        // Called by name, so the cockpit needs no knowledge of the window's class; the method has
        // to be a slot or Q_INVOKABLE under exactly this name.
        QMetaObject::invokeMethod(Fenster, Routine);
        return;
    }
    // One preview at a time: a new one replaces the open one.
    delete FensterRegister::Offen<TLayoutVorschau>();
    auto* Vorschau = FensterRegister::OffenOderNeu<TLayoutVorschau>(
        [&] { return new TLayoutVorschau(Bereich); });
    Vorschau->setObjectName(QStringLiteral("LayoutVorschau"));
    // Closing the preview deletes it together with the report it holds.
    Vorschau->setAttribute(Qt::WA_DeleteOnClose);
    Vorschau->setWindowTitle(QStringLiteral("Vorschau ") + Bereich);
    Vorschau->show();
    Vorschau->raise();
}

// False both for a hidden cockpit and for none at all.
bool CockpitSichtbar()
{
    const TFcockpit* c = FensterRegister::Offen<TFcockpit>();
    return c && c->isVisible();
}

} // namespace korv
