// The shared main of the widget benchmarks: one QApplication on Qt's
// offscreen platform (unless QT_QPA_PLATFORM names another) around Google
// Benchmark, so that panels and grids draw without a screen; or, run with
// --fresh-process=<name>, one step timed in this fresh process.

#include "FreshProcess.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // A sample of a step timed in a fresh process (FreshProcess.h).
    constexpr std::string_view fresh = "--fresh-process=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(fresh))
        return bench::RunFreshStep(std::string(std::string_view(argv[1]).substr(fresh.size())));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
