// The body of a benchmark program's main: a Qt core application (for the data layer's Qt types
// and events) unless the program made its own, then every benchmark chosen on the command line,
// timed by the wall clock; after them the ratio of each benchmark to its raw baseline of the same
// run with the milliseconds it adds to it, judged against the project's goal (kRatioGoal), and the
// release of what the benchmarks kept (databases, folders) while the client library is still
// loaded.
//
// With --benchmark_repetitions the fastest repetition of each counts: on a shared machine the
// other loads only ever add time, so the minimum is the run least disturbed, for both sides alike.
//
//   int main(int argc, char** argv)
//   {
//       return korv::test::runBenchmarks(argc, argv, {{"BM_ReadDataset", "BM_ReadRaw"}});
//   }
//
// A ratio may name further raw forms of the same work (another hand-written statement, the
// program's own statement read raw): it is then taken against the fastest of them, and the line
// names which one that was.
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

// The project's goal for every ratio of a program's window or routine to its leanest raw form.
inline constexpr double kRatioGoal = 1.2;

// A benchmark (function name) measured against its baseline, or the fastest of the baseline and
// the further raw forms; runs with the same arguments are paired. A note says why a ratio above
// the goal is accepted or where its time goes; it is printed with the ratio when it misses.
struct BenchmarkRatio {
    std::string measured;
    std::string baseline;
    std::vector<std::string> further = {};
    std::string note = {};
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
        // With --benchmark_repetitions the fastest repetition counts, not the last one.
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0 || r.run_type != Run::RT_Iteration)
                continue;
            const double seconds = r.real_accumulated_time / static_cast<double>(r.iterations);
            const auto key = std::make_pair(r.run_name.function_name, r.run_name.args);
            const auto it = wallTimes().find(key);
            if (it == wallTimes().end() || seconds < it->second)
                wallTimes()[key] = seconds;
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
            std::string fastest;
            double base = -1;
            std::vector<std::string> forms{r.baseline};
            forms.insert(forms.end(), r.further.begin(), r.further.end());
            for (const std::string& f : forms) {
                const double t = wallSeconds(f, key.second);
                if (t > 0 && (base <= 0 || t < base)) {
                    base = t;
                    fastest = f;
                }
            }
            if (base <= 0)
                continue;
            if (!header) {
                std::printf("\nVerhältnis zur schnellsten Rohform (Wanduhr, derselbe Lauf; Ziel höchstens %.2f), "
                            "dazu was das Programm über sie hinaus braucht:\n",
                            kRatioGoal);
                header = true;
            }
            const std::string args = key.second.empty() ? std::string() : "/" + key.second;
            const double ratio = seconds / base;
            std::printf("  %s%s / %s%s = %.2f  (%+.2f ms)  %s\n", r.measured.c_str(), args.c_str(), fastest.c_str(),
                        args.c_str(), ratio, (seconds - base) * 1000.0,
                        ratio <= kRatioGoal ? "erfüllt" : "NICHT erfüllt");
            if (ratio > kRatioGoal && !r.note.empty())
                std::printf("      %s\n", r.note.c_str());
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
