// The setup's two long runs against their raw equivalents in the same run: installing a package
// of 2,000 files (200 MB) against a loop that copies the same files with read and write, and the
// search for earlier installations over trees of 10,000 and 100,000 entries (the larger may take
// at most 12 times as long). Wall clock.
#include "setup/engine/Dateisuche.h"
#include "setup/engine/Installation.h"
#include "setup/engine/SetupPaket.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Counts the plugin files alone. The nine small files written beside them make it 2,009 files to
// copy.
constexpr int PaketDateien = 2000;
constexpr qint64 DateiGroesse = 100 * 1000; // 2,000 x 100 kB = 200 MB

void Schreiben(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile f(Pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(Inhalt);
}

// The package: the engine's files in "plugins", the install list's files beside them.
const korv::test::TempDir& Paket()
{
    // Built at the first call and kept for the rest of the process, so the installer and the raw
    // loop read the same package. The static pointer does not own the folder; keepUntilEnd takes
    // it over.
    static korv::test::TempDir* dir = [] {
        auto d = std::make_unique<korv::test::TempDir>();
        const QString paket = korv::setup::PaketOrdner(d->path());
        QDir().mkpath(paket + QStringLiteral("/plugins"));
        QByteArray inhalt(DateiGroesse, '\0');
        // 251 is prime, so the bytes run 0, 131, 11, 142 and so on and repeat only after 251
        // places. All plugin files share this content.
        for (qsizetype i = 0; i < inhalt.size(); ++i)
            inhalt[i] = char(i * 131 % 251);
        // The number is padded to four digits (modul0007.so), so order by name is also order by
        // number.
        for (int i = 0; i < PaketDateien; ++i)
            Schreiben(paket + QStringLiteral("/plugins/modul%1.so").arg(i, 4, 10, QLatin1Char('0')), inhalt);
        for (const QString& n : {QStringLiteral("KorvHelp.chm"), QStringLiteral("Korvantis"), QStringLiteral("KorvantisDBPruefung"),
                                 QStringLiteral("KorvantisVersionsManager"), QStringLiteral("Korvantis.fdb"),
                                 QStringLiteral("Korvantis.ini"), QStringLiteral("libfbclient.so.2"),
                                 QStringLiteral("firebird.msg"), QStringLiteral("libib_util.so")})
            Schreiben(paket + u'/' + n, "klein");
        return &korv::test::keepUntilEnd(std::move(d));
    }();
    return *dir;
}

// Gives paths relative to the package folder, so the raw loop can put the same entry behind both
// source and target. QDir::Files keeps the folder "plugins" itself out of the second listing.
QStringList PaketListe()
{
    const QString paket = korv::setup::PaketOrdner(Paket().path());
    QStringList l;
    for (const QString& n : QDir(paket + QStringLiteral("/plugins")).entryList(QDir::Files, QDir::Name))
        l << QStringLiteral("plugins/") + n;
    for (const QString& n : QDir(paket).entryList(QDir::Files, QDir::Name))
        l << n;
    return l;
}

// Stands in for the user: a question is answered with Nein at once, whatever answers it offers, so
// no measured run waits for input.
class Still : public korv::setup::TSetupRueckmeldung {
public:
    void Meldung(const QString& Text) override { std::fprintf(stderr, "Meldung: %s\n", qPrintable(Text)); }
    korv::setup::TAntwort Frage(const QString&, const QList<korv::setup::TAntwort>&, korv::setup::TAntwort) override
    {
        return korv::setup::TAntwort::Nein;
    }
};

void BM_Installieren(benchmark::State& state)
{
    // Fetched before the loop, so that writing 200 MB of package is not part of the measured time.
    const korv::test::TempDir& paket = Paket();
    korv::test::TempDir ziel;
    // The log's path lies beside the target folder, not in it, because the target is deleted
    // before each run while the log stays in use.
    korv::setup::TSetupLog log(ziel.path() + QStringLiteral("/log"));
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, the second and third run would meet the files of the run before and
        // measure an installation over an existing one.
        QDir(ziel.filePath(QStringLiteral("Korvantis"))).removeRecursively();
        state.ResumeTiming();
        korv::setup::TInstallationsAuftrag a;
        a.PaketOrdner = korv::setup::PaketOrdner(paket.path());
        a.Zielordner = ziel.filePath(QStringLiteral("Korvantis"));
        a.DesktopIcon = false;
        a.StartmenueEintrag = false;
        Still r;
        korv::setup::TInstallation inst(a, r, log);
        if (!inst.InstallationDurchfuehren().Installiert)
            state.SkipWithError("nicht installiert");
    }
    // 200,000,000 bytes a run. The raw loop uses the same formula, so the 45 bytes of the small
    // files are missing on both sides alike.
    state.SetBytesProcessed(state.iterations() * PaketDateien * DateiGroesse);
}
BENCHMARK(BM_Installieren)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same files copied by a plain loop: open, read, write, close.
void BM_KopierschleifeRoh(benchmark::State& state)
{
    const QString paket = korv::setup::PaketOrdner(Paket().path());
    const QStringList liste = PaketListe();
    korv::test::TempDir ziel;
    // 1 MiB holds a whole 100,000-byte file, so the buffer never splits one; it is allocated once,
    // outside the timing.
    std::vector<char> puffer(1 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        const QString z = ziel.filePath(QStringLiteral("Korvantis"));
        QDir(z).removeRecursively();
        state.ResumeTiming();
        // Must come before the copying: O_CREAT creates a file but not the folders above it.
        QDir().mkpath(z + QStringLiteral("/plugins"));
        for (const QString& n : liste) {
            const int von = ::open(QFile::encodeName(paket + u'/' + n).constData(), O_RDONLY);
            const int nach = ::open(QFile::encodeName(z + u'/' + n).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // A read of 0 bytes marks the end of the file. A write that takes fewer bytes than
            // were read counts as an error and is not continued.
            for (ssize_t k; (k = ::read(von, puffer.data(), puffer.size())) > 0;)
                if (::write(nach, puffer.data(), size_t(k)) != k)
                    state.SkipWithError("Schreibfehler");
            ::close(von);
            ::close(nach);
        }
    }
    state.SetBytesProcessed(state.iterations() * PaketDateien * DateiGroesse);
}
BENCHMARK(BM_KopierschleifeRoh)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// A tree of n entries: folders of 100 entries each (99 files and the folder), 50 folders to a
// parent, one earlier installation in the last folder.
const korv::test::TempDir& Baum(int Eintraege)
{
    static std::map<int, korv::test::TempDir*> baeume;
    // A new size yields a null pointer here, and the reference lets the finished tree be entered
    // in the map, so each size is built once.
    auto& b = baeume[Eintraege];
    if (!b) {
        auto d = std::make_unique<korv::test::TempDir>();
        // 10,000 entries give 100 folders in g0 and g1, 100,000 give 1,000 in g0 to g19. The g
        // folders come on top of the count.
        const int ordner = Eintraege / 100;
        for (int i = 0; i < ordner; ++i) {
            const QString o = d->path() + QStringLiteral("/g%1/o%2").arg(i / 50).arg(i);
            QDir().mkpath(o);
            for (int k = 0; k < 99; ++k) {
                // The sought name takes the place of d0 in the last folder, so the count stays at
                // 99 files and the tree holds exactly one match.
                const QString name = (i == ordner - 1 && k == 0) ? QStringLiteral("Korvantis") : QStringLiteral("d%1").arg(k);
                const int fd = ::open(QFile::encodeName(o + u'/' + name).constData(), O_WRONLY | O_CREAT, 0644);
                ::close(fd);
            }
        }
        b = &korv::test::keepUntilEnd(std::move(d));
    }
    return *b;
}

void BM_Dateisuche(benchmark::State& state)
{
    const korv::test::TempDir& baum = Baum(int(state.range(0)));
    // Stays false throughout, so the search is not cut short.
    bool abbruch = false;
    for (auto _ : state) {
        korv::setup::TDateiSuche suche;
        // As the folder page does: events and the abort flag at every folder.
        suche.JeOrdner = [&](const QString&) {
            QCoreApplication::processEvents();
            return !abbruch;
        };
        QStringList treffer;
        suche.DateiSuche({baum.path()}, QStringLiteral("Korvantis"), treffer, true, true);
        // Baum plants one match, so a second hit is as wrong as none.
        if (treffer.size() != 1)
            state.SkipWithError("Treffer fehlt");
    }
}
BENCHMARK(BM_Dateisuche)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the benchmarks run, since the search benchmark processes events at every
    // folder.
    QCoreApplication app(argc, argv);
    // Both sides of each comparison run in turns, several times, and their medians count: on a
    // busy machine a single run of each says little.
    std::vector<char*> argumente(argv, argv + argc);
    // The argument list holds bare pointers into these strings, so they must outlive
    // runBenchmarks.
    std::string wiederholungen = "--benchmark_repetitions=5";
    std::string abwechselnd = "--benchmark_enable_random_interleaving=true";
    bool eigene = false;
    // Tests for the prefix. A repetition count given by the caller also keeps the interleaving
    // flag from being added.
    for (int i = 1; i < argc; ++i)
        eigene = eigene || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!eigene) {
        argumente.push_back(wiederholungen.data());
        argumente.push_back(abwechselnd.data());
    }
    int anzahl = int(argumente.size());
    return korv::test::runBenchmarks(anzahl, argumente.data(), {{"BM_Installieren", "BM_KopierschleifeRoh"}}, [] {
        const double installieren = korv::test::wallSeconds("BM_Installieren");
        const double roh = korv::test::wallSeconds("BM_KopierschleifeRoh");
        // Rate is the inverse of time: 2.0 s against 1.8 s raw prints 0.90. The verdict compares
        // the times instead, which is the same condition. Unmeasured benchmarks print nothing.
        if (installieren > 0 && roh > 0)
            std::printf("\nRate der Installation / Rate der Rohschleife = %.2f (Ziel: mindestens %.2f): %s\n",
                        roh / installieren, 1 / korv::test::kRatioGoal,
                        installieren / roh <= korv::test::kRatioGoal ? "erfüllt" : "NICHT erfüllt");
        const double klein = korv::test::wallSeconds("BM_Dateisuche", "10000");
        const double gross = korv::test::wallSeconds("BM_Dateisuche", "100000");
        // Ten times the entries would give about 10 with linear growth; 0.05 s and 0.55 s print
        // 11.00.
        if (klein > 0 && gross > 0)
            std::printf("Suche 100.000 / 10.000 Einträge = %.2f (Ziel: höchstens 12)\n", gross / klein);
    });
}
