// Cost of one log line: a written line opens, appends to and closes today's file; a line below
// the user's level costs only the comparison. Also the scan of a program file for its version.
#include "core/Log.h"
#include "core/Versionen.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

void LogZeileGeschrieben(benchmark::State& state)
{
    korv::test::TempDir dir;
    korv::DatenOrdnerLokal = dir.path();
    korv::GlobalLogLevel = 1;
    const bool mitZeit = state.range(0) != 0;
    for (auto _ : state)
        korv::LogZeileSchreiben(QStringLiteral("Action_Aendern 5.1"), mitZeit, 1);
    korv::DatenOrdnerLokal.clear();
    korv::GlobalLogLevel = 0;
}
BENCHMARK(LogZeileGeschrieben)->Arg(0)->Arg(1);

void LogZeileGefiltert(benchmark::State& state)
{
    korv::test::TempDir dir;
    korv::DatenOrdnerLokal = dir.path();
    korv::GlobalLogLevel = 3;
    const QString text = QStringLiteral("Action_Aendern 5.1");
    for (auto _ : state)
        korv::LogZeileSchreiben(text, true, 1);
    korv::DatenOrdnerLokal.clear();
    korv::GlobalLogLevel = 0;
}
BENCHMARK(LogZeileGefiltert);

// Reading the running program's version scans the whole program file.
void ProgrammVersionLesen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(korv::ProgrammVersion());
}
BENCHMARK(ProgrammVersionLesen);

} // namespace

BENCHMARK_MAIN();
