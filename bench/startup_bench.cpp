// Start of the main program as a process, single workstation (embedded engine), on a database
// with the whole schema and a shop's settings, with the checking program beside it as installed:
// from process start until the frame and the cockpit are shown, and until connected; against a
// process of its own that opens the same file through the client library alone, reads what the
// start reads and closes it (startup_roh), and against the same with the least window of Qt shown
// (startup_roh_fenster: the floor of any start that shows a window). Wall clock, each a new process. The measured starts
// follow a clean close of the unchanged file, so the stamp of that close holds and the separate
// check does not run (the folder's set-up ran it); the counter ohne_pruefung says for which share.
//
//   build/bench/startup_bench --benchmark_repetitions=5
#include "platform/data/Connection.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/GefuellteEinstellungen.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

// A built program: the environment variable, else beside this benchmark, else the programs' folder.
QString ProgrammDatei(const char* variable, const QString& name)
{
    const QString env = qEnvironmentVariable(variable);
    if (!env.isEmpty())
        return env;
    const QDir hier(QCoreApplication::applicationDirPath());
    for (const QString& p : {hier.filePath(name), hier.filePath("../bin/" + name)})
        if (QFileInfo(p).isExecutable())
            return QFileInfo(p).canonicalFilePath();
    return {};
}

bool Kopieren(const QString& quelle, const QString& ziel)
{
    if (quelle.isEmpty() || !QFile::copy(quelle, ziel))
        return false;
    return QFile::setPermissions(ziel, QFile::permissions(ziel) | QFile::ExeOwner);
}

// A program folder with the program, its checker, Korvantis.ini and a database brought to the
// whole schema by one full start, then given the settings of a shop.
struct Programmordner {
    korv::test::TempDir dir;
    QString programm;
    QString roh;
    QString rohFenster;
    bool bereit = false;

    Programmordner()
    {
        programm = dir.filePath("Korvantis");
        roh = ProgrammDatei("KORVANTIS_STARTUP_ROH", "startup_roh");
        rohFenster = ProgrammDatei("KORVANTIS_STARTUP_ROH_FENSTER", "startup_roh_fenster");
        if (!Kopieren(ProgrammDatei("KORVANTIS_PROGRAMM", "Korvantis"), programm)
            || !Kopieren(ProgrammDatei("KORVANTIS_PRUEFPROGRAMM", "KorvantisDBPruefung"), dir.filePath("KorvantisDBPruefung"))
            || roh.isEmpty() || rohFenster.isEmpty())
            return;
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
        p.database = datenbank();
        korv::data::Connection::createDatabase(p);
        if (Starten("cockpit") != 0)
            return;
        {
            korv::data::Connection c;
            c.setParams(p);
            c.open();
            for (const QString& sql : korv::test::GefuellteEinstellungen())
                c.execute(sql);
        }
        bereit = Starten("cockpit") == 0 && EinPlatz() && Geprueft();
    }

    QString datenbank() const { return dir.filePath("Korvantis.fdb"); }

    QByteArray Log() const
    {
        QDir log(dir.filePath("lokal/Log"));
        QByteArray text;
        for (const QString& name : log.entryList({"*.txt"}, QDir::Files)) {
            QFile f(log.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                text += f.readAll();
        }
        return text;
    }
    // The empty server name must have meant the embedded engine.
    bool EinPlatz() const { return Log().contains("Ein-Platz-System") && !Log().contains("Client/Server-System"); }
    // The checker beside the program checked the file, as on an installed workstation.
    bool Geprueft() const { return Log().contains("Datenbank-Datei geprüft: in Ordnung"); }
    // The starts so far that found the stamp of the clean close before them and skipped the check.
    qsizetype OhnePruefung() const { return Log().count("unverändert seit dem letzten Beenden, keine Prüfung"); }

    static int Ausfuehren(QProcess& proc)
    {
        if (!proc.waitForFinished(120000))
            return -1;
        return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    }

    int Starten(const char* bis) const
    {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KORVANTIS_START_MESSUNG", bis);
        proc.setProcessEnvironment(env);
        proc.setWorkingDirectory(dir.path());
        proc.start(programm, {});
        return Ausfuehren(proc);
    }

    int Roh(const QString& programm) const
    {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        proc.setProcessEnvironment(env);
        proc.start(programm, {datenbank()});
        return Ausfuehren(proc);
    }
};

Programmordner& Ordner()
{
    static Programmordner* o = &korv::test::keepUntilEnd(std::make_unique<Programmordner>());
    return *o;
}

template <class Lauf>
void Messen(benchmark::State& state, Lauf lauf)
{
    Programmordner& o = Ordner();
    if (!o.bereit) {
        state.SkipWithError("Programme nicht gefunden, Start misslungen, nicht als Ein-Platz-System gestartet oder "
                            "ungeprüft (KORVANTIS_PROGRAMM, KORVANTIS_PRUEFPROGRAMM, KORVANTIS_STARTUP_ROH)");
        return;
    }
    const qsizetype ohnePruefungVorher = o.OhnePruefung();
    for (auto _ : state) {
        if (lauf(o) != 0) {
            state.SkipWithError("Lauf endete mit Fehler");
            return;
        }
    }
    // The share of this benchmark's starts that went without the check (the program's: 1).
    state.counters["ohne_pruefung"] = double(o.OhnePruefung() - ohnePruefungVorher) / double(state.iterations());
}

void BM_StartBisVerbunden(benchmark::State& state)
{
    Messen(state, [](const Programmordner& o) { return o.Starten("verbunden"); });
}
void BM_StartBisCockpit(benchmark::State& state)
{
    Messen(state, [](const Programmordner& o) { return o.Starten("cockpit"); });
}
void BM_RohVerbindenUndLesen(benchmark::State& state)
{
    Messen(state, [](const Programmordner& o) { return o.Roh(o.roh); });
}
void BM_RohMitFenster(benchmark::State& state)
{
    Messen(state, [](const Programmordner& o) { return o.Roh(o.rohFenster); });
}

} // namespace

BENCHMARK(BM_RohVerbindenUndLesen)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_RohMitFenster)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartBisVerbunden)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartBisCockpit)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv,
                                     {{"BM_StartBisCockpit", "BM_RohVerbindenUndLesen"},
                                      {"BM_StartBisCockpit", "BM_RohMitFenster"},
                                      {"BM_StartBisVerbunden", "BM_RohVerbindenUndLesen"}});
}
