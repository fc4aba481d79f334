// Start of the main program as a process, on an already upgraded database through the offscreen
// platform: from process start until the frame and the cockpit are shown, against the same
// program stopped right after connecting.
#include "platform/data/Connection.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

// The built main program: KORVANTIS_PROGRAMM, else the programs' folder beside this benchmark.
QString ProgrammDatei()
{
    const QString env = qEnvironmentVariable("KORVANTIS_PROGRAMM");
    if (!env.isEmpty())
        return env;
    const QDir hier(QCoreApplication::applicationDirPath());
    for (const QString& p : {hier.filePath("Korvantis"), hier.filePath("../bin/Korvantis")})
        if (QFileInfo(p).isExecutable())
            return QFileInfo(p).canonicalFilePath();
    return {};
}

// A program folder with the program, Korvantis.ini and a database brought to the whole schema
// by one full start.
struct Programmordner {
    korv::test::TempDir dir;
    QString programm;
    bool bereit = false;

    Programmordner()
    {
        const QString quelle = ProgrammDatei();
        if (quelle.isEmpty())
            return;
        programm = dir.filePath("Korvantis");
        QFile::copy(quelle, programm);
        QFile::setPermissions(programm, QFile::permissions(programm) | QFile::ExeOwner);
        // With the version manager beside it the program leaves the update check to it, so the
        // measurement never waits for the download server.
        QFile vm(dir.filePath("KorvantisVersionsManager"));
        vm.open(QIODevice::WriteOnly);
        vm.close();
        QFile ini(dir.filePath("Korvantis.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(("[DB]\nDB Ordner Server=" + dir.path() + "\nDaten Lokal=" + dir.path() + "/lokal\nServer Name=\n").toUtf8());
        ini.close();
        korv::data::ConnectionParams p;
        p.database = dir.filePath("Korvantis.fdb");
        korv::data::Connection::createDatabase(p);
        // A server on this computer opens the file in single-workstation use: let it.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        QFile::setPermissions(p.database, QFileDevice::Permissions(0x6666));
        bereit = Starten("cockpit") == 0;
    }

    int Starten(const char* bis) const
    {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KORVANTIS_START_MESSUNG", bis);
        const QString pw = korv::test::TestDatabase::serverPassword();
        if (!pw.isEmpty() && !env.contains("KORVANTIS_FB_PASSWORT"))
            env.insert("KORVANTIS_FB_PASSWORT", pw);
        proc.setProcessEnvironment(env);
        proc.setWorkingDirectory(dir.path());
        proc.start(programm, {});
        if (!proc.waitForFinished(120000))
            return -1;
        return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    }
};

Programmordner& Ordner()
{
    static Programmordner o;
    return o;
}

void Start(benchmark::State& state, const char* bis)
{
    Programmordner& o = Ordner();
    if (!o.bereit) {
        state.SkipWithError("Programm nicht gefunden oder erster Start misslungen (KORVANTIS_PROGRAMM)");
        return;
    }
    for (auto _ : state) {
        if (o.Starten(bis) != 0) {
            state.SkipWithError("Start endete mit Fehler");
            return;
        }
    }
}

void BM_StartBisVerbunden(benchmark::State& state) { Start(state, "verbunden"); }
void BM_StartBisCockpit(benchmark::State& state) { Start(state, "cockpit"); }

} // namespace

BENCHMARK(BM_StartBisVerbunden)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartBisCockpit)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv);
}
