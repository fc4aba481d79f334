// The body of main for benchmarks that work windows: the offscreen platform unless another one
// is named, a widget application, and scripted dialogs so that nothing waits for an answer; then
// the shared benchmark body with its ratios.
#pragma once

#include "platform/ui/DialogService.h"
#include "tests/support/BenchmarkMain.h"

#include <QApplication>

#include <functional>
#include <vector>

namespace korv::bench {

inline int runWindowBenchmarks(int argc, char** argv, const std::vector<test::BenchmarkRatio>& ratios,
                               const std::function<void()>& after = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ScriptedDialogs dialoge;
    return test::runBenchmarks(argc, argv, ratios, after);
}

} // namespace korv::bench
