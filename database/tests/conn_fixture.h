// A program folder of its own for each connection test: the set-up runs as the main program
// "Korvantis" in a temporary folder, the dialogs are scripted, and the globals are reset.
#pragma once

#include "core/Benutzer.h"
#include "core/Log.h"
#include "database/connection/DBLib.h"
#include "database/connection/DatConn.h"
#include "platform/data/Connection.h"
#include "platform/os/FirebirdProbe.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QDir>
#include <gtest/gtest.h>

namespace korv::test {

// A port on loopback where no server listens: stands for a computer without a Firebird server.
inline constexpr quint16 KeinServerPort = 3059;

inline bool LoopbackServerLaeuft()
{
    return os::firebirdServerState(QStringLiteral("localhost"), os::kFirebirdPort, 1000) == os::kServerRunning
        && !TestDatabase::serverPassword().isEmpty();
}

class ConnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        DatConnGlobaleZuruecksetzen();
        VerbindungsDaten.FirebirdServerPort = os::kFirebirdPort;
        qunsetenv("KORVANTIS_INI");
        qunsetenv("KORVANTIS_FB_PASSWORT");
        programm = dir.filePath(QStringLiteral("Korvantis"));
        dialoge = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        DBLibFreigeben();
        DatConnFreigeben();
        DatConnGlobaleZuruecksetzen();
        VerbindungsDaten.FirebirdServerPort = os::kFirebirdPort;
        qunsetenv("KORVANTIS_INI");
        qunsetenv("KORVANTIS_FB_PASSWORT");
        dialoge.reset();
    }

    QString ordner() const { return dir.path(); }

    void SchreibeDatei(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
    // Korvantis.ini (or another name) in the program folder, section DB.
    void Ini(const QStringList& zeilen, const QString& name = QStringLiteral("Korvantis.ini"))
    {
        SchreibeDatei(dir.filePath(name), (QStringLiteral("[DB]\n") + zeilen.join(u'\n') + u'\n').toUtf8());
    }

    // The set-up as the main program of the test folder, with the real checking program of the
    // build (the test folder holds none).
    DatConnStart Start() const
    {
        DatConnStart s;
        s.ProgrammPfad = programm;
        s.PruefProgramm = QStringLiteral(KORV_PRUEFPROGRAMM);
        return s;
    }
    void Einrichten() { DatConnErzeugen(Start()); }
    void Einrichten(const DatConnStart& s) { DatConnErzeugen(s); }

    // The texts of every message and question, in order.
    QStringList Meldungen() const
    {
        QStringList t;
        for (const auto& q : dialoge->asked())
            t << q.text;
        return t;
    }

    // A database file in the program folder: through the server (so the server may open it) or
    // through the embedded engine.
    void DatenbankAnlegen(const QString& datei, bool ueberServer)
    {
        data::ConnectionParams p;
        p.database = ueberServer ? QStringLiteral("localhost:") + datei : datei;
        if (ueberServer)
            p.password = TestDatabase::serverPassword();
        data::Connection::createDatabase(p);
    }

    static QString DieserComputer() { return ArbeitsplatzName(0); }

    TempDir dir;
    QString programm;
    std::unique_ptr<ui::ScriptedDialogs> dialoge;
};

} // namespace korv::test
