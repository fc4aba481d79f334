// What the workshop scheduler costs:
// - the core on rows held in memory (the situation report: every open order laid onto the
//   mechanics' working time), over N orders, E employees and D days of due dates; printed: the
//   time per N x E x D against the smallest case, which must not grow (goal: at most 1,00 beyond
//   measuring noise), and the readings a run makes (goal: 2 + E + N);
// - its database part: everything the scheduler reads through the database source (the
//   employees, the open orders, the planning once per employee, the labour once per order),
//   against the same statements prepared once and run through the client library alone, decoded
//   into the same rows.
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "core/Programm.h"
#include "database/queries/PlanerAbfragen.h"
#include "database/sql/PlanerSQL.h"
#include "database/tests/planer_werkstatt.h"
#include "platform/data/FbClient.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <map>
#include <tuple>

using namespace korv;

namespace {

const int Heute = 46083; // Monday 02.03.2026

TPlanerAufruf Aufruf(const TPlanerSpeicherQuelle& q)
{
    TPlanerAufruf a;
    a.Jetzt = Heute + 0.3;
    a.AngeboteneMonteure = test::AngeboteneMonteure(q);
    a.EigenschaftZustaendig = QStringLiteral("Mechaniker");
    a.MinutenRichtZeitProAuftrag = 10;
    return a;
}

TPlanerSpeicherQuelle& Werkstatt(int N, int E, int D)
{
    static std::map<std::tuple<int, int, int>, TPlanerSpeicherQuelle> Werkstaetten;
    auto it = Werkstaetten.find({N, E, D});
    if (it == Werkstaetten.end())
        it = Werkstaetten.emplace(std::tuple{N, E, D}, test::WerkstattErzeugen(N, E, D, Heute)).first;
    return it->second;
}

void BM_PlanerKern(benchmark::State& state)
{
    Programm().Log.GlobalLogLevel = 3;
    const int N = static_cast<int>(state.range(0)), E = static_cast<int>(state.range(1)),
              D = static_cast<int>(state.range(2));
    TPlanerSpeicherQuelle& q = Werkstatt(N, E, D);
    const TPlanerAufruf a = Aufruf(q);
    qsizetype Zeilen = 0;
    int Lesungen = 0;
    for (auto _ : state) {
        q.Abfragen = 0;
        TWerkstattplaner p(q);
        const TPlanerErgebnis e = p.Berechnen(a);
        Zeilen = e.ListeA.size() + e.ListeB.size() + e.ListeC.size();
        Lesungen = q.Abfragen;
        benchmark::DoNotOptimize(Zeilen);
    }
    int Offen = 0, Geplant = 0;
    for (const TPlanerAuftrag& o : q.OffeneAuftraege())
        Offen += o.ID > 0;
    TWerkstattplaner p(q);
    p.Berechnen(a);
    Geplant = static_cast<int>(p.MitarbeiterTage().size()) - 1;
    state.counters["Lagezeilen"] = static_cast<double>(Zeilen);
    state.counters["Lesungen"] = Lesungen;
    state.counters["2+E+N"] = 2 + Geplant + Offen;
}

// The database with one workshop per size, each in its own file; all are made before anything is
// timed, so that no benchmark runs while the engine still writes a new file away.
std::map<std::pair<int, int>, test::TestDatabase*>& Dateien()
{
    static std::map<std::pair<int, int>, test::TestDatabase*> d;
    return d;
}

test::TestDatabase& Datenbank(int N, int E)
{
    auto it = Dateien().find({N, E});
    if (it == Dateien().end()) {
        test::TestDatabase& db = bench::SchemaDatenbank(QStringLiteral("planer_%1_%2.fdb").arg(N).arg(E));
        db.exec(test::WerkstattEinfuegen(Werkstatt(N, E, 90)));
        it = Dateien().emplace(std::pair{N, E}, &db).first;
    }
    SQLDatenbankSetzen(&it->second->connection());
    return *it->second;
}

// What a run reads, in the order the scheduler reads it.
template <class Lesen>
int AllesLesen(TPlanerQuelle& Quelle, int LetzterTag, Lesen&& Weiter)
{
    int Zeilen = 0;
    for (const TPlanerMitarbeiterZeile& m : Quelle.AktiveMitarbeiter()) {
        Zeilen += static_cast<int>(Quelle.Planung(m.KontaktID, Heute, LetzterTag).size());
        Weiter(m);
    }
    for (const TPlanerAuftrag& a : Quelle.OffeneAuftraege())
        Zeilen += Quelle.ArbeitsSekunden(a.ID) > 0;
    return Zeilen;
}

void BM_PlanerDatenbank(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0)), E = static_cast<int>(state.range(1));
    Datenbank(N, E);
    int Zeilen = 0, Anweisungen = 0;
    for (auto _ : state) {
        TPlanerDatenbankQuelle q;
        Zeilen = AllesLesen(q, Heute + 120, [](const TPlanerMitarbeiterZeile&) {});
        Anweisungen = q.Anweisungen();
    }
    state.counters["Zeilen"] = Zeilen;
    state.counters["Anweisungen"] = Anweisungen;
}

// The same statements through the client library: prepared once, each run opened with its
// parameters and its rows decoded into the same rows the scheduler works on.
class RohQuelle : public TPlanerQuelle {
public:
    explicit RohQuelle(data::Connection& c)
        : c_(c), tx_(c.readTransaction()), Mitarbeiter_(c, tx_, PlanerSQL::AktiveMitarbeiter().toStdString()),
          Planung_(c, tx_, PlanerSQL::Planung().toStdString()),
          Auftraege_(c, tx_, PlanerSQL::OffeneAuftraege().toStdString()),
          Arbeiten_(c, tx_, PlanerSQL::ArbeitsSekunden().toStdString())
    {
    }
    QList<TPlanerMitarbeiterZeile> AktiveMitarbeiter() override
    {
        QList<TPlanerMitarbeiterZeile> l;
        auto& s = Mitarbeiter_;
        for (s.open(c_.readTransaction()); s.fetch();)
            l << TPlanerMitarbeiterZeile{Text(s, 0), s.intAt(s.outOffset(1)), Text(s, 2)};
        s.close();
        return l;
    }
    QList<TPlanungsZeile> Planung(int KontaktID, int VonTag, int BisTag) override
    {
        auto& s = Planung_;
        s.setInt(0, KontaktID);
        s.setInt(1, BisTag);
        s.setInt(2, VonTag);
        QList<TPlanungsZeile> l;
        for (s.open(c_.readTransaction()); s.fetch();) {
            TPlanungsZeile z{Zahl(s, 0), Zahl(s, 1), Text(s, 2), {}, Text(s, 4), Text(s, 5), false, Text(s, 7), Zahl(s, 8)};
            if (!s.nullAt(s.outNullOffset(3)))
                z.BisTag = s.intAt(s.outOffset(3));
            z.Woechentlich = !s.nullAt(s.outNullOffset(6)) && *(s.out() + s.outOffset(6));
            l << z;
        }
        s.close();
        return l;
    }
    QList<TPlanerAuftrag> OffeneAuftraege() override
    {
        auto& s = Auftraege_;
        QList<TPlanerAuftrag> l;
        for (s.open(c_.readTransaction()); s.fetch();)
            l << TPlanerAuftrag{Zahl(s, 0), Text(s, 1), Text(s, 2), Text(s, 3), Zahl(s, 4), Text(s, 5)};
        s.close();
        return l;
    }
    double ArbeitsSekunden(int AuftragID) override
    {
        auto& s = Arbeiten_;
        s.setInt(0, AuftragID);
        double Summe = 0;
        for (s.open(c_.readTransaction()); s.fetch();)
            if (!s.nullAt(s.outNullOffset(0))) {
                qint64 v;
                std::memcpy(&v, s.out() + s.outOffset(0), sizeof v);
                Summe = static_cast<double>(v);
            }
        s.close();
        return Summe;
    }

private:
    static QString Text(bench::RawStatement& s, unsigned i) { return bench::rawText(s, i); }
    static int Zahl(bench::RawStatement& s, unsigned i) { return bench::rawInt(s, i); }
    data::Connection& c_;
    Firebird::ITransaction* tx_;
    bench::RawStatement Mitarbeiter_, Planung_, Auftraege_, Arbeiten_;
};

void BM_PlanerRoh(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0)), E = static_cast<int>(state.range(1));
    test::TestDatabase& db = Datenbank(N, E);
    RohQuelle q(db.connection());
    int Zeilen = 0;
    for (auto _ : state)
        Zeilen = AllesLesen(q, Heute + 120, [](const TPlanerMitarbeiterZeile&) {});
    state.counters["Zeilen"] = Zeilen;
}

void KernGroessen(benchmark::internal::Benchmark* b)
{
    for (int N : {50, 500, 5000})
        for (int E : {3, 10, 30})
            for (int D : {14, 90, 730})
                b->Args({N, E, D});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

const int DatenbankN[] = {50, 500, 5000};
const int DatenbankE[] = {3, 10, 30};

BENCHMARK(BM_PlanerKern)->Apply(KernGroessen);

// Time per N x E x D of each case, against the smallest case's.
void Wachstum()
{
    double Basis = -1;
    std::printf("\nKern: Zeit je N x E x D im Verhältnis zum kleinsten Fall (Ziel höchstens 1,00):\n");
    for (int N : {50, 500, 5000})
        for (int E : {3, 10, 30})
            for (int D : {14, 90, 730}) {
                const double t =
                    test::wallSeconds("BM_PlanerKern", std::to_string(N) + "/" + std::to_string(E) + "/" + std::to_string(D));
                if (t <= 0)
                    continue;
                const double jeEinheit = t / (double(N) * E * D);
                if (Basis < 0)
                    Basis = jeEinheit;
                std::printf("  N=%-5d E=%-3d D=%-4d %10.3f ms  %8.4f\n", N, E, D, t * 1000, jeEinheit / Basis);
            }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The raw reading and the program's reading of one size run one after the other, so that
    // both meet the same load of the machine.
    // Only the databases of the sizes the filter chooses are made (a run of the core alone makes
    // none).
    const auto Gewaehlt = test::benchmarkChosen(argc, argv);
    for (int N : DatenbankN)
        for (int E : DatenbankE) {
            const QString Groesse = QStringLiteral("/%1/%2/").arg(N).arg(E);
            if (Gewaehlt((QStringLiteral("BM_PlanerRoh") + Groesse).toStdString())
                || Gewaehlt((QStringLiteral("BM_PlanerDatenbank") + Groesse).toStdString()))
                Datenbank(N, E);
            benchmark::RegisterBenchmark("BM_PlanerRoh", BM_PlanerRoh)
                ->Args({N, E})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark("BM_PlanerDatenbank", BM_PlanerDatenbank)
                ->Args({N, E})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    return test::runBenchmarks(argc, argv, {{"BM_PlanerDatenbank", "BM_PlanerRoh"}}, Wachstum);
}
