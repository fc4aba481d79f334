// Connecting after the set-up, against real databases: the embedded engine, this computer's
// server and a server named as another computer; and what the user reads when it fails.
#include "database/tests/conn_fixture.h"

#include "core/ShellDienste.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"

#include <QDate>
#include <QDirIterator>

using namespace korv;
using korv::test::ConnTest;
using korv::test::KeinServerPort;
using korv::test::LoopbackServerLaeuft;
using korv::test::TempDir;
using korv::test::TestDatabase;

namespace {

// The fixture leaves the standard Firebird port in place here, so a test that must meet no server
// on this computer sets KeinServerPort itself before the set-up.
class ConnVerbinden : public ConnTest {
protected:
    QString Datei() const { return ordner() + "/Korvantis.fdb"; }
    // Joins the text of the .txt files below the program folder, subfolders included, so no test
    // has to know a log file's name or place. The order of the files is not fixed: check for
    // single lines, never for a sequence across files.
    QString LogText() const
    {
        QString alles;
        QDirIterator it(ordner(), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                alles += QString::fromUtf8(f.readAll());
        }
        return alles;
    }
};

TEST_F(ConnVerbinden, EinPlatzOhneServerOeffnetDieDateiEmbedded)
{
    // With a port where nothing listens, the result does not depend on whether the test machine
    // runs a Firebird server.
    VerbindungsDaten.FirebirdServerPort = KeinServerPort;
    DatenbankAnlegen(Datei(), false);
    Einrichten();
    ASSERT_TRUE(VerbindungsDaten.IniDatenAusreichend);
    // Needed for the shared queries below; the connection itself does without it, as the tests
    // show that call MitDB_Verbinden with no library made.
    DBLibErzeugen();
    ASSERT_TRUE(MitDB_Verbinden()) << Meldungen().join("|").toStdString();
    EXPECT_TRUE(Meldungen().isEmpty());
    EXPECT_TRUE(FDatConn->Verbindung.Embedded());
    EXPECT_TRUE(VerbindungsDaten.DBServerName.isEmpty());
    // The file was checked in a process of its own before it was opened here.
    EXPECT_TRUE(LogText().contains("Datenbank-Datei geprüft: in Ordnung"));
    EXPECT_EQ(FDatConn->FDConn->params().database, Datei());
    // The shared queries run on the one connection.
    FDBLib->FDQs1->setSql("SELECT MON$DATABASE_NAME FROM MON$DATABASE");
    FDBLib->FDQs1->open();
    // Comparing just the end of the name lets the engine spell the folder differently, for example
    // with a symbolic link resolved.
    EXPECT_TRUE(FDBLib->FDQs1->field(0)->asString().endsWith("Korvantis.fdb"));
    EXPECT_EQ(&FDQs1(), FDBLib->FDQs1);
    EXPECT_EQ(SQLVerbindung(), FDatConn->FDConn);

    // At the end the connection may go before the library: nothing keeps pointing at it.
    DatConnFreigeben();
    // The library still exists at this point, so a query helper asking for the connection must get
    // null and not the freed object. TearDown releases in the other order, library first, and
    // calls both functions again, so each must also cope with having nothing left to free.
    EXPECT_EQ(SQLVerbindung(), nullptr);
    DBLibFreigeben();
}

// Without a server name the embedded engine opens the file even while a server runs here (it
// does not hold this file); the server is not even asked, and the name stays empty.
TEST_F(ConnVerbinden, OhneServerNamenEmbeddedAuchWennHierEinServerLaeuft)
{
    // False also when a server runs but its password is not known to the tests; either way the
    // test is skipped and does not fail.
    if (!LoopbackServerLaeuft())
        GTEST_SKIP() << "kein Firebird-Server auf loopback";
    DatenbankAnlegen(Datei(), true);
    // Set for this test only: SetUp and TearDown both remove the variable, so it cannot leak into
    // the next one.
    qputenv("KORVANTIS_FB_PASSWORT", TestDatabase::serverPassword().toUtf8());
    Einrichten();
    EXPECT_TRUE(VerbindungsDaten.EinPlatzSystem);
    ASSERT_TRUE(MitDB_Verbinden()) << Meldungen().join("|").toStdString();
    EXPECT_TRUE(VerbindungsDaten.DBServerName.isEmpty());
    // LoopbackServerLaeuft has just found a server running here, so a status that is still unknown
    // shows that the connect did not probe for it.
    EXPECT_EQ(FDatConn->Verbindung.ServerStatus, os::kServerUnknown);
    EXPECT_EQ(FDatConn->FDConn->params().database, Datei());
    // RDB$DATABASE holds exactly one row, so the constant comes back once and proves a working
    // round trip without a table of our own.
    EXPECT_EQ(FDatConn->FDConn->selectValue("SELECT 7 FROM RDB$DATABASE").toInt(), 7);
}

// A server on this computer holds the file while the workstation names none: the user is told
// so and where to name the server, whether the checking process or the program's own engine
// meets the lock first; the program ends without a hang.
TEST_F(ConnVerbinden, ServerHaeltDieDateiDieMeldungNenntDenServerNamen)
{
    if (!LoopbackServerLaeuft())
        GTEST_SKIP() << "kein Firebird-Server auf loopback";
    struct Fall {
        const char* name;
        bool mitPruefung;
    };
    const Fall faelle[] = {{"Prüfprozess trifft die Sperre", true}, {"eigene Engine trifft die Sperre", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Googletest calls SetUp and TearDown once per test, not per table row. Doing it by hand
        // gives each case fresh globals and an empty list of messages; the temporary folder stays
        // the same, which is why the database file is removed separately.
        TearDown();
        SetUp();
        QFile::remove(Datei());
        DatenbankAnlegen(Datei(), true);
        data::Connection halter;
        halter.setParams([&] {
            data::ConnectionParams p;
            p.database = "localhost:" + Datei();
            p.password = TestDatabase::serverPassword();
            return p;
        }());
        // This attachment makes the server hold the file. It has to be open before MitDB_Verbinden
        // and stay open until the messages are checked, or there would be no lock to meet.
        halter.open();
        // The key is present but has no value, which must count as no server named, just like a
        // missing ini file.
        Ini({"Server Name="});
        DatConnStart s = Start();
        // Without a checker path the file is not checked first, so the program's own engine is the
        // one that runs into the lock.
        if (!f.mitPruefung)
            s.PruefProgramm = QString();
        Einrichten(s);
        EXPECT_FALSE(MitDB_Verbinden());
        EXPECT_FALSE(FDatConn->FDConn->isConnected());
        const QString sperre = "Die Datenbank " + Datei() + " wird von einem Firebird-Server auf diesem Computer geöffnet "
            "gehalten. Ohne Servernamen öffnet Korvantis die Datenbank selbst (Ein-Platz-System); das ist nicht "
            "möglich, solange der Server sie geöffnet hat.\r\nWenn Sie über diesen Server arbeiten möchten, tragen Sie "
            "ihn bitte in der " + ordner() + "/Korvantis.ini bei \"Server Name\" ein (zum Beispiel localhost).\r\n"
            "Das Programm muss deshalb nun beendet werden.";
        const QStringList m = Meldungen();
        if (f.mitPruefung) {
            // Compared as a whole list: a second message, or engine text added to this one, fails
            // the test.
            EXPECT_EQ(m, QStringList {sperre});
        } else {
            // The engine's own error comes first, German before Firebird's text, then the advice.
            ASSERT_EQ(m.size(), 2) << m.join("\n----\n").toStdString();
            EXPECT_TRUE(m[0].startsWith("Die Datenbankdatei wird schon von einem anderen Firebird-Prozess")) << m[0].toStdString();
            EXPECT_EQ(m[1], sperre);
        }
        // Lets the server give up the file before the next case deletes and creates it again.
        halter.close();
    }
}

TEST_F(ConnVerbinden, AndererComputerUeberTcpMitDemPasswortDerIniDatei)
{
    if (!LoopbackServerLaeuft())
        GTEST_SKIP() << "kein Firebird-Server auf loopback";
    DatenbankAnlegen(Datei(), true);
    Ini({"Server Name=127.0.0.1", "Firebird Passwort=" + TestDatabase::serverPassword()});
    Einrichten();
    EXPECT_FALSE(VerbindungsDaten.EinPlatzSystem);
    ASSERT_TRUE(MitDB_Verbinden()) << Meldungen().join("|").toStdString();
    EXPECT_EQ(FDatConn->FDConn->params().database, "127.0.0.1:" + Datei());
    EXPECT_EQ(FDatConn->FDConn->selectValue("SELECT 7 FROM RDB$DATABASE").toInt(), 7);

    // The password is a setting: it stands in no log line.
    const QString log = LogText();
    // Also proves that the log was found and holds the connection parameters; without it the next
    // check would pass on an empty log.
    EXPECT_TRUE(log.contains("Password=*****"));
    EXPECT_FALSE(log.contains(TestDatabase::serverPassword()));
}

// Each case builds one reason for failure, connects once and compares the series of messages:
// first the reason, then the explanations in order. A new case needs just a row in the table.
TEST_F(ConnVerbinden, FehlschlagZeigtFirebirdsGrundUndDieErklaerung)
{
    const QString nl = "\r\n";
    // The runs of blanks and the places without a line break belong to the expected text; tidying
    // them here or in the program breaks the comparison.
    const auto serverText = [&](const QString& computer) {
        return "- Der Datenbankserver FirebirdServerDefaultInstance läuft auf dem Server " + computer
            + " nicht   oder \r\n- Der Server ist von diesem Arbeitsplatz aus nicht erreichbar  oder\r\n"
              "- In der Firewall des Servers ist keine Regel eingerichtet, die Verbindungen des "
              "Firebird-Datenbankservers erlaubt.    "
            + nl + "Ein Datenbankzugriff ist nicht möglich.";
    };
    const QString hinweisAnfang = "Falls Sie nur mit Datenbanken auf Ihrem PC";
    const QString ende = "Das Programm muss deshalb nun beendet werden.";
    const QString dbText = "Es konnte nicht mit der in der " + ordner()
        + "/Korvantis.ini genannten Datenbank verbunden werden.      " + nl
        + "Prüfen Sie ob die Datenbank (Korvantis.fdb) existiert und von Ihrem System aus erreichbar ist." + nl + nl
        + "Bitte prüfen Sie in der " + ordner() + "/Korvantis.ini die Angaben \"Server Name\" und \"DB Ordner Server\" "
          "(der Datenbank-Ordner, wie ihn der Server sieht)." + nl + ende;
    const QString passwortText = "Der Datenbankserver 127.0.0.1 hat die Anmeldung abgelehnt: das Passwort des Benutzers "
                                 "SYSDBA wurde nicht angenommen." + nl + "Tragen Sie das Passwort des Servers in der "
        + ordner() + "/Korvantis.ini bei \"Firebird Passwort\" ein oder geben Sie es in der Umgebungsvariablen "
                     "KORVANTIS_FB_PASSWORT an." + nl + ende;
    const QString ohneEngineText = "Die für das Embedded-Datenbank-Management notwendigen Dateien sind auf Ihrem System "
                                   "noch nicht vorhanden." + nl + "Sprechen Sie bitte den Hersteller von Korvantis an." + nl + ende;

    // Who creates the database before the connect: nobody, the embedded engine or the server. The
    // same value decides at the end whether the file has to exist.
    enum class Db { Keine, Embedded, Server };
    struct Fall {
        const char* name;
        QString server;
        bool falschesPasswort;
        Db db;
        bool ohneEngine;       // no engine files anywhere
        // Such a case is passed over when no usable server runs here, while the other cases still
        // run.
        bool brauchtServer;
        QString grund;         // text the first message contains (Firebird's reason or our explanation)
        QStringList folgende;  // the messages after it; "H" stands for the hint
    };
    // An empty folder given as the Firebird root, so that no engine files are found. It must
    // outlive the loop because several cases use its path.
    TempDir leer;
    const std::vector<Fall> faelle = {
        {"Datei fehlt, Server läuft", "127.0.0.1", false, Db::Keine, false, true, "Korvantis.fdb", {dbText}},
        {"Passwort falsch", "127.0.0.1", true, Db::Server, false, true, "Passwort falsch", {passwortText}},
        {"Datei fehlt, embedded", "", false, Db::Keine, false, false, "Korvantis.fdb", {dbText}},
        {"Datei fehlt, embedded ohne Engine", "", false, Db::Keine, true, false, "Korvantis.fdb", {ohneEngineText}},
        {"Server nicht erreichbar", "127.0.0.2", false, Db::Embedded, false, false, "Datenbank-Server",
         {serverText("127.0.0.2"), "H"}},
        {"Server nicht erreichbar, ohne Engine", "127.0.0.2", false, Db::Embedded, true, false, "Datenbank-Server",
         {serverText("127.0.0.2") + nl + "Der Firebird-Datenbankserver läuft idR als Dienst, zu finden im "
                                         "Taskmanager auf der Registerkarte Dienste." + nl + nl}},
    };
    const bool loopback = LoopbackServerLaeuft();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.brauchtServer && !loopback)
            continue;
        TearDown();
        SetUp();
        QFile::remove(Datei());
        // Has to follow SetUp, which puts the standard port back. Cases that name a server keep
        // that port.
        if (f.server.isEmpty())
            VerbindungsDaten.FirebirdServerPort = KeinServerPort;
        if (f.db != Db::Keine)
            DatenbankAnlegen(Datei(), f.db == Db::Server);
        const QString passwort = f.falschesPasswort ? "falsch-" + TestDatabase::serverPassword()
                                                    : TestDatabase::serverPassword();
        Ini({"Server Name=" + f.server, "Firebird Passwort=" + passwort});
        DatConnStart s = Start();
        if (f.ohneEngine)
            s.FirebirdWurzel = leer.path();
        Einrichten(s);
        // Separates the causes: the set-up accepted the ini file, so the failure that follows
        // comes from connecting.
        ASSERT_TRUE(VerbindungsDaten.IniDatenAusreichend);
        EXPECT_FALSE(MitDB_Verbinden());
        EXPECT_FALSE(FDatConn->FDConn->isConnected());
        const QStringList m = Meldungen();
        // Ends the test on a wrong count because the loop below reads m[i + 1]. With two entries
        // in folgende, three messages are needed: m[0] holds the reason, m[1] and m[2] the
        // explanations.
        ASSERT_EQ(m.size(), f.folgende.size() + 1) << m.join("\n----\n").toStdString();
        EXPECT_TRUE(m[0].contains(f.grund)) << m[0].toStdString();
        for (int i = 0; i < f.folgende.size(); ++i) {
            if (f.folgende[i] == "H")
                EXPECT_TRUE(m[i + 1].startsWith(hinweisAnfang) && m[i + 1].contains("bereits vorhanden"))
                    << m[i + 1].toStdString();
            else
                EXPECT_TRUE(m[i + 1].startsWith(f.folgende[i])) << m[i + 1].toStdString();
        }
        // Nothing was written anywhere: a missing database stays missing.
        EXPECT_EQ(QFileInfo::exists(Datei()), f.db != Db::Keine);
        EXPECT_FALSE(LogText().contains(passwort));
        // No message sends the user to a help file, which does not exist.
        for (const QString& t : m)
            EXPECT_FALSE(t.contains(".chm") || t.contains("Hilfe")) << t.toStdString();
    }
}

// The main frame's refresh timer reads a setting during the set-up and so opens the connection
// early; its failure is shown as an error box, and the start-up goes on.
class TimerOeffnetVerbindung : public ShellDienste {
public:
    void TimerFuerFDQaktualisierungEinstellen() override
    {
        // The set-up of a workstation without a server name must not open anything early, so the
        // call does nothing then.
        if (VerbindungsDaten.DBServerName.trimmed().isEmpty())
            return;
        // Calls the connection directly and not through MitDB_Verbinden, so a failure brings one
        // error box without the explanations that otherwise follow.
        FDatConn->Verbinden();
    }
};

TEST_F(ConnVerbinden, FehlerDesTimersWirdGezeigtUndDerStartGehtWeiter)
{
    TimerOeffnetVerbindung shell;
    // Must be registered before Einrichten, since the set-up is what calls the timer method. It is
    // taken out again right after, because the shell is a local object and is gone when TearDown
    // runs.
    ShellDiensteSetzen(&shell);
    Ini({"Server Name=127.0.0.2"});
    Einrichten();
    ShellDiensteSetzen(nullptr);
    EXPECT_TRUE(VerbindungsDaten.IniDatenAusreichend);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Error);
    EXPECT_TRUE(dialoge->asked()[0].text.contains("Datenbank-Server"));
    EXPECT_FALSE(FDatConn->FDConn->isConnected());
}

// Writes each call down as text, so that order and values can be compared in one list. Position
// comes first although it is the second argument: FortschrittSetzen(1000, 400) becomes "400/1000".
class FortschrittAufzeichnen : public ShellDienste {
public:
    void FortschrittSetzen(int Maximum, int Position) override { schritte << QString("%1/%2").arg(Position).arg(Maximum); }
    void FortschrittBeenden() override { schritte << "beendet"; }
    void StatusbarTextSetzen(const QString& Text, int Panel) override { schritte << QString("%1:'%2'").arg(Panel).arg(Text); }
    QStringList schritte;
};

TEST_F(ConnVerbinden, DownloadFortschrittInDerStatusleiste)
{
    VerbindungsDaten.FirebirdServerPort = KeinServerPort;
    Einrichten();
    DBLibErzeugen();
    FortschrittAufzeichnen shell;
    // Registered only after the set-up and the making of the library, so that calls from those do
    // not get into the list.
    ShellDiensteSetzen(&shell);
    FDBLib->IdHTTP_DownloadWorkBegin(1000);
    FDBLib->IdHTTP_DownloadWork(400);
    // The end fills the bar even though only 400 of 1000 bytes were reported: "1000/1000", then
    // "beendet", then panel 3 is emptied.
    FDBLib->IdHTTP_DownloadWorkEnd();
    // A length beyond what the bar holds is scaled to it.
    FDBLib->IdHTTP_DownloadWorkBegin(qint64(1) << 40);
    // Half of the length must give half of the bar: 2147483647 / 2, cut to 1073741823. Multiplying
    // position by bar length first would reach about 2 to the power of 70, too much for a qint64.
    FDBLib->IdHTTP_DownloadWork(qint64(1) << 39);
    ShellDiensteSetzen(nullptr);
    const QStringList erwartet = {"0/1000", "400/1000", "1000/1000", "beendet", "3:''", "0/2147483647", "1073741823/2147483647"};
    EXPECT_EQ(shell.schritte, erwartet);
}

TEST(ConnWerte, WertIstWahrUndDatenbankTyp)
{
    struct Fall {
        QVariant wert;
        bool wahr;
    };
    // Only 1, -1 and "true" count as true, with case and outer blanks ignored in text. It is not a
    // test for non-zero, as "2" is false, and the whole text must match, as " -1x" is false. Null
    // values are false too.
    const std::vector<Fall> faelle = {
        {" TRUE ", true}, {"1", true}, {"-1", true}, {"true", true}, {1, true}, {-1, true}, {true, true},
        {"ja", false}, {"0", false}, {"2", false}, {"", false}, {QVariant(), false}, {false, false},
        {QVariant(QMetaType::fromType<QString>()), false}, {"wahr", false}, {" -1x", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(WertIstWahr(f.wert), f.wahr) << f.wert.toString().toStdString();

    EXPECT_EQ(DatenbankTypName(1), "Firebird");
    EXPECT_EQ(DatenbankTypName(2), "unbekannt");
    EXPECT_EQ(DatenbankTypKennung(1), "fdb");
    // A leading blank, lower case and the digits after "fb" do not matter; a name of another kind
    // gives 2, the number for unknown.
    EXPECT_EQ(DatenbankTypDerVerbindung(" fb30"), 1);
    EXPECT_EQ(DatenbankTypDerVerbindung("FB"), 1);
    EXPECT_EQ(DatenbankTypDerVerbindung("MSSQL"), 2);
    EXPECT_EQ(DatenbankTypDerVerbindung(""), 2);
}

TEST_F(ConnVerbinden, KeinServerInParams)
{
    EXPECT_TRUE(KeinServerInParams()); // no set-up yet
    VerbindungsDaten.FirebirdServerPort = KeinServerPort;
    Einrichten();
    EXPECT_TRUE(KeinServerInParams());
    // Clears what the first set-up left in the globals, so the second answer rests on the new ini
    // file alone.
    DatConnGlobaleZuruecksetzen();
    // The ending .invalid is reserved and belongs to no real computer. The answer is still false,
    // because what counts is that a server is named, not that it can be reached.
    Ini({"Server Name=rechner.invalid"});
    Einrichten();
    EXPECT_FALSE(KeinServerInParams());
}

} // namespace
