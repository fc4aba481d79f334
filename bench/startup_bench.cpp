// Start of the main program as a process, on an already upgraded database through the offscreen
// platform, single workstation (embedded engine, whatever server listens on this computer): from
// process start until the frame and the cockpit are shown, against the same program stopped
// right after connecting, and that against attaching the same database file through the client
// library alone.
#include "bench/RawFirebird.h"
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
        bereit = Starten("cockpit") == 0 && EinPlatz();
    }

    // The empty server name must have meant the embedded engine: the log says which route the
    // program took.
    bool EinPlatz() const
    {
        QDir log(dir.filePath("lokal/Log"));
        bool gefunden = false;
        for (const QString& name : log.entryList({"*.txt"}, QDir::Files)) {
            QFile f(log.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = f.readAll();
            if (text.contains("Client/Server-System"))
                return false;
            gefunden = gefunden || text.contains("Ein-Platz-System");
        }
        return gefunden;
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
        if (!proc.waitForFinished(120000))
            return -1;
        return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    }
};

Programmordner& Ordner()
{
    static Programmordner* o = &korv::test::keepUntilEnd(std::make_unique<Programmordner>());
    return *o;
}

void Start(benchmark::State& state, const char* bis)
{
    Programmordner& o = Ordner();
    if (!o.bereit) {
        state.SkipWithError("Programm nicht gefunden, erster Start misslungen oder nicht als Ein-Platz-System "
                            "gestartet (KORVANTIS_PROGRAMM)");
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

// The same database file attached and detached in this process through the client library
// alone, embedded. Runs after the program starts: the embedded engine holds a file for its
// process only while attached.
void BM_VerbindenRoh(benchmark::State& state)
{
    Programmordner& o = Ordner();
    if (!o.bereit) {
        state.SkipWithError("kein Programmordner");
        return;
    }
    const std::string datei = o.dir.filePath("Korvantis.fdb").toStdString();
    korv::data::Status st;
    Firebird::IMaster* master = korv::data::FbClient::instance().master();
    for (auto _ : state) {
        Firebird::IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        korv::data::FbRef<Firebird::IAttachment> att(korv::data::FbClient::instance().provider()->attachDatabase(
            &st, datei.c_str(), dpb->getBufferLength(&st), dpb->getBuffer(&st)));
        dpb->dispose();
        att->detach(&st);
        att.take();
    }
}

} // namespace

BENCHMARK(BM_StartBisVerbunden)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartBisCockpit)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_VerbindenRoh)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv,
                                     {{"BM_StartBisCockpit", "BM_StartBisVerbunden"}, {"BM_StartBisVerbunden", "BM_VerbindenRoh"}});
}
