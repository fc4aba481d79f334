// The built program and its checker in a program folder of the test's own, with the version
// manager beside them (so the program leaves the update check to it), started as processes the way
// a user starts them, on the offscreen platform.
#pragma once

#include "shell/tests/start_fixture.h"

#include "core/Versionen.h"

#include <QProcess>
#include <unistd.h>

namespace korv::test {

class ProgrammTest : public StartTest {
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        programmOrdner = ordner() + QStringLiteral("/programm");
        ASSERT_TRUE(QDir().mkpath(programmOrdner));
        ASSERT_TRUE(Verknuepfen(QStringLiteral(KORV_PROGRAMM), programmOrdner + QStringLiteral("/Korvantis")));
        ASSERT_TRUE(Verknuepfen(QStringLiteral(KORV_PRUEFPROGRAMM), programmOrdner + QStringLiteral("/KorvantisDBPruefung")));
        QFile vm(programmOrdner + QStringLiteral("/KorvantisVersionsManager"));
        ASSERT_TRUE(vm.open(QIODevice::WriteOnly));
    }

    // A hard link where the file system allows it (the program is large), else a copy.
    static bool Verknuepfen(const QString& quelle, const QString& ziel)
    {
        if (::link(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) == 0)
            return true;
        return QFile::copy(quelle, ziel);
    }

    // The program's process for a start on the database folder `datenbankOrdner` (its
    // Korvantis.ini is written there) until `bis` ("cockpit" or "verbunden"), not yet started;
    // `grenzeMs` > 0 sets the limit of the check and of the start's engine calls.
    std::unique_ptr<QProcess> Programm(const QString& datenbankOrdner, int grenzeMs = 0, const QString& bis = QStringLiteral("cockpit"))
    {
        QFile ini(datenbankOrdner + QStringLiteral("/Korvantis.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "Korvantis.ini nicht geschrieben: " << datenbankOrdner.toStdString();
        ini.write(("[DB]\nDB Ordner Server=" + datenbankOrdner + "\nDaten Lokal=" + datenbankOrdner
                   + "/lokal\nServer Name=\n").toUtf8());
        ini.close();
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KORVANTIS_INI"), datenbankOrdner + QStringLiteral("/Korvantis.ini"));
        env.insert(QString::fromLatin1(StartMessungVariable), bis);
        if (grenzeMs > 0)
            env.insert(QString::fromLatin1(PruefZeitVariable), QString::number(grenzeMs));
        p->setProcessEnvironment(env);
        p->setProgram(programmOrdner + QStringLiteral("/Korvantis"));
        p->setWorkingDirectory(datenbankOrdner);
        return p;
    }

    // What a started program did: whether it ended within its limit (killed otherwise), its exit
    // and the lines it wrote.
    struct ProzessLauf {
        bool beendet = false;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
        QStringList ausgabe;
        QString fehlerkanal;
    };

    // Starts `p` and waits up to `grenzeMs` for its end; a program that does not end is killed, so
    // that a hang fails the test instead of stopping it.
    static ProzessLauf Laufen(QProcess& p, int grenzeMs)
    {
        ProzessLauf l;
        p.start();
        if (!p.waitForStarted(10000))
            return l;
        l.beendet = p.waitForFinished(grenzeMs);
        if (!l.beendet) {
            p.kill();
            p.waitForFinished(10000);
        }
        l.status = p.exitStatus();
        l.code = p.exitCode();
        l.ausgabe = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        l.fehlerkanal = QString::fromUtf8(p.readAllStandardError());
        return l;
    }

    // The database of the test folder brought to the whole schema of the program, its version
    // the program's own (not the test's), so that a start finds nothing to upgrade.
    void SchemaDesProgramms()
    {
        SchemaAnlegen();
        Ausfuehren({GlobaleEinstellung(QStringLiteral("DB-Version"), DateiVersion(QStringLiteral(KORV_PROGRAMM)))});
    }

    // The program's log of a start on the database folder `datenbankOrdner` (its local data folder
    // "lokal" as Programm writes it), all files of it.
    static QString LogLesen(const QString& datenbankOrdner)
    {
        QDir log(datenbankOrdner + QStringLiteral("/lokal/Log"));
        QString text;
        for (const QString& datei : log.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile f(log.filePath(datei));
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

    QString programmOrdner;
};

} // namespace korv::test
