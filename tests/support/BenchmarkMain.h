// The body of a benchmark program's main: a Qt core application (for the data layer's Qt types
// and events) unless the program made its own, then every benchmark chosen on the command line, timed by the wall clock; after
// them the ratio of each benchmark to its raw baseline of the same run with the milliseconds it
// adds to it (medians of the repetitions when --benchmark_repetitions is given), and the release of what
// the benchmarks kept (databases, folders) while the client library is still loaded.
//
//   int main(int argc, char** argv)
//   {
//       return korv::test::runBenchmarks(argc, argv, {{"BM_ReadDataset", "BM_ReadRaw"}});
//   }
//
// Register every benchmark with ->UseRealTime(), so that the iteration count and the reported
// time both follow the wall clock (waiting for the database engine costs no CPU of ours).
#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace korv::test {

// A benchmark (function name) measured against its baseline; runs with the same arguments are
// paired.
struct BenchmarkRatio {
    std::string measured;
    std::string baseline;
};

namespace detail {
inline std::vector<std::shared_ptr<void>>& keptObjects()
{
    static std::vector<std::shared_ptr<void>> kept;
    return kept;
}

// Wall-clock seconds per iteration of every run, by function name and arguments.
inline std::map<std::pair<std::string, std::string>, double>& wallTimes()
{
    static std::map<std::pair<std::string, std::string>, double> times;
    return times;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_repetitions the median of the repetitions counts, not the last one.
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0)
                continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || median)
                wallTimes()[{r.run_name.function_name, r.run_name.args}] =
                    r.real_accumulated_time / static_cast<double>(r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};
} // namespace detail

// Keeps `object` until the benchmarks have run; it is destroyed (newest first) before the Qt
// application and the client library go away, so a database is detached and its folder removed.
template <class T>
T& keepUntilEnd(std::unique_ptr<T> object)
{
    T* out = object.get();
    detail::keptObjects().push_back(std::shared_ptr<T>(std::move(object)));
    return *out;
}

// Wall-clock seconds per iteration of a finished run; negative when it did not run.
inline double wallSeconds(const std::string& function, const std::string& args = {})
{
    const auto it = detail::wallTimes().find({function, args});
    return it == detail::wallTimes().end() ? -1.0 : it->second;
}

// How the wall time of each function grows from the run with argument `small` to the run with
// `large`, one line per function under the title; functions that did not run both are left out.
inline void printGrowth(const std::string& title, const std::vector<const char*>& functions, int small, int large)
{
    std::printf("\n%s\n", title.c_str());
    for (const char* fn : functions) {
        const double klein = wallSeconds(fn, std::to_string(small));
        const double gross = wallSeconds(fn, std::to_string(large));
        if (klein > 0 && gross > 0)
            std::printf("  %-30s %.2f\n", fn, gross / klein);
    }
}

// Whether the command line chooses a benchmark of that full name ("BM_X/1/2"): by its
// --benchmark_filter (all without one); never while it only lists the benchmarks. A program makes
// the databases of the sizes chosen before anything is timed.
inline std::function<bool(const std::string&)> benchmarkChosen(int argc, char** argv)
{
    std::string filter = ".";
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const std::string f = "--benchmark_filter=";
        if (a.rfind(f, 0) == 0)
            filter = a.substr(f.size());
        list = list || a.rfind("--benchmark_list_tests", 0) == 0;
    }
    const std::regex pattern(filter.empty() || filter[0] == '-' ? std::string(".") : filter);
    return [pattern, list](const std::string& name) { return !list && std::regex_search(name, pattern); };
}

inline int runBenchmarks(int argc, char** argv, const std::vector<BenchmarkRatio>& ratios = {},
                         const std::function<void()>& afterRuns = {})
{
    // A program that needs the GUI application makes it itself before calling this.
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    detail::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool header = false;
    for (const BenchmarkRatio& r : ratios)
        for (const auto& [key, seconds] : detail::wallTimes()) {
            if (key.first != r.measured)
                continue;
            const double base = wallSeconds(r.baseline, key.second);
            if (base <= 0)
                continue;
            if (!header) {
                std::printf("\nVerhältnis zur Rohschleife (Wanduhr, derselbe Lauf), dazu was das Programm "
                            "über die Rohschleife hinaus braucht:\n");
                header = true;
            }
            const std::string args = key.second.empty() ? std::string() : "/" + key.second;
            std::printf("  %s%s / %s%s = %.2f  (%+.2f ms)\n", r.measured.c_str(), args.c_str(), r.baseline.c_str(),
                        args.c_str(), seconds / base, (seconds - base) * 1000.0);
        }
    if (afterRuns)
        afterRuns();
    std::fflush(stdout);
    benchmark::Shutdown();
    while (!detail::keptObjects().empty())
        detail::keptObjects().pop_back();
    return 0;
}

} // namespace korv::test
