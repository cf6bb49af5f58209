// The host's own work on a design: reading it, deriving the factors of every
// plant and computing the seeding-rate table (goal: under 5 ms for 100
// plants), and the whole headless main job on a sample (goal: under 2 s).
// Run offscreen: QT_QPA_PLATFORM=offscreen HostBench

#include "CommandLine.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "HeadlessJob.h"
#include "SeedTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

const QString TreeSample = QStringLiteral(SAMPLES_DIR "/tree-cut-slope.json");

// The tree sample with its five plants repeated to `count`, each named apart.
QByteArray DesignOf(int count)
{
    QFile file(TreeSample);
    file.open(QIODevice::ReadOnly);
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray five = root.value(QStringLiteral("plants")).toArray();
    QJsonArray plants;
    for (int i = 0; i < count; ++i) {
        QJsonObject plant = five.at(i % five.size()).toObject();
        const QString name = plant.value(QStringLiteral("plantName")).toString() + QString::number(i + 1);
        plant.insert(QStringLiteral("plantName"), name);
        plants.append(plant);
    }
    root.insert(QStringLiteral("plants"), plants);
    return QJsonDocument(root).toJson();
}

void BM_LoadDeriveCompute(benchmark::State &state)
{
    const QByteArray json = DesignOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host::HostDesign design = host::ReadDesignJson(json, QStringLiteral("bench.json"));
        host::ApplyFactors(design);
        const host::SeedTable table = host::BuildSeedTable(design);
        benchmark::DoNotOptimize(table.totalWm2);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadDeriveCompute)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_HeadlessMainJob)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
