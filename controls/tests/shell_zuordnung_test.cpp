// Pairing of grids, queries and action lists by name; the edit state of a list as its window's
// engine keeps it.
#include "core/Datenfelder.h"
#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "controls/ShellZuordnung.h"
#include "controls/KomponentenIndex.h"
#include "database/datenfenster/Datenfenster.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

using namespace korv;
using korv::ui::ActionList;
using korv::ui::DialogButton;
using korv::ui::ScriptedDialogs;

namespace {

// Stands for the program's query class; recognised through AbfrageKlasse.
class TestAbfrage : public QObject {
    Q_OBJECT
public:
    explicit TestAbfrage(const QString& name, QObject* parent)
        : QObject(parent)
    {
        setObjectName(name);
    }
};

// A window with the engine that keeps its lists' states.
struct FensterMitKern : QWidget, TKernTraeger {};

struct FensterShellZuordnung {
    FensterMitKern w;
    QTableView* dbgKontakte;
    QTableView* dbgPartner;
    QObject* fdqKontakte;
    QObject* fdqPartner;
    ActionList* alKontakte;
    ActionList* alPartner;
    QAction* neu;
    QAction* aendern;
    QAction* suchen;

    FensterShellZuordnung()
    {
        w.setObjectName("F_Kontakte");
        auto* panel = new QWidget(&w);
        new QTableWidget(panel); // a string grid is no data grid
        panel->children().last()->setObjectName("SG_Kontakte");
        dbgKontakte = new QTableView(panel);
        dbgKontakte->setObjectName("DBG_Kontakte");
        dbgPartner = new QTableView(&w);
        dbgPartner->setObjectName("DBG_Partner");
        fdqKontakte = new TestAbfrage("FDQ_Kontakte", &w);
        fdqPartner = new TestAbfrage("FDQ_PARTNER", &w);
        alKontakte = new ActionList("AL_Kontakte", &w);
        neu = alKontakte->addAction("A_Neu", "Neu");
        aendern = alKontakte->addAction("A_Aendern", "Ändern");
        suchen = alKontakte->addAction("A_Suchen", "Suchen");
        alPartner = new ActionList("AL_Partner", &w);
        AktionsRolleFestlegen(alPartner->addAction("A_Partner_Neu", "Neu"), TAktionsRolle::Neu);
        // Lists built outside a data window state their actions' roles.
        AktionsRolleFestlegen(neu, TAktionsRolle::Neu);
        AktionsRolleFestlegen(aendern, TAktionsRolle::Aendern);
        AktionsRolleFestlegen(suchen, TAktionsRolle::Suchen);
    }
};

class ShellZuordnung : public ::testing::Test {
protected:
    void SetUp() override { AbfrageKlasse = TestAbfrage::staticMetaObject.className(); }
    void TearDown() override { AbfrageKlasse = "korv::data::Dataset"; }
};

} // namespace

TEST_F(ShellZuordnung, PairsByNamePartWithoutCase)
{
    FensterShellZuordnung f;
    QObject edit;
    edit.setObjectName("E_Schnellsuche_KONTAKTE");
    QObject fremd;
    fremd.setObjectName("E_Lieferant");

    EXPECT_EQ(NamensTeil("DBG_Kontakte"), "_kontakte");
    EXPECT_EQ(NamensTeil("Ohne"), "ohne");
    EXPECT_EQ(GridsDesFensters(&f.w).size(), 2); // the string grid is left out

    ScriptedDialogs script;
    EXPECT_EQ(DBGzuKomponente(&f.w, &edit, true), f.dbgKontakte);
    EXPECT_EQ(DBGzuKomponente(&f.w, f.fdqPartner, true), f.dbgPartner);
    EXPECT_EQ(DBGzuFDQ(&f.w, f.fdqKontakte), f.dbgKontakte);
    EXPECT_EQ(DBGzuFDQ(&f.w, nullptr), f.dbgKontakte); // the first grid
    EXPECT_EQ(FDQzuKomponente(&f.w, f.dbgPartner), f.fdqPartner);
    EXPECT_EQ(FDQzuKomponente(&f.w, nullptr), f.fdqKontakte);
    EXPECT_EQ(ALzuTabelle(&f.w, "kontakte"), f.alKontakte);
    EXPECT_EQ(ALzuTabelle(&f.w, "PARTNER"), f.alPartner);
    EXPECT_EQ(ALzuTabelle(&f.w, "Lieferant"), nullptr);
    EXPECT_EQ(ALmitSuchAction(&f.w), f.alKontakte);
    EXPECT_TRUE(script.asked().isEmpty());

    // Missing pieces are named in the message; without the flag the grid lookup stays silent.
    EXPECT_EQ(DBGzuKomponente(&f.w, &fremd, false), nullptr);
    EXPECT_EQ(DBGzuKomponente(&f.w, &fremd, true), nullptr);
    EXPECT_EQ(FDQzuKomponente(&f.w, &fremd), nullptr);
    ASSERT_EQ(script.asked().size(), 2);
    EXPECT_EQ(script.asked()[0].text, "Kein DBG zu E_Lieferant gefunden!");
    EXPECT_EQ(script.asked()[1].text, "Kein FDQ zu E_Lieferant gefunden!");
}

TEST_F(ShellZuordnung, TableOfGridAndUnknownTableMessage)
{
    FeldRecordsErzeugen();
    FensterShellZuordnung f;
    ScriptedDialogs script;
    EXPECT_EQ(TabelleZuDBG(f.dbgKontakte), "KONTAKTE");
    EXPECT_TRUE(script.asked().isEmpty());
    QTableView fremd;
    fremd.setObjectName("DBG_Fantasie");
    EXPECT_EQ(TabelleZuDBG(&fremd), "FANTASIE");
    ASSERT_EQ(script.asked().size(), 1);
    EXPECT_EQ(script.asked()[0].text,
              "Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren Sie den "
              "Entwickler.\r\nInterne Meldung: Tabellendefinition falsch\r\nZu dem Suchtext  "
              "DBG_Fantasie  wurde die Tabelle  FANTASIE  ermittelt. Diese ist aber nicht "
              "definiert."
                  + QString(10, ' ')); // the template routine's blanks for values not given
}

// The toolkit builds some controls from widgets of its own: a calendar holds a table, a date
// field a line edit and a calendar pop-up, a combo box a list. None of them is a grid or a
// control of the window, whatever its name, and no table is looked up by their names.
TEST_F(ShellZuordnung, InnerWidgetsOfControlsAreNoComponents)
{
    FeldRecordsErzeugen();
    FensterShellZuordnung f;
    auto* kalender = new QCalendarWidget(&f.w);
    kalender->setObjectName("MC_Tag");
    auto* datum = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, &f.w);
    datum->setObjectName("DTP_Datum");
    auto* combo = new QComboBox(&f.w);
    combo->setObjectName("CoB_Anrede");
    combo->setEditable(true);
    f.w.show();
    datum->showPopup(); // the pop-up is built when it is first shown
    datum->hidePopup();
    ASSERT_NE(datum->calendar(), nullptr);

    ScriptedDialogs script;
    for (int mitIndex = 0; mitIndex < 2; ++mitIndex) {
        SCOPED_TRACE(mitIndex);
        std::optional<TKomponentenIndex> index;
        if (mitIndex)
            index.emplace(&f.w);
        EXPECT_EQ(GridsDesFensters(&f.w), (QList<QTableView*>{f.dbgKontakte, f.dbgPartner}));
        const QList<QObject*> alle = KomponentenDes(&f.w);
        EXPECT_TRUE(alle.contains(kalender));
        EXPECT_TRUE(alle.contains(datum));
        EXPECT_TRUE(alle.contains(combo));
        for (QObject* o : alle) {
            EXPECT_FALSE(o->objectName().startsWith("qt_")) << o->objectName().toStdString();
            EXPECT_FALSE(o->parent() == datum || o->parent() == combo || o->parent() == kalender)
                << o->objectName().toStdString();
        }
        EXPECT_TRUE(KomponentenDerArt<QLineEdit>(&f.w).isEmpty());
        EXPECT_TRUE(ControlsMitNamen(&f.w, "qt_calendar_calendarview").isEmpty());
        EXPECT_EQ(DBGzuTabelle(&f.w, "CALENDARVIEW", false), nullptr);
    }
    EXPECT_TRUE(script.asked().isEmpty());
}

TEST_F(ShellZuordnung, StateReadFromTheWindowsEngine)
{
    using Z = TListenZustand;
    const struct {
        Z zustand;
        int zahl;
    } faelle[] = {
        {Z::Ruhe, -1}, {Z::Suche, 0}, {Z::Neu, 1}, {Z::Aendern, 2}, {Z::Gesperrt, -1},
    };
    FensterShellZuordnung f;
    // A caption is no state: the list at rest stays at rest whatever its actions read.
    f.neu->setText("Speichern");
    f.suchen->setText("Suche starten");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.zustand));
        ListenZustandMerken(f.alKontakte, fall.zustand);
        EXPECT_EQ(ListenZustandVon(f.alKontakte), fall.zustand);
        EXPECT_EQ(ActionListZustand(f.alKontakte), fall.zahl);
        QAction* offen = fall.zustand == Z::Neu ? f.neu : fall.zustand == Z::Aendern ? f.aendern : nullptr;
        EXPECT_EQ(OffeneSpeichernAction(f.alKontakte), offen);
        EXPECT_EQ(ActionZeigtSpeichern(f.neu), fall.zustand == Z::Neu);
        EXPECT_EQ(ActionZeigtSpeichern(f.aendern), fall.zustand == Z::Aendern);
    }
    EXPECT_EQ(ActionListZustand(nullptr), -1);
    EXPECT_FALSE(ActionZeigtSpeichern(nullptr));

    // A list of a window without an engine is at rest and keeps nothing.
    QWidget ohne;
    auto* al = new ActionList("AL_Kontakte", &ohne);
    QAction* neu = al->addAction("A_Neu", "Speichern");
    ListenZustandMerken(al, Z::Neu);
    EXPECT_EQ(ActionListZustand(al), -1);
    EXPECT_FALSE(ActionZeigtSpeichern(neu));
}

// Every action of the state's role runs; one named like it without that role stated does not.
TEST_F(ShellZuordnung, ActionAusfuehrenRunsEveryActionOfTheRole)
{
    FensterShellZuordnung f;
    QAction* zeileNeu = f.alKontakte->addAction("A_ZeileNeu", "Neu");
    AktionsRolleFestlegen(zeileNeu, TAktionsRolle::Neu);
    QAction* ohneRolle = f.alKontakte->addAction("A_Neu_Ohne", "Neu");
    int ohne = 0;
    QObject::connect(ohneRolle, &QAction::triggered, [&] { ++ohne; });
    int neu = 0, zeile = 0, aendern = 0;
    QObject::connect(f.neu, &QAction::triggered, [&] { ++neu; });
    QObject::connect(zeileNeu, &QAction::triggered, [&] { ++zeile; });
    QObject::connect(f.aendern, &QAction::triggered, [&] { ++aendern; });

    EXPECT_TRUE(ActionAusfuehren(f.alKontakte, AQ_Neu));
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(zeile, 1);
    EXPECT_EQ(ohne, 0);
    EXPECT_EQ(aendern, 0);

    f.aendern->setEnabled(false); // matched, but a disabled action does nothing
    EXPECT_TRUE(ActionAusfuehren(f.alKontakte, AQ_Aendern));
    EXPECT_EQ(aendern, 0);

    EXPECT_FALSE(ActionAusfuehren(f.alKontakte, AQ_Loeschen));
    EXPECT_FALSE(ActionAusfuehren(f.alKontakte, AQ_allesErlaubt));
    EXPECT_FALSE(ActionAusfuehren(nullptr, AQ_Neu));
}

TEST_F(ShellZuordnung, VorgangNochOffenPointsToTheSaveAction)
{
    struct Aufzeichnung : FensterDienste {
        QAction* action = nullptr;
        bool meldung = false;
        bool ButtonAufblenden(QWidget*, QAction* a, bool m) override
        {
            action = a;
            meldung = m;
            return true;
        }
    } shell;
    ShellDiensteSetzen(&shell);
    FensterShellZuordnung f;
    EXPECT_FALSE(VorgangNochOffen(&f.w, true));
    EXPECT_EQ(shell.action, nullptr);
    ListenZustandMerken(f.alKontakte, TListenZustand::Aendern);
    EXPECT_TRUE(VorgangNochOffen(&f.w, true));
    EXPECT_EQ(shell.action, f.aendern);
    EXPECT_TRUE(shell.meldung);
    ShellDiensteSetzen(nullptr);
    // The quiet default answers without a frame.
    EXPECT_TRUE(VorgangNochOffen(&f.w, false));
}

TEST(ShellDienste, QuietDefaultDoesNothing)
{
    FortschrittAbbrechen = true;
    StatusbarTextSetzen("x", 3);
    FortschrittStarten(10, 1, true);
    FortschrittSchritt(0, "y");
    FortschrittBeenden();
    EXPECT_TRUE(FortschrittAbbrechen); // only the frame's progress start resets it
    EXPECT_EQ(Shell().Rahmen(), nullptr);
    QWidget* fenster = reinterpret_cast<QWidget*>(1);
    EXPECT_FALSE(Fensterdienste().ProgFunc_Ausfuehren("", "Kontakte", &fenster, false, false));
    EXPECT_EQ(fenster, nullptr);
    FortschrittAbbrechen = false;
}

#include "shell_zuordnung_test.moc"
