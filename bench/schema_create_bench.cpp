// Time to give an empty database the whole schema (68 tables): creation of every table and the
// field check that follows, with every log line written (log level 0) or only the important ones
// (log level 3).
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "database/DBupdate.h"
#include "database/SQLAbfragen.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

void SchemaInLeererDatenbank(benchmark::State& state)
{
    korv::FeldRecordsErzeugen();
    korv::GlobalLogLevel = static_cast<quint16>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<korv::test::TestDatabase>();
        korv::SQLDatenbankSetzen(&db->connection());
        korv::DatenOrdnerLokal = db->folder();
        state.ResumeTiming();

        const bool ok = korv::SchemaAngleichen();

        state.PauseTiming();
        if (!ok)
            state.SkipWithError("Das Schema konnte nicht angelegt werden.");
        korv::SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    korv::DatenOrdnerLokal.clear();
    korv::GlobalLogLevel = 0;
}
BENCHMARK(SchemaInLeererDatenbank)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
