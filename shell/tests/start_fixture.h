// A program folder of its own for each start-up test: Korvantis.ini, the database file, scripted
// dialogs, and the globals of the start-up put back afterwards. The database opens through the
// embedded engine (no server is looked for).
#pragma once

#include "core/Benutzerrechte.h"
#include "core/Programm.h"
#include "core/EinstellungsZugriff.h"
#include "core/Datenfelder.h"
#include "core/FirmenDaten.h"
#include "core/Log.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/connection/DBLib.h"
#include "database/connection/DatConn.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/ui/DialogService.h"
#include "shell/BeendenSignale.h"
#include "shell/Rahmen.h"
#include "shell/ShellEinstellungen.h"
#include "shell/Startablauf.h"
#include "database/tests/schema_vorlage.h"
#include "tests/support/DatenbankVorlage.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace korv::test {

// A port on loopback where no server listens: the workstation then opens the file embedded.
inline constexpr quint16 StartOhneServerPort = 3059;

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        DatConnGlobaleZuruecksetzen();
        VerbindungsDaten.FirebirdServerPort = StartOhneServerPort;
        qunsetenv("KORVANTIS_INI");
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
        Programm().FirmenDaten = {};
        LogLevelVorher = Programm().Log.GlobalLogLevel;
        dialoge = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        start.Freigeben();
        SQLDatenbankSetzen(nullptr);
        DatConnGlobaleZuruecksetzen();
        VerbindungsDaten.FirebirdServerPort = os::kFirebirdPort;
        EinstellungsZugriff::InstanzSetzen(nullptr);
        if (BeendenSignal() != 0) {
            // The signal asked every event loop to end; a loop run to its end clears that.
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
            QApplication::exec();
        }
        BeendenSignalVergessen();
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
        // A start reads the user's log level from the database: the next test starts as a new
        // process would, not with what the one before read.
        Programm().Log.GlobalLogLevel = LogLevelVorher;
        dialoge.reset();
    }

    quint16 LogLevelVorher = 0;

    QString ordner() const { return dir.path(); }
    QString datenbank() const { return dir.filePath(QStringLiteral("Korvantis.fdb")); }

    void Ini(const QString& dbOrdner)
    {
        QFile f(dir.filePath(QStringLiteral("Korvantis.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[DB]\nDB Ordner Server=" + dbOrdner + "\nDaten Lokal=" + ordner() + "/lokal\nServer Name=\n").toUtf8());
    }
    // A new, empty database in the program folder, as a new installation brings it.
    void LeereDatenbank()
    {
        data::ConnectionParams p;
        p.database = datenbank();
        data::Connection::createDatabase(p);
    }
    DatConnStart Verbindung() const
    {
        DatConnStart s;
        s.ProgrammPfad = dir.filePath(QStringLiteral("Korvantis"));
        return s;
    }
    QStringList Meldungen() const
    {
        QStringList t;
        for (const auto& q : dialoge->asked())
            t << q.text;
        return t;
    }
    // Shows the frame and lets the first display's checks run.
    void RahmenZeigen()
    {
        start.RahmenZeigen(*qApp);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // Runs statements on the program folder's database through a connection of its own.
    void Ausfuehren(const QStringList& sql)
    {
        data::Connection c;
        data::ConnectionParams p;
        p.database = datenbank();
        c.setParams(p);
        c.open();
        for (const QString& s : sql)
            c.execute(s);
    }
    // Gives the program folder's database the whole schema of this program version.
    void SchemaAnlegen()
    {
        const QString Vorlage = SchemaVorlage();
        ASSERT_FALSE(Vorlage.isEmpty());
        ASSERT_TRUE(VorlageKopieren(Vorlage, datenbank()));
        data::Connection c;
        data::ConnectionParams p;
        p.database = datenbank();
        c.setParams(p);
        c.open();
        SQLDatenbankSetzen(&c);
        FeldRecordsErzeugen();
        ASSERT_TRUE(DBVersionSchreiben(ProgrammVersion()));
        SQLDatenbankSetzen(nullptr);
    }
    static QString GlobaleEinstellung(const QString& key, const QString& wert)
    {
        return QStringLiteral(R"(UPDATE OR INSERT INTO "CONFIGALL" ("CA_Bereich", "CA_Key", "CA_Wert_S") VALUES ('Basis', '%1', '%2') MATCHING ("CA_Bereich", "CA_Key"))")
            .arg(key, QString(wert).replace(u'\'', QStringLiteral("''")));
    }

    TempDir dir;
    TStartablauf start;
    std::unique_ptr<ui::ScriptedDialogs> dialoge;
};

} // namespace korv::test
