// What the partner files of the cooperation exchange cost: the writer over 1,000 and 10,000
// rental orders (collecting the lines, escaping, Windows-1252 through iconv, the file written
// through a temporary file) against a raw loop writing the same lines as bytes in the same run;
// the reader over folders of 2 and 20 files of 2,000 orders each (the grid's rows with dates,
// holidays and lookups) against a raw loop that splits the same files into their key lines.
// Prints the ratios and the growth from the small to the large size of each side (goal: at most
// 12 times for ten times the data). The peak memory of reading each folder is measured apart, in a
// fresh process of this program per size and side (so that no memory freed by an earlier run hides
// what a reading takes), and printed beside the size of the files: the whole peak, and what of it
// was only held while reading (the peak less what stays with the rows once the freed memory went
// back to the system).
// The process keeps the memory it frees: otherwise the large sizes hand theirs back to the system
// after every run and pay the machine's first touch of each page again (on a virtual machine many
// times the reading itself), while the small sizes reuse theirs; both sides are measured alike.
#include "bench/Speicherspitze.h"
#include "core/Datum.h"
#include "database/business/Koopdatei.h"
#include "tests/support/BenchmarkMain.h"

#include <QDirIterator>
#include <QProcess>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <string_view>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

const QDateTime Moment(QDate(2026, 5, 14), QTime(9, 5, 7));

QTemporaryDir& Ordner()
{
    static QTemporaryDir* o = &test::keepUntilEnd(std::make_unique<QTemporaryDir>());
    return *o;
}

TKoopAuftrag Auftrag(int i)
{
    TKoopAuftrag a;
    a.ID = i;
    a.Bereich = i % 3 ? u"Nord"_s : u"Süd"_s;
    a.StartDatumZahl = 46000 + i % 300;
    a.StartZeit = u"9:30"_s;
    a.ZielDatumZahl = 46002 + i % 300;
    a.StartOrt = u"Hafen %1"_s.arg(i % 200);
    a.ZielOrt = u"Bahnhof %1"_s.arg(i % 150);
    a.KundeName = u"Müller %1"_s.arg(i);
    a.Festnetz = u"030 %1"_s.arg(i);
    a.Mobil = u"0170 %1"_s.arg(i);
    a.Info = u"Bitte vorher anrufen, Tor 3 – Grüße"_s;
    a.Zustand = u"Angefragt"_s;
    a.TourTyp = u"Lieferung"_s;
    a.Objekte = u"2x Tandem, 1x Anhänger"_s;
    a.ObjekteDetails = u"Tandem blau, Tandem rot, Kinderanhänger"_s;
    a.Verfuegbar = u"Tandem|4|2|0,Anhänger|3|1|0,"_s;
    return a;
}

const QList<TKoopAuftrag>& Auftraege(int n)
{
    static std::map<int, QList<TKoopAuftrag>> Vorrat;
    auto& l = Vorrat[n];
    if (l.isEmpty())
        for (int i = 1; i <= n; ++i)
            l << Auftrag(i);
    return l;
}

void BM_Schreiben(benchmark::State& state)
{
    const QList<TKoopAuftrag>& l = Auftraege(int(state.range(0)));
    QTemporaryDir Ziel;
    for (auto _ : state) {
        TKoopSchreiber s;
        s.Sendebereiche = {u"Nord"_s, u"Süd"_s};
        s.Kuerzel = u"VeloHaus"_s;
        for (const TKoopAuftrag& a : l)
            AuftragZeilenHinzufuegen(s, a);
        const TKoopDateiErgebnis e = DateiErstellen_Tourdaten(s, Ziel.path(), 7, 1, Moment, {});
        if (!e.Geschrieben)
            state.SkipWithError(e.Meldung.toStdString().c_str());
    }
}

// The same lines as bytes: no escaping, no code page, no temporary file.
void BM_RohSchreiben(benchmark::State& state)
{
    const QList<TKoopAuftrag>& l = Auftraege(int(state.range(0)));
    QTemporaryDir Ziel;
    for (auto _ : state) {
        QByteArray b = "[Kopf]\r\nP=VeloHaus\r\nZ=20260514_090507\r\nB0=Nord\r\nB1=Sud\r\n[Einsatzstellen]\r\n";
        QStringList Orte;
        for (const TKoopAuftrag& a : l) {
            b += "[Auftrag]\r\nB=0\r\nSD=" + QByteArray::number(a.StartDatumZahl.toInt()) + ",3958333333\r\nSZ="
                + a.StartZeit.toString().toLatin1() + "\r\nV=" + a.Verfuegbar.toLatin1() + "\r\nN="
                + a.KundeName.toString().toLatin1() + "\r\nK=" + a.Festnetz.toString().toLatin1() + "  "
                + a.Mobil.toString().toLatin1() + "\r\nI=" + a.Info.toString().toLatin1() + "\r\nSO="
                + QByteArray::number(a.ID % 200) + "\r\nZD=" + QByteArray::number(a.ZielDatumZahl.toInt())
                + "\r\nZO=" + QByteArray::number(a.ID % 150) + "\r\nOK=" + a.Objekte.toLatin1() + "\r\nOKD="
                + a.ObjekteDetails.toLatin1() + "\r\nTT=" + a.TourTyp.toString().toLatin1() + "\r\nZ="
                + a.Zustand.toString().toLatin1() + "\r\n";
        }
        QFile f(Ziel.filePath(u"roh"_s));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size())
            state.SkipWithError("schreiben");
    }
}

// A folder with n partner files of 2,000 orders each.
QString Partnerordner(int n)
{
    const QString Pfad = Ordner().path() + u"/lesen-%1"_s.arg(n);
    if (QDir(Pfad).exists())
        return Pfad;
    QDir().mkpath(Pfad);
    for (int p = 1; p <= n; ++p) {
        TKoopSchreiber s;
        s.Sendebereiche = {u"Nord"_s, u"Süd"_s};
        s.Kuerzel = u"Partner %1"_s.arg(p);
        for (const TKoopAuftrag& a : Auftraege(2000))
            AuftragZeilenHinzufuegen(s, a);
        QFile f(Pfad + u"/Partner%1_1_20260514_090507"_s.arg(p));
        if (f.open(QIODevice::WriteOnly))
            f.write(KoopDateiBytes(KoopDateiZeilen(s, Moment)));
    }
    return Pfad;
}

void BM_Lesen(benchmark::State& state)
{
    const QString Pfad = Partnerordner(int(state.range(0)));
    // One reading before the clock runs, on both sides: a large folder often gets a single timed
    // run, which would otherwise pay the first touch of all the memory the process takes for it,
    // while the small folder's many runs reuse theirs.
    benchmark::DoNotOptimize(PartnerdateienEinlesen(Pfad, 0).Zeilen.size());
    for (auto _ : state) {
        const TKoopLesung l = PartnerdateienEinlesen(Pfad, 0);
        if (l.Zeilen.size() != state.range(0) * 2001)
            state.SkipWithError("Zeilen fehlen");
        benchmark::DoNotOptimize(l.Zeilen.data());
    }
}

// The files split into lines and the value of each key line kept as bytes, one row per order:
// the lines are found in the file's bytes in place, and only the values kept are copied.
std::size_t RohLesen(const QString& Pfad)
{
    std::vector<std::vector<QByteArray>> Zeilen;
    for (const QString& Name : QDir(Pfad).entryList({u"Partner*"_s}, QDir::Files, QDir::Name)) {
        QFile f(Pfad + u'/' + Name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray b = f.readAll();
        for (qsizetype Anfang = 0; Anfang < b.size();) {
            qsizetype Ende = b.indexOf('\n', Anfang);
            if (Ende < 0)
                Ende = b.size();
            const QByteArrayView z(b.constData() + Anfang, Ende - Anfang);
            Anfang = Ende + 1;
            if (z.startsWith("[Auftrag]"))
                Zeilen.emplace_back();
            else if (!Zeilen.empty()) {
                const qsizetype g = z.indexOf('=');
                if (g > 0)
                    Zeilen.back().push_back(z.sliced(g + 1).toByteArray());
            }
        }
    }
    return Zeilen.size();
}

void BM_RohLesen(benchmark::State& state)
{
    const QString Pfad = Partnerordner(int(state.range(0)));
    benchmark::DoNotOptimize(RohLesen(Pfad));
    for (auto _ : state)
        benchmark::DoNotOptimize(RohLesen(Pfad));
}

BENCHMARK(BM_Schreiben)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RohSchreiben)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Lesen)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RohLesen)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// In the child process: reads the folder once (the reader or the raw loop) and prints the peak's
// growth and what stays, in kB.
int SpeicherMessen(const QString& Art, const QString& Pfad)
{
    const long Vorher = bench::ResidentKb();
    bench::SpitzeZuruecksetzen();
    std::size_t Zeilen = 0;
    if (Art == u"lesen"_s) {
        const TKoopLesung l = PartnerdateienEinlesen(Pfad, 0);
        Zeilen = std::size_t(l.Zeilen.size());
        const long Spitze = bench::SpitzeKb();
        malloc_trim(0);
        std::printf("SPEICHER %ld %ld %zu\n", Spitze - Vorher, bench::ResidentKb() - Vorher, Zeilen);
    } else {
        Zeilen = RohLesen(Pfad);
        const long Spitze = bench::SpitzeKb();
        std::printf("SPEICHER %ld %ld %zu\n", Spitze - Vorher, Spitze - Vorher, Zeilen);
    }
    return 0;
}

struct TSpeicher {
    long Spitze = 0, Bleibt = 0;
};

TSpeicher SpeicherImKind(const char* Programm, const QString& Art, const QString& Pfad)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(Programm), {u"--speicher"_s, Art, Pfad});
    p.waitForFinished(600000);
    for (const QByteArray& z : p.readAllStandardOutput().split('\n'))
        if (z.startsWith("SPEICHER ")) {
            const QList<QByteArray> t = z.split(' ');
            return {t.value(1).toLong(), t.value(2).toLong()};
        }
    return {};
}

qint64 Dateigroesse(const QString& Pfad)
{
    qint64 n = 0;
    for (QDirIterator it(Pfad, QDir::Files); it.hasNext();) {
        it.next();
        n += it.fileInfo().size();
    }
    return n;
}

const char* Programm = nullptr;

void Speicher()
{
    std::printf("\nSpitzenspeicher beim Lesen (eigener Prozess je Ordner):\n");
    TSpeicher Lesen[2], Roh[2];
    const int Groessen[2] = {2, 20};
    for (int i = 0; i < 2; ++i) {
        const QString Pfad = Partnerordner(Groessen[i]);
        const double MB = double(Dateigroesse(Pfad)) / 1024 / 1024;
        Lesen[i] = SpeicherImKind(Programm, u"lesen"_s, Pfad);
        Roh[i] = SpeicherImKind(Programm, u"roh"_s, Pfad);
        std::printf("  %2d Dateien, %6.2f MB: Lesen Spitze %7.2f MB (%.1f je Byte der Dateien), davon nur während "
                    "des Lesens %6.2f MB; roh Spitze %7.2f MB (%.1f je Byte)\n",
                    Groessen[i], MB, Lesen[i].Spitze / 1024.0, Lesen[i].Spitze / 1024.0 / MB,
                    (Lesen[i].Spitze - Lesen[i].Bleibt) / 1024.0, Roh[i].Spitze / 1024.0, Roh[i].Spitze / 1024.0 / MB);
    }
    if (Lesen[0].Spitze > 0 && Roh[0].Spitze > 0)
        std::printf("  Wachstum der Spitze 20 / 2 Dateien: Lesen %.2f, roh %.2f (Ziel: Lesen höchstens wie roh)\n",
                    double(Lesen[1].Spitze) / double(Lesen[0].Spitze), double(Roh[1].Spitze) / double(Roh[0].Spitze));
}

void Wachstum()
{
    test::printGrowth("Wachstum 10.000 / 1.000 Aufträge geschrieben (Ziel höchstens 12):",
                      {"BM_Schreiben", "BM_RohSchreiben"}, 1000, 10000);
    test::printGrowth("Wachstum 20 / 2 Partnerdateien gelesen (Ziel höchstens 12):", {"BM_Lesen", "BM_RohLesen"}, 2,
                      20);
    Speicher();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--speicher")
        return SpeicherMessen(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    Programm = argv[0];
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return test::runBenchmarks(argc, argv, {{"BM_Schreiben", "BM_RohSchreiben"}, {"BM_Lesen", "BM_RohLesen"}}, Wachstum);
}
