// The host's own work on a design: reading it, deriving the factors of every
// plant and computing the seeding-rate table (goal: under 5 ms for 100
// plants), and the whole headless main job on a sample: inside this warm
// process (goal: under 2 s) and as a user pays it, a fresh greenhost process
// from start to exit (goal: under 1 s); and as a fresh process on designs of
// 100 and 1 000 plants (goal: under 20 s for 1 000). Both jobs run several repetitions;
// --benchmark_enable_random_interleaving=true runs them side by side.
// Run offscreen: QT_QPA_PLATFORM=offscreen HostBench

#include "CommandLine.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "HeadlessJob.h"
#include "HostDesign.h"
#include "MainWindow.h"
#include "RepeatedDesign.h"
#include "SeedTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

const QString TreeSample = QStringLiteral(SAMPLES_DIR "/tree-cut-slope.json");

double Smallest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

/// Writes a design file of `count` plants as `name` into dir; its path.
QString WriteRepeatedDesign(const QTemporaryDir &dir, const QString &name, int count)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bench::RepeatedDesign(count));
    return path;
}

void BM_LoadDeriveCompute(benchmark::State &state)
{
    const QByteArray json = bench::RepeatedDesign(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host::HostDesign design = host::ReadDesignJson(json, QStringLiteral("bench.json"));
        host::ApplyFactors(design);
        const host::SeedTable table = host::BuildSeedTable(design);
        benchmark::DoNotOptimize(table.totalWm2);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadDeriveCompute)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

/// Opening a design file of `count` plants in the window, as 開く does it,
/// until the window has painted it: reading, deriving, the table, the step
/// pages and the seven reference panels of the selected plant (goal: under
/// 200 ms for 100 plants). The window is open already; a second case makes
/// a new window for each design, as the program does at its start.
void BM_OpenDesignToPaintedWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString path =
        WriteRepeatedDesign(dir, QStringLiteral("design.json"), static_cast<int>(state.range(0)));
    const bool fresh = state.range(1) != 0;
    auto window = std::make_unique<host::MainWindow>();
    window->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (fresh) {
            window = std::make_unique<host::MainWindow>();
            window->show();
        }
        window->SetDesign(host::ReadDesignFile(path), path);
        QCoreApplication::processEvents();
        window->repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenDesignToPaintedWindow)
    ->ArgNames({"plants", "new_window"})
    ->Args({5, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", Smallest);

void BM_HeadlessMainJob(benchmark::State &state)
{
    QTemporaryDir dir;
    host::CommandLine command;
    command.designPath = TreeSample;
    command.pngDirectory = dir.filePath(QStringLiteral("panels"));
    command.csvPath = dir.filePath(QStringLiteral("report.csv"));
    for (auto _ : state) {
        std::ostringstream out, err;
        if (host::RunHeadlessJob(command, out, err) != 0)
            state.SkipWithError(err.str().c_str());
    }
}

// Wall time of a few runs per repetition, with the minimum beside the median.
void MainJobRuns(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3)
        ->Repetitions(5)
        ->ComputeStatistics("min", Smallest);
}
BENCHMARK(BM_HeadlessMainJob)->Apply(MainJobRuns);

/// Runs `argv` as a new process with its output thrown away; its exit status.
int RunProcess(const std::vector<const char *> &argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char *const *>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The main job as `scripts/run-sample.sh` runs it without a display: a new
/// greenhost process reads the design, prints the table, writes the pictures
/// and the report, and exits.
void BM_HeadlessMainJobFreshProcess(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray png = dir.filePath(QStringLiteral("panels")).toLocal8Bit();
    const QByteArray csv = dir.filePath(QStringLiteral("report.csv")).toLocal8Bit();
    const QByteArray design = TreeSample.toLocal8Bit();
    const std::vector<const char *> argv{GREENHOST_PATH,     "--headless", "--png",
                                         png.constData(),    "--csv",      csv.constData(),
                                         design.constData(), nullptr};
    for (auto _ : state) {
        if (RunProcess(argv) != 0)
            state.SkipWithError("greenhost failed");
    }
}
BENCHMARK(BM_HeadlessMainJobFreshProcess)->Apply(MainJobRuns);

/// The main job on a large design (the tree sample's plants repeated) as a
/// new greenhost process: its pictures are most of the time (goal: 1 000
/// plants under 20 s).
void BM_HeadlessLargeDesignFreshProcess(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString designPath =
        WriteRepeatedDesign(dir, QStringLiteral("large.json"), static_cast<int>(state.range(0)));
    const QByteArray png = dir.filePath(QStringLiteral("panels")).toLocal8Bit();
    const QByteArray design = designPath.toLocal8Bit();
    const std::vector<const char *> argv{GREENHOST_PATH,  "--headless",       "--png",
                                         png.constData(), design.constData(), nullptr};
    for (auto _ : state) {
        if (RunProcess(argv) != 0)
            state.SkipWithError("greenhost failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessLargeDesignFreshProcess)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Smallest);

} // namespace
