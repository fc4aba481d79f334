// What the price for unknown deployment sites costs: the highest and smallest positive site price
// over all logistics rows, read in one statement, for 100 and 1,000 rows, against the same
// statement prepared once and run through the client library alone. Printed: the ratio to the raw
// side and the growth from 100 to 1,000 rows (goal: at most 12).
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "database/queries/MietlogistikAbfragen.h"
#include "database/sql/MietlogistikSQL.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <map>

using namespace korv;

namespace {

const int Bestelltag = 45100;

// Half as many sites as rows, each with a row valid from long ago and one from the order day on.
test::TestDatabase& Datenbank(int Zeilen)
{
    static std::map<int, test::TestDatabase*> Vorrat;
    test::TestDatabase*& db = Vorrat[Zeilen];
    if (!db) {
        db = &bench::SchemaDatenbank(QStringLiteral("mietlogistik_%1.fdb").arg(Zeilen));
        bench::RawTransaction tx(db->connection());
        bench::RawStatement s(db->connection(), tx.get(),
                              "INSERT INTO EINSATZLOGISTIK (\"ESL_Einsatzstelle_ID\", \"ESL_abDatum\", \"ESL_Preis\", "
                              "\"ESL_Preis_EinAusDatumDiff\") VALUES (?, ?, ?, ?)");
        for (int i = 0; i < Zeilen; ++i) {
            s.setInt(0, 1 + i / 2);
            s.setInt(1, i % 2 ? Bestelltag : 44000);
            s.setDouble(2, (i * 7) % 90);
            s.setDouble(3, (i * 11) % 120);
            s.execute(tx.get());
        }
        tx.commit();
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

void BM_UnbekanntProgramm(benchmark::State& state)
{
    Datenbank(static_cast<int>(state.range(0)));
    TLogistikPreisSpanne p;
    for (auto _ : state) {
        p = LogistikPreisSpanneLesen(Bestelltag, Bestelltag, Bestelltag + 2);
        benchmark::DoNotOptimize(p);
    }
    state.counters["Hoechster"] = p.Hoechster;
    state.counters["Kleinster"] = p.KleinsterPositiver;
}

void BM_UnbekanntRoh(benchmark::State& state)
{
    test::TestDatabase& db = Datenbank(static_cast<int>(state.range(0)));
    bench::RawStatement s(db.connection(), db.connection().readTransaction(),
                          MietlogistikSQL::LogistikPreisSpanne(Bestelltag, Bestelltag, Bestelltag + 2).toStdString());
    double Hoechster = 0, Kleinster = 0;
    for (auto _ : state) {
        s.open(db.connection().readTransaction());
        if (s.fetch()) {
            Hoechster = s.nullAt(s.outNullOffset(0)) ? 0 : s.doubleAt(s.outOffset(0));
            Kleinster = s.nullAt(s.outNullOffset(1)) ? 0 : s.doubleAt(s.outOffset(1));
        }
        s.close();
        benchmark::DoNotOptimize(Hoechster);
    }
    state.counters["Hoechster"] = Hoechster;
    state.counters["Kleinster"] = Kleinster;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int n : {100, 1000}) {
        benchmark::RegisterBenchmark("BM_UnbekanntRoh", BM_UnbekanntRoh)->Arg(n)->Unit(benchmark::kMicrosecond)->UseRealTime();
        benchmark::RegisterBenchmark("BM_UnbekanntProgramm", BM_UnbekanntProgramm)
            ->Arg(n)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    return test::runBenchmarks(argc, argv, {{"BM_UnbekanntProgramm", "BM_UnbekanntRoh"}}, [] {
        test::printGrowth("Wachstum von 100 auf 1.000 Zeilen (Ziel höchstens 12):",
                          {"BM_UnbekanntProgramm", "BM_UnbekanntRoh"}, 100, 1000);
    });
}
