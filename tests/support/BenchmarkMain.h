// The body of a benchmark program's main: a Qt core application (for the data layer's Qt types
// and events), then every benchmark chosen on the command line.
//
//   int main(int argc, char** argv) { return korv::test::runBenchmarks(argc, argv); }
#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace korv::test {

inline int runBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace korv::test
