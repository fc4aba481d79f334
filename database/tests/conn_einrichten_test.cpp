// The connection set-up: settings file found or not, the server name of this or another computer,
// the database folder, the client library and the program name; what it writes and what it tells
// the user.
#include "database/tests/conn_fixture.h"

#include "core/Versionen.h"

#include <QFileInfo>

using namespace korv;
using korv::test::ConnTest;
using korv::test::KeinServerPort;
using korv::test::LoopbackServerLaeuft;
using korv::test::TempDir;

namespace {

const QString Ende = QStringLiteral("\r\nDas Programm muss deshalb nun beendet werden.");

class ConnEinrichten : public ConnTest {};

TEST_F(ConnEinrichten, OhneIniDateiEinPlatzMitDemProgrammOrdner)
{
    Einrichten();
    ASSERT_TRUE(FDatConn);
    EXPECT_TRUE(VerbindungsDaten.IniDatenAusreichend);
    const TVerbindungsDaten& v = FDatConn->Verbindung;
    EXPECT_TRUE(v.IniDatei.isEmpty());
    EXPECT_EQ(VerbindungsDaten.DBOrdnerServer, ordner());
    EXPECT_EQ(DatenOrdnerLokal, ordner());
    EXPECT_EQ(VerbindungsDaten.DatenOrdnerLokalGeprueft, ordner());
    EXPECT_TRUE(VerbindungsDaten.DBServerName.isEmpty());
    EXPECT_TRUE(VerbindungsDaten.EinPlatzSystem);
    EXPECT_TRUE(v.Vollstaendig);
    EXPECT_TRUE(v.Embedded());
    EXPECT_EQ(v.DatenbankDatei, ordner() + "/Korvantis.fdb");
    EXPECT_EQ(v.Passwort, "plumvador");
    // The connection opens the file itself, and the services use the embedded engine.
    EXPECT_EQ(v.VerbindungsParameter().database, ordner() + "/Korvantis.fdb");
    EXPECT_EQ(v.VerbindungsParameter().user, "SYSDBA");
    EXPECT_TRUE(v.VerbindungsParameter().password.isEmpty());
    EXPECT_TRUE(v.DienstParameter().host.isEmpty());
    EXPECT_EQ(FDatConn->FDConn->params().database, ordner() + "/Korvantis.fdb");
    EXPECT_EQ(FDatConn->ParameterFuerLog(), "Database=" + ordner() + "/Korvantis.fdb\r\nProtocol=Local\r\n"
                                            "User_Name=SYSDBA\r\nPassword=*****");
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("|").toStdString();
}

// The server name alone decides: empty means the embedded engine, whether or not a server runs
// here; any name, this computer's own (any case, blanks around) and "localhost" included, means
// that server over TCP, asked once, and never the embedded engine, even when it does not answer.
TEST_F(ConnEinrichten, ServerNameEntscheidetUeberEngineUndOrdnerpruefung)
{
    struct Fall {
        const char* name;
        QString server;      // "Server Name" of the settings file
        bool mitServer;      // a Firebird server listens on the port
        QString host;        // the server's address in the database parameter; empty: embedded
        int status;          // the server's state as asked by the set-up
        bool ordnerGeprueft; // the database folder is tested (and missing: asked about) here
    };
    const QString ich = DieserComputer();
    const bool loopback = LoopbackServerLaeuft();
    const QString ohne = "/" + QString::number(KeinServerPort);
    const std::vector<Fall> faelle = {
        {"leer", "", false, "", os::kServerUnknown, true},
        {"leer, ein Server läuft hier", "   ", true, "", os::kServerUnknown, true},
        {"dieser Computer ohne Server", "  " + ich.toUpper() + " ", false, "localhost" + ohne, os::kServerStopped, true},
        {"dieser Computer mit Server", ich.toLower(), true, "localhost", os::kServerRunning, true},
        {"localhost mit Server", "localhost", true, "localhost", os::kServerRunning, false},
        {"anderer Computer mit Server", "127.0.0.1", true, "127.0.0.1", os::kServerRunning, false},
        {"anderer Computer ohne Server", "127.0.0.2", false, "127.0.0.2" + ohne, os::kServerStopped, false},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ++nummer;
        if (f.mitServer && !loopback) {
            std::cout << "Kein Firebird-Server auf loopback: Fall '" << f.name << "' übersprungen\n";
            continue;
        }
        TearDown();
        SetUp();
        VerbindungsDaten.FirebirdServerPort = f.mitServer ? os::kFirebirdPort : KeinServerPort;
        // A database folder that does not exist: tested only for this computer, where the
        // answer "Nein" makes the set-up fail.
        const QString fehlt = ordner() + "/fehlt" + QString::number(nummer);
        Ini({"DB Ordner Server=" + fehlt, "Server Name=" + f.server, "Firebird Passwort= geheim "});
        dialoge->answer(ui::DialogButton::No);
        Einrichten();
        ASSERT_TRUE(FDatConn);
        EXPECT_EQ(VerbindungsDaten.DBServerName, f.server.trimmed());
        if (f.ordnerGeprueft) {
            ASSERT_EQ(dialoge->asked().size(), 2);
            EXPECT_TRUE(dialoge->asked()[0].text.startsWith(
                "Der Ordner  " + fehlt + "  (Ordner in dem sich die Datenbank befindet) existiert nicht. Soll er jetzt angelegt werden?"));
            // The two unused places of the template leave their blanks.
            EXPECT_EQ(dialoge->asked()[1].text, "Der Datenbank-Ordner existiert nicht.  " + fehlt + "     " + Ende);
            EXPECT_FALSE(VerbindungsDaten.IniDatenAusreichend);
            EXPECT_FALSE(FDatConn->Verbindung.Vollstaendig);
            // Once the folder exists the same settings pass.
            ASSERT_TRUE(QDir().mkpath(fehlt));
            DatConnGlobaleZuruecksetzen();
            dialoge->clear();
            Einrichten();
        }
        const TVerbindungsDaten& v = FDatConn->Verbindung;
        EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join("|").toStdString();
        EXPECT_TRUE(VerbindungsDaten.IniDatenAusreichend);
        EXPECT_TRUE(v.Vollstaendig);
        EXPECT_EQ(VerbindungsDaten.DBOrdnerServer, fehlt);
        EXPECT_EQ(v.DatenbankDatei, fehlt + "/Korvantis.fdb");
        EXPECT_EQ(VerbindungsDaten.EinPlatzSystem, f.host.isEmpty());
        EXPECT_EQ(v.Embedded(), f.host.isEmpty());
        EXPECT_EQ(v.ServerStatus, f.status);
        const data::ConnectionParams p = v.VerbindungsParameter();
        EXPECT_EQ(p.database, f.host.isEmpty() ? v.DatenbankDatei : f.host + ":" + v.DatenbankDatei);
        // A server gets the workstation's password; the embedded engine needs none.
        EXPECT_EQ(p.password, f.host.isEmpty() ? QString() : QStringLiteral("geheim"));
        EXPECT_EQ(v.DienstParameter().host, f.host);
        EXPECT_EQ(v.DienstParameter().password, "geheim");
        EXPECT_EQ(FDatConn->FDConn->params().database, p.database);
        EXPECT_EQ(KeinServerInParams(), f.host.isEmpty());
    }
}

TEST_F(ConnEinrichten, IniDateiAndernNamensUndAusDerUmgebung)
{
    // Korvantis.ini is missing: another settings file of the program folder is read.
    ASSERT_TRUE(QDir().mkpath(ordner() + "/daten"));
    const QString lokal = ordner() + "/lokal";
    Ini({"DB Ordner Server= " + ordner() + "/daten/", "Daten Lokal=" + lokal, "DB Name=Alt.fdb"}, "Filiale.ini");
    Einrichten();
    EXPECT_TRUE(VerbindungsDaten.IniDatenAusreichend);
    EXPECT_EQ(QFileInfo(FDatConn->Verbindung.IniDatei).fileName(), "Filiale.ini");
    EXPECT_EQ(FDatConn->Verbindung.DatenbankDatei, ordner() + "/daten/Korvantis.fdb");
    EXPECT_EQ(DatenOrdnerLokal, lokal);
    // The first log line after reading made the local folder with its log folder, so no
    // question was needed.
    EXPECT_TRUE(QFileInfo(lokal + "/Log").isDir());
    EXPECT_EQ(VerbindungsDaten.DatenOrdnerLokalGeprueft, lokal);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("|").toStdString();

    // KORVANTIS_INI names a file elsewhere; the files of the program folder are not read.
    TempDir anderswo;
    ASSERT_TRUE(QDir().mkpath(anderswo.path() + "/db"));
    const QString iniPfad = anderswo.filePath("arbeitsplatz.ini");
    SchreibeDatei(iniPfad, ("[db]\ndb ordner server=" + anderswo.path() + "/db\n").toUtf8());
    qputenv("KORVANTIS_INI", iniPfad.toUtf8());
    DatConnGlobaleZuruecksetzen();
    Einrichten();
    EXPECT_EQ(FDatConn->Verbindung.IniDatei, iniPfad);
    EXPECT_EQ(VerbindungsDaten.DBOrdnerServer, anderswo.path() + "/db");
    EXPECT_EQ(DatenOrdnerLokal, ordner());
}

TEST_F(ConnEinrichten, DatenbankOrdnerWirdAufWunschAngelegt)
{
    const QString neu = ordner() + "/neu/daten";
    Ini({"DB Ordner Server=" + neu});
    dialoge->answer(ui::DialogButton::Yes);
    Einrichten();
    EXPECT_TRUE(VerbindungsDaten.IniDatenAusreichend);
    EXPECT_TRUE(QFileInfo(neu).isDir());
    EXPECT_EQ(VerbindungsDaten.DBOrdnerServer, neu);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Confirmation);
}

// Folders that cannot be made: the database is then looked for in the program folder, and a
// local data folder that cannot be made is not fatal. A settings file in the old code page and
// with stray lines is read all the same.
TEST_F(ConnEinrichten, OrdnerDieNichtAngelegtWerdenKoennen)
{
    const QString dbOrdner = "/proc/korvantis-test/db";
    const QString lokal = "/proc/korvantis-test/lokal";
    SchreibeDatei(dir.filePath("Korvantis.ini"),
                  QByteArray("M\xfcll ohne Gleichheitszeichen\r\n[DB]\r\nDB Ordner Server=") + dbOrdner.toLatin1()
                      + "\r\nDaten Lokal=" + lokal.toLatin1() + "\r\n=leer\r\nServer Name=\r\nKommentar=Gr\xfc\xdf" "e\r\n");
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::Yes);
    Einrichten();
    const QStringList m = Meldungen();
    ASSERT_EQ(m.size(), 4) << m.join("|").toStdString();
    EXPECT_TRUE(m[0].startsWith("Der Ordner  " + dbOrdner + "  (Ordner in dem sich die Datenbank befindet)"));
    EXPECT_TRUE(m[1].startsWith("Der Ordner  " + dbOrdner + "  konnte nicht erstellt werden."));
    EXPECT_TRUE(m[2].startsWith("Der Ordner  " + lokal + "  (Lokaler Datenordner)"));
    EXPECT_TRUE(m[3].startsWith("Der Ordner  " + lokal + "  konnte nicht erstellt werden."));
    EXPECT_TRUE(VerbindungsDaten.IniDatenAusreichend);
    EXPECT_EQ(VerbindungsDaten.DBOrdnerServer, ordner());
    EXPECT_EQ(FDatConn->Verbindung.DatenbankDatei, ordner() + "/Korvantis.fdb");
    EXPECT_EQ(DatenOrdnerLokal, lokal);
    EXPECT_EQ(VerbindungsDaten.DatenOrdnerLokalGeprueft, QDir::homePath() + "/korvantis");
    QString wert;
    EXPECT_TRUE(IniWertLesen(FDatConn->Verbindung.IniDatei, "DB", "Kommentar", wert));
    EXPECT_EQ(wert, QString::fromUtf8("Grüße"));
}

TEST_F(ConnEinrichten, NurDasHauptprogrammRichtetEin)
{
    struct Fall {
        QString datei;
        bool richtetEin;
    };
    const std::vector<Fall> faelle = {
        {"Korvantis", true},
        {"KORVANTIS", true},
        {"korvantis", true},
        {"Korvantis_Test", false},
        {"KorvantisVersionsManager", false},
        {"database_tests", false},
    };
    Ini({"Server Name=127.0.0.2"});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        DatConnGlobaleZuruecksetzen();
        DatConnStart s = Start();
        s.ProgrammPfad = dir.filePath(f.datei);
        Einrichten(s);
        EXPECT_EQ(FDatConn->Verbindung.Vollstaendig, f.richtetEin);
        EXPECT_EQ(VerbindungsDaten.DBServerName.isEmpty(), !f.richtetEin);
        EXPECT_EQ(FDatConn->Verbindung.IniDatei.isEmpty(), !f.richtetEin);
    }
}

TEST_F(ConnEinrichten, ClientBibliothekFehltOderIstZuAlt)
{
    const QString system = SystemClientBibliothekFinden();
    ASSERT_FALSE(system.isEmpty()) << "libfbclient.so.2 ist nicht installiert";
    const QString fehlt = "Die Datei  libfbclient.so.2  wurde im Ordner  " + ordner()
        + "/  nicht gefunden. Bitte kopieren Sie sie dort hin und starten  Korvantis  dann neu.    " + Ende;
    const auto zuAlt = [&](const QString& version) {
        return "Die Datei libfbclient.so.2 wurde im Ordner " + ordner()
            + "/ gefunden. Sie wird in einer Version ab 3 benötigt, hat jedoch die Version " + version + "." + Ende;
    };
    enum class Daneben { Keine, Verweis, Datei };
    struct Fall {
        const char* name;
        Daneben daneben;
        QByteArray inhalt;        // for Daneben::Datei
        bool systemHatEine;
        QString meldung;          // empty: passes
    };
    const std::vector<Fall> faelle = {
        {"keine, auch im System nicht", Daneben::Keine, {}, false, fehlt},
        {"keine daneben, die des Systems", Daneben::Keine, {}, true, {}},
        {"die des Systems daneben", Daneben::Verweis, {}, false, {}},
        {"Version 2.5", Daneben::Datei, "\x7f" "ELF...LI-V2.5.9.27139 Firebird 2.5...", true, zuAlt("2.5.9.27139")},
        {"ohne Versionsangabe", Daneben::Datei, QByteArray("\x7f" "ELF kein Text", 13), true, zuAlt(KeineVersionsangabe)},
        {"Version 4.0", Daneben::Datei, "ELF LI-V4.0.2.2816 Firebird 4.0 ende", true, {}},
        {"Version 3.0.x", Daneben::Datei, "LI-V6.3.11.33637 Firebird 3.0 LI-V3.0.7.33374 Firebird 3.0", true, {}},
    };
    const QString daneben = dir.filePath("libfbclient.so.2");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DatConnGlobaleZuruecksetzen();
        dialoge->clear();
        QFile::remove(daneben);
        if (f.daneben == Daneben::Verweis)
            ASSERT_TRUE(QFile::link(system, daneben));
        else if (f.daneben == Daneben::Datei)
            SchreibeDatei(daneben, f.inhalt);
        DatConnStart s = Start();
        s.SystemClientBibliothek = f.systemHatEine ? system : QString();
        Einrichten(s);
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(VerbindungsDaten.IniDatenAusreichend);
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("|").toStdString();
            EXPECT_EQ(FDatConn->VendorLib, f.daneben == Daneben::Keine ? system : daneben);
            EXPECT_TRUE(FDatConn->Verbindung.Vollstaendig);
        } else {
            EXPECT_FALSE(VerbindungsDaten.IniDatenAusreichend);
            EXPECT_EQ(Meldungen(), QStringList {f.meldung});
            EXPECT_FALSE(FDatConn->Verbindung.Vollstaendig);
        }
    }
}

TEST(ConnVersion, ClientVersionUndHauptnummer)
{
    const QString system = SystemClientBibliothekFinden();
    ASSERT_FALSE(system.isEmpty());
    const QString v = ClientBibliothekVersion(system);
    EXPECT_GE(VersionHauptnummer(v), 3) << v.toStdString();
    EXPECT_EQ(VersionsTeile(v)[0], quint32(VersionHauptnummer(v)));
    EXPECT_EQ(ClientBibliothekVersion("/gibt/es/nicht"), KeineVersionsangabe);

    struct Fall {
        QString text;
        int haupt;
    };
    const std::vector<Fall> faelle = {
        {"3.0.11.33637", 3}, {" 4.0.2.2816", 4}, {"10.1", 10}, {"2.5.9.27139", 2},
        {KeineVersionsangabe, 0}, {"", 0}, {"V3.0", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VersionHauptnummer(f.text), f.haupt) << f.text.toStdString();
}

TEST(ConnVersion, ClientVersionAusDenBytesDerBibliothek)
{
    // The build stands somewhere among binary bytes; copies of the pattern whose release does not
    // agree are buffers, not the build.
    const QByteArray Binaer = QByteArray("\x7f" "ELF") + QByteArray(3000, '\0');
    const struct {
        QByteArray inhalt;
        const char* version;
    } Faelle[] = {
        {"LI-V3.0.11.33637 Firebird 3.0", "3.0.11.33637"}, // at the very start of the file
        {Binaer + "LI-V3.0.11.33637 Firebird 3.0" + Binaer, "3.0.11.33637"},
        {Binaer + "WI-V9.9.9.9 Firebird 3.0" + Binaer + "LI-V4.0.2.2816 Firebird 4.0", "4.0.2.2816"},
        {Binaer + " Firebird  Firebird LI-V5.0.1.1469 Firebird 5.0", "5.0.1.1469"},
        {Binaer + "LI-V3.0.11.33637 Firebird", nullptr},       // the release cut off at the end
        {Binaer + "li-V3.0.11.33637 Firebird 3.0", nullptr},   // not the build's form
        {Binaer, nullptr},
    };
    TempDir Ordner;
    for (const auto& f : Faelle) {
        const QString Pfad = Ordner.filePath(QStringLiteral("libfbclient.so"));
        QFile Datei(Pfad);
        ASSERT_TRUE(Datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Datei.write(f.inhalt);
        Datei.close();
        EXPECT_EQ(ClientBibliothekVersion(Pfad), f.version ? QString::fromLatin1(f.version) : KeineVersionsangabe)
            << f.inhalt.right(60).toStdString();
    }
}

TEST_F(ConnEinrichten, IniDateiSuchenUndWertLesen)
{
    Einrichten(); // the program folder of the set-up is the test folder
    QString pfad;
    EXPECT_FALSE(IniDateiSuchen(ordner(), "Korvantis.ini", pfad, true));
    EXPECT_EQ(pfad, ordner() + "/Korvantis.ini");

    Ini({"Server Name=  srv1  ", "Daten Lokal=   "}, "zweite.ini");
    EXPECT_FALSE(IniDateiSuchen(ordner() + "/", "Korvantis.ini", pfad, false));
    EXPECT_TRUE(IniDateiSuchen(" " + ordner() + "/ ", "Korvantis.ini", pfad, true));
    EXPECT_EQ(pfad, ordner() + "/zweite.ini");
    // A missing or blank folder means the program folder.
    EXPECT_TRUE(IniDateiSuchen(ordner() + "/nirgends", "zweite.ini", pfad, false));
    EXPECT_EQ(pfad, ordner() + "/zweite.ini");
    EXPECT_TRUE(IniDateiSuchen("", "zweite.ini", pfad, false));

    QString wert = "alt";
    EXPECT_TRUE(IniWertLesen(pfad, "db", "server name", wert));
    EXPECT_EQ(wert.trimmed(), "srv1");
    EXPECT_FALSE(IniWertLesen(pfad, "DB", "Daten Lokal", wert));
    EXPECT_FALSE(IniWertLesen(pfad, "DB", "fehlt", wert));
    EXPECT_TRUE(wert.isEmpty());
    EXPECT_FALSE(IniWertLesen(ordner() + "/keine.ini", "DB", "Server Name", wert));
    EXPECT_TRUE(wert.isEmpty());
}

TEST_F(ConnEinrichten, DienstStatusUeberDenServerPort)
{
    struct Fall {
        QString computer;
        QString dienst;
        quint16 port;
        int status;
        bool nurMitServer;
    };
    const std::vector<Fall> faelle = {
        {"", FirebirdDienstName, os::kFirebirdPort, 4, true},
        {DieserComputer(), FirebirdDienstName, os::kFirebirdPort, 4, true},
        {"127.0.0.1", "firebirdserverdefaultinstance", os::kFirebirdPort, 4, true},
        {"", FirebirdDienstName, KeinServerPort, 1, false},
        {"127.0.0.2", FirebirdDienstName, os::kFirebirdPort, 1, false},
        {"rechner.invalid", FirebirdDienstName, os::kFirebirdPort, -1, false},
        {"127.0.0.1", "Spooler", os::kFirebirdPort, -1, false},
    };
    const bool loopback = LoopbackServerLaeuft();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.computer.toStdString() + " " + f.dienst.toStdString());
        if (f.nurMitServer && !loopback)
            continue;
        VerbindungsDaten.FirebirdServerPort = f.port;
        EXPECT_EQ(ServiceStatus(f.computer, f.dienst), f.status);
        EXPECT_EQ(ServiceLaeuft(f.computer, f.dienst), f.status == 4);
    }
    QString name;
    ComputerNameHolen(0, name);
    EXPECT_EQ(name, DieserComputer());
    ComputerNameHolen(2, name);
    EXPECT_EQ(name, DieserComputer().left(2));
}

} // namespace
