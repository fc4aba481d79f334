// The refresh timer: what the interval setting means, setting the timer up from the database,
// and two workstations on one database through the server, where a change saved on one marks
// the other's window for a new search.
#include "core/Benutzer.h"
#include "controls/ShellZuordnung.h"
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "tests/support/TextAusgabe.h"
#include "database/schema/DBupdate.h"
#include "database/connection/DatConn.h"
#include "controls/binding/FensterZustand.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/Aktualisierungstimer.h"
#include "shell/Rahmen.h"
#include "shell/ShellEinstellungen.h"
#include "shell/Statusleiste.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace korv::test {
namespace {

// Checks the refresh timer from the meaning of its setting up to real ticks. The first test needs
// no database; the others share a fixture that skips them without a test server. There a test
// writes data and a change mark through connection a, then lets a tick run on the window of the
// program's own connection. Whether the search was repeated shows in the row count, the current
// row and the stored time of the last search. Most ticks are direct calls of the timer routine;
// the error test runs the real timer, so that the event loop is part of the path.
TEST(TimerEinstellung, WasDerWertBedeutet)
{
    struct Fall {
        // No value means the setting is missing, which is a different case from a text that cannot
        // be used.
        std::optional<QString> wert;
        bool einPlatz;
        bool aktiv;
        int sekunden;
    };
    // Blanks around the value and the case of "nie" do not matter. Only whole numbers from 0 up
    // switch the refresh on: "45" gives 45, while "4,5" and "-5" give inactive. An inactive result
    // carries 60 seconds, not the number set: "30" in single-workstation use yields 60.
    const std::vector<Fall> faelle = {
        {std::nullopt, false, true, 60},
        {std::nullopt, true, true, 60}, // missing: 60 s even in single-workstation use
        {QStringLiteral("nie"), false, false, 60},
        {QStringLiteral(" NIE "), false, false, 60},
        {QStringLiteral("30"), true, false, 60},
        {QStringLiteral("45"), false, true, 45},
        {QStringLiteral(" 45 "), false, true, 45},
        {QStringLiteral("0"), false, true, 0},
        {QStringLiteral("abc"), false, false, 60},
        {QStringLiteral("4,5"), false, false, 60},
        {QStringLiteral(""), false, false, 60},
        {QStringLiteral("-5"), false, false, 60},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert.value_or(QStringLiteral("<fehlt>")).toStdString() + (f.einPlatz ? " ein-platz" : ""));
        const TTimerEinstellung e = TimerEinstellungErmitteln(f.wert, f.einPlatz);
        EXPECT_EQ(e.Aktiv, f.aktiv);
        EXPECT_EQ(e.Sekunden, f.sekunden);
    }
}

// Two workstations: A writes through the test's own connection, B is this program's connection.
class ZweiArbeitsplaetze : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp() at once, but TearDown() still runs; the window and frame
        // pointers are null then, and deleting null does nothing.
        if (!TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        // Takes the program's messages in place of a user; the error test counts them through
        // asked().
        dialoge = std::make_unique<ui::ScriptedDialogs>();
        a = std::make_unique<TestDatabase>(TestDatabase::Mode::Server);
        // Clears what an earlier test may have left in the globals before the new connection is
        // made.
        DatConnGlobaleZuruecksetzen();
        DatConnStart s;
        s.ProgrammPfad = programmOrdner.filePath(QStringLiteral("Werkzeug")); // not the main program: no set-up
        rahmen = new TFrahmen();
        DatConnErzeugen(s);
        ASSERT_TRUE(FDatConn);
        // The program's connection gets the parameters of the test database before it opens, so
        // both workstations use one database over separate connections.
        FDatConn->FDConn->setParams(a->params());
        FDatConn->FDConn->open();
        SQLDatenbankSetzen(FDatConn->FDConn);
        FeldRecordsErzeugen();
        // A failed assertion in SetUp() ends it, and the test body is then not run.
        for (const char* t : {"CONFIGALL", "CONFIGLASTCHANGE", "MITARBEITER"})
            ASSERT_TRUE(TabelleNeuErzeugen(QString::fromLatin1(t)));
        // These two rows are the starting count of 2 that the tests compare with.
        a->exec({R"(INSERT INTO "MITARBEITER" ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (1, 'Anna'))",
                 R"(INSERT INTO "MITARBEITER" ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (2, 'Bernd'))"});
        VerbindungsDaten.DBServerName = QStringLiteral("localhost");
        VerbindungsDaten.EinPlatzSystem = false;
    }
    void TearDown() override
    {
        // The window goes first, because its dataset works on the connection released below; the
        // SQL helpers are detached before that release too. The test database follows only after
        // the program's connection, and the dialogs last, so that messages during the clean-up
        // still reach them.
        delete fenster.data();
        delete rahmen.data();
        SQLDatenbankSetzen(nullptr);
        DatConnFreigeben();
        DatConnGlobaleZuruecksetzen();
        a.reset();
        dialoge.reset();
    }

    void Einstellung(const std::optional<QString>& wert)
    {
        // Emptying the table first leaves exactly the wanted state: one row with the value, or
        // none at all, which is the missing setting.
        a->exec(QStringLiteral(R"(DELETE FROM "CONFIGALL")"));
        if (wert)
            a->exec(QStringLiteral(R"(INSERT INTO "CONFIGALL" ("CA_Bereich", "CA_Key", "CA_Wert_S") VALUES ('Basis', '%1', '%2'))")
                        .arg(SchluesselFDQaktualisierenSekunden, *wert));
    }
    static double Jetzt() { return DatumZeitZuZeitwert(QDateTime::currentDateTime()); }
    // MATCHING on the window name keeps one row per window, so a new mark replaces the previous
    // one, whichever workstation set it. 17 significant digits bring the double back unchanged;
    // fewer could shift the time against the stored search time.
    void Aenderungsmarke(const QString& arbeitsplatz, double zeit)
    {
        a->exec(QStringLiteral(R"(UPDATE OR INSERT INTO "CONFIGLASTCHANGE" ("CLC_Fenster", "CLC_Arbeitsplatz", "CLC_TimeStamp") VALUES ('F_Mitarbeiter', '%1', %2) MATCHING ("CLC_Fenster"))")
                    .arg(arbeitsplatz)
                    .arg(zeit, 0, 'g', 17));
    }
    // The employees' window of workstation B with its main grid after a search.
    void FensterMitSuche(const QString& sql, double letzteSuche)
    {
        fenster = new QWidget(nullptr, Qt::Window);
        // The same name stands in the change marks; with another one the marks would not concern
        // this window.
        fenster->setObjectName(QStringLiteral("F_Mitarbeiter"));
        auto* al = new ui::ActionList(QStringLiteral("AL_MITARBEITER"), fenster);
        // The search action is given its role explicitly, since a name alone gives an action none.
        AktionsRolleFestlegen(al->addAction(QStringLiteral("A_MITARBEITER_suchen"), QStringLiteral("Suchen")),
                              TAktionsRolle::Suchen);
        grid = new QTableView(fenster);
        grid->setObjectName(QStringLiteral("DBG_MITARBEITER"));
        // The dataset is a child of the window, so deleting the window deletes it as well.
        fdq = new data::Dataset(FDatConn->FDConn, fenster);
        fdq->setSql(QStringLiteral(R"(SELECT "MAB_Kontakt_ID", "MAB_Kurzname" FROM "MITARBEITER" ORDER BY 1)"));
        fdq->open();
        grid->setModel(new data::DatasetModel(fdq, grid));
        // Rows count from 1 and are sorted by key, so row 2 is Bernd.
        fdq->moveTo(2); // the user is on Bernd
        TDatenfensterZustand* z = DatenfensterZustandAnlegen(fenster);
        // This is the statement a tick repeats. It need not be the one the grid was opened with,
        // which lets a test supply none or a failing one.
        z->LetzteSucheSQL = sql;
        z->LetzterDTsuchenOrEdit = letzteSuche;
        fenster->show();
    }
    QString AktuellerName() const { return fdq->fieldByName(QStringLiteral("MAB_Kurzname"))->value().toString(); }

    TempDir programmOrdner;
    std::unique_ptr<TestDatabase> a;
    std::unique_ptr<ui::ScriptedDialogs> dialoge;
    // QPointer turns null when its object is deleted elsewhere, so TearDown() cannot delete twice.
    QPointer<TFrahmen> rahmen;
    QPointer<QWidget> fenster;
    // Both belong to the window and are usable only after FensterMitSuche().
    QTableView* grid = nullptr;
    data::Dataset* fdq = nullptr;
};

TEST_F(ZweiArbeitsplaetze, IntervallAusDerGlobalenEinstellung)
{
    struct Fall {
        const char* name;
        QString server;
        std::optional<QString> wert;
        bool einPlatz;
        bool laeuft;
        // The text expected in panel 2 of the status bar; for a running timer it is also the
        // interval in seconds.
        QString panel2;
    };
    // Without a server name the timer stops and the panel keeps its old text. The setting "0"
    // counts as active with 0 seconds, yet the timer does not run and the panel shows 0.
    const std::vector<Fall> faelle = {
        {"ohne Server-Namen", QString(), QStringLiteral("30"), false, false, QStringLiteral("vorher")},
        {"Einstellung fehlt", QStringLiteral("localhost"), std::nullopt, false, true, QStringLiteral("60")},
        {"fehlt, Ein-Platz", QStringLiteral("localhost"), std::nullopt, true, true, QStringLiteral("60")},
        {"30 Sekunden", QStringLiteral("localhost"), QStringLiteral("30"), false, true, QStringLiteral("30")},
        {"30, Ein-Platz", QStringLiteral("localhost"), QStringLiteral("30"), true, false, QStringLiteral("Kein Intervall")},
        {"nie", QStringLiteral("localhost"), QStringLiteral("nie"), false, false, QStringLiteral("Kein Intervall")},
        {"keine Zahl", QStringLiteral("localhost"), QStringLiteral("abc"), false, false, QStringLiteral("Kein Intervall")},
        {"0: an ohne Takt", QStringLiteral("localhost"), QStringLiteral("0"), false, false, QStringLiteral("0")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Starting from a running timer and a known text shows what the set-up changes. The 1000
        // seconds are in none of the cases, so an interval left untouched would be noticed, and no
        // tick falls into the test.
        rahmen->Ti_FDQaktualisieren->start(1000000);
        rahmen->StatusBar->TextSetzen(QStringLiteral("vorher"), 2);
        VerbindungsDaten.DBServerName = f.server;
        VerbindungsDaten.EinPlatzSystem = f.einPlatz;
        Einstellung(f.wert);
        Shell().TimerFuerFDQaktualisierungEinstellen();
        EXPECT_EQ(rahmen->Ti_FDQaktualisieren->isActive(), f.laeuft);
        if (f.laeuft) {
            // Seconds in the panel, milliseconds in the timer: "30" must give 30000.
            EXPECT_EQ(rahmen->Ti_FDQaktualisieren->interval(), f.panel2.toInt() * 1000);
        }
        EXPECT_EQ(rahmen->StatusBar->Panel2Wert(), f.panel2);
    }
}

TEST_F(ZweiArbeitsplaetze, AenderungDesAnderenLoestNeueSucheAus)
{
    // One hour back, in a time value that counts days, so the marks set below are newer than the
    // last search.
    const double vorher = Jetzt() - 1.0 / 24;
    const QString sql = QStringLiteral(R"(SELECT "MAB_Kontakt_ID", "MAB_Kurzname" FROM "MITARBEITER" ORDER BY 1)");
    FensterMitSuche(sql, vorher);
    ASSERT_EQ(fdq->recordCount(), 2);
    ASSERT_EQ(AktuellerName(), QStringLiteral("Bernd"));

    // A change mark of this workstation itself never triggers.
    a->exec(QStringLiteral(R"(INSERT INTO "MITARBEITER" ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (0, 'Null'))"));
    Aenderungsmarke(ArbeitsplatzName(0), Jetzt());
    Ti_FDQaktualisierenTimer();
    // The row with key 0 is already in the table; a repeated search would have given 3.
    EXPECT_EQ(fdq->recordCount(), 2);
    EXPECT_DOUBLE_EQ(DatenfensterZustandVon(fenster)->LetzterDTsuchenOrEdit, vorher);

    // Workstation A saves a new employee: B searches again and stays on Bernd.
    a->exec(QStringLiteral(R"(INSERT INTO "MITARBEITER" ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (3, 'Clara'))"));
    const double marke = Jetzt();
    Aenderungsmarke(QStringLiteral("ANDERER-PC"), marke);
    EXPECT_NEAR(NeuesteFremdeAenderung(QStringLiteral("F_Mitarbeiter")), marke, 1e-9);
    Ti_FDQaktualisierenTimer();
    // Anna and Bernd plus the two rows added since, keys 0 and 3.
    EXPECT_EQ(fdq->recordCount(), 4);
    // Key 0 now sorts first and moves Bernd from row 2 to row 3, so keeping the row number would
    // have landed on Anna.
    EXPECT_EQ(AktuellerName(), QStringLiteral("Bernd"));
    const double refresh = DatenfensterZustandVon(fenster)->LetzterDTsuchenOrEdit;
    // The stored search time has passed the mark, which is what keeps the next tick from reacting
    // to it again.
    EXPECT_GE(refresh, marke);

    // The same mark does not trigger again.
    a->exec(QStringLiteral(R"(DELETE FROM "MITARBEITER" WHERE "MAB_Kontakt_ID" = 0)"));
    Ti_FDQaktualisierenTimer();
    // The table holds 3 rows by now; 4 shows that the old result still stands.
    EXPECT_EQ(fdq->recordCount(), 4);
    EXPECT_DOUBLE_EQ(DatenfensterZustandVon(fenster)->LetzterDTsuchenOrEdit, refresh);

    // A disabled grid (the window is editing) is left alone.
    Aenderungsmarke(QStringLiteral("ANDERER-PC"), Jetzt() + 1.0 / 24);
    // The mark lies an hour ahead, so it is surely newer than the refresh above, and only the
    // disabled grid can hold the tick back. That tick must not use the mark up: once the grid is
    // enabled, the same mark brings the list to 3 rows.
    grid->setEnabled(false);
    Ti_FDQaktualisierenTimer();
    EXPECT_EQ(fdq->recordCount(), 4);
    grid->setEnabled(true);
    Ti_FDQaktualisierenTimer();
    EXPECT_EQ(fdq->recordCount(), 3);
}

TEST_F(ZweiArbeitsplaetze, FensterOhneSucheBleibtUnberuehrt)
{
    // The search time is a day old and the mark below is new, so only the missing search statement
    // can prevent a refresh.
    FensterMitSuche(QString(), Jetzt() - 1);
    a->exec(QStringLiteral(R"(INSERT INTO "MITARBEITER" ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (3, 'Clara'))"));
    Aenderungsmarke(QStringLiteral("ANDERER-PC"), Jetzt());
    // The refresh of the single grid reports that it did nothing; the tick after it must leave the
    // list alone as well.
    EXPECT_FALSE(GridAktualisieren(fenster, grid));
    Ti_FDQaktualisierenTimer();
    EXPECT_EQ(fdq->recordCount(), 2);
    EXPECT_EQ(AktuellerName(), QStringLiteral("Bernd"));
}

TEST_F(ZweiArbeitsplaetze, FehlerDerWiederholtenSucheWirdEinmalGezeigt)
{
    // The grid itself opens with a valid statement; only the repeated search fails, on a table
    // that does not exist.
    FensterMitSuche(QStringLiteral("SELECT * FROM \"GIBT_ES_NICHT\""), Jetzt() - 1);
    Aenderungsmarke(QStringLiteral("ANDERER-PC"), Jetzt());
    QTimer* t = rahmen->Ti_FDQaktualisieren;
    // Several ticks: the failure reaches neither the event loop nor the user twice. The ticks are
    // counted, not timed: a busy machine may give a short wait no tick at all.
    int ticks = 0;
    const QMetaObject::Connection zaehler = QObject::connect(t, &QTimer::timeout, [&ticks] { ++ticks; });
    t->start(1);
    QElapsedTimer uhr;
    uhr.start();
    // Waiting lets the event loop deliver the ticks; the limit of 30 seconds keeps a timer that
    // never fires from hanging the test.
    while (ticks < 3 && uhr.elapsed() < 30000)
        QTest::qWait(5);
    t->stop();
    // The counting function refers to a local variable and must not stay connected beyond this
    // test.
    QObject::disconnect(zaehler);
    ASSERT_GE(ticks, 3);
    int fehler = 0;
    // Only messages that begin with the error text count; three ticks reporting separately would
    // give 3.
    for (const auto& q : dialoge->asked())
        fehler += q.text.startsWith(QStringLiteral("Leider ist ein Fehler aufgetreten.")) ? 1 : 0;
    // On failure the texts of all messages asked are printed, joined by a bar.
    EXPECT_EQ(fehler, 1) << [&] {
        QStringList l;
        for (const auto& q : dialoge->asked())
            l << q.text;
        return l.join("|").toStdString();
    }();
    // The failed search must not have cost the window its life; the QPointer would be null then.
    EXPECT_TRUE(fenster);
}

} // namespace
} // namespace korv::test
