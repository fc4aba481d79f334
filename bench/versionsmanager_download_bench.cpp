// The version manager's download with the sum check against a raw libcurl transfer of the same
// file from the same https server on loopback into a file, for 10 MB and 100 MB: the checked
// download (SHA-256 while the bytes arrive, written beside the target and synced to the disk
// before it takes the target's name, the window's progress) against curl_easy_perform writing
// straight to a FILE that is synced to the disk as well. Besides the wall clock each run reports
// its peak memory above what the process held before ("SpitzeMB"), which must not grow with the
// file. Wall clock.
#include "core/tests/DownloadTestServer.h"
#include "tests/support/BenchmarkMain.h"
#include "versionmanager/F_Manager.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <unistd.h>
#include <fstream>
#include <string>

namespace {

using korv::test::DownloadTestServer;

// The resident memory of the process in kB: now, or its peak since the last reset.
long SpeicherKb(const char* Feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(Feld, 0) == 0)
            return std::stol(zeile.substr(std::string(Feld).size()));
    return 0;
}

// Lets the peak start again from the present (Linux 4.0 and later).
void SpitzeZuruecksetzen()
{
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (f) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

struct Umgebung {
    DownloadTestServer server;
    korv::test::TempDir ziel;
    std::unique_ptr<korv::TF_Manager> fenster;

    Umgebung()
    {
        if (!server.Starten())
            return;
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        QByteArray text = "5.1.1.0\n";
        for (int mb : {10, 100}) {
            const QString name = QStringLiteral("Datei%1").arg(mb);
            QFile f(server.Pfad(name));
            f.open(QIODevice::WriteOnly);
            QCryptographicHash summe(QCryptographicHash::Sha256);
            for (int i = 0; i < mb; ++i) {
                QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
                f.write(block);
                summe.addData(block);
            }
            text += summe.result().toHex() + "  " + name.toUtf8() + "\n";
        }
        server.VersionSigniert(text);
        korv::TManagerOrt ort;
        ort.ProgrammOrdner = ziel.path();
        ort.Server = server.Basis();
        ort.Vertrauen = {server.Zertifikat, server.Schluessel.publicKey};
        // Not shown: its run would start; the downloads still step its progress bar.
        fenster = std::make_unique<korv::TF_Manager>(ort);
    }
};

Umgebung& Gemeinsam()
{
    static Umgebung& u = korv::test::keepUntilEnd(std::make_unique<Umgebung>());
    return u;
}

void VersionsManagerLaden(benchmark::State& state)
{
    Umgebung& u = Gemeinsam();
    const QString name = QStringLiteral("Datei%1").arg(state.range(0));
    const QString ziel = u.ziel.filePath(name);
    QString grund;
    // The version file is loaded once per run, before the first file.
    if (!u.fenster || !u.fenster->Lauf().DateiHerunterladen(name, ziel, 0, false, grund)) {
        state.SkipWithError(grund.toStdString().c_str());
        return;
    }
    const long vorher = SpeicherKb("VmRSS:");
    SpitzeZuruecksetzen();
    for (auto _ : state) {
        if (!u.fenster->Lauf().DateiHerunterladen(name, ziel, state.range(0) << 20, false, grund)) {
            state.SkipWithError(grund.toStdString().c_str());
            break;
        }
    }
    state.counters["SpitzeMB"] = double(SpeicherKb("VmHWM:") - vorher) / 1024.0;
    state.SetBytesProcessed(int64_t(state.iterations()) * (state.range(0) << 20));
}
BENCHMARK(VersionsManagerLaden)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

size_t InDatei(char* daten, size_t groesse, size_t anzahl, void* datei)
{
    return std::fwrite(daten, groesse, anzahl, static_cast<std::FILE*>(datei)) * groesse;
}

// The same file through libcurl straight into a file, verifying the server as the client does.
void RohCurlLaden(benchmark::State& state)
{
    Umgebung& u = Gemeinsam();
    if (!u.fenster) {
        state.SkipWithError("kein Server");
        return;
    }
    const QByteArray url = u.server.URL(QStringLiteral("Datei%1").arg(state.range(0))).toUtf8();
    const QByteArray ca = QFile::encodeName(u.server.Zertifikat);
    const QByteArray ziel = QFile::encodeName(u.ziel.filePath(QStringLiteral("roh")));
    const long vorher = SpeicherKb("VmRSS:");
    SpitzeZuruecksetzen();
    for (auto _ : state) {
        std::FILE* f = std::fopen(ziel.constData(), "wb");
        CURL* c = curl_easy_init();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, InDatei);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, f);
        const CURLcode rc = curl_easy_perform(c);
        curl_easy_cleanup(c);
        std::fflush(f);
        ::fsync(fileno(f));
        std::fclose(f);
        if (rc != CURLE_OK) {
            state.SkipWithError(curl_easy_strerror(rc));
            break;
        }
    }
    state.counters["SpitzeMB"] = double(SpeicherKb("VmHWM:") - vorher) / 1024.0;
    state.SetBytesProcessed(int64_t(state.iterations()) * (state.range(0) << 20));
}
BENCHMARK(RohCurlLaden)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return korv::test::runBenchmarks(argc, argv, {{"VersionsManagerLaden", "RohCurlLaden"}});
}
