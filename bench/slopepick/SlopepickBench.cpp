// A host's path for each work panel: create it through the registry, give it
// a document and draw it the first time; in a warm process, and as the first
// panel (and all seventeen) of a fresh process whose Qt is up. Run offscreen:
//   QT_QPA_PLATFORM=offscreen SlopepickBench

#include <slopepick/Slopepick.h>

#include "FreshProcess.h"
#include "SampleDocument.h"
#include "Statistics.h"

#include <QFontDatabase>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

void ShowPanel(const QString &name, const std::shared_ptr<terracore::GreenData> &document)
{
    std::unique_ptr<slopepick::WorkPanel> panel(slopepick::CreateWorkPanel(name));
    panel->SetGreenData(document, slopepick::sample::SubNoFor(name));
    QPixmap picture = panel->grab();
    benchmark::DoNotOptimize(picture);
}

void BM_Panel(benchmark::State &state, const QString &name)
{
    const auto document = slopepick::sample::AnsweredDocument();
    for (auto _ : state)
        ShowPanel(name, document);
}

void BM_AllPanels(benchmark::State &state)
{
    const auto document = slopepick::sample::AnsweredDocument();
    const QStringList names = slopepick::WorkPanelNames();
    for (auto _ : state)
        for (const QString &name : names)
            ShowPanel(name, document);
    state.SetItemsProcessed(state.iterations() * names.size());
}

// A host has drawn its own window before it asks its first question: Qt's
// font database is up (fontconfig has read the system's configuration and
// fonts), though none of the panels' fonts is loaded yet. That start-up is
// timed on its own.
void FontDatabase()
{
    benchmark::DoNotOptimize(QFontDatabase::families());
}

// The host's first question, and every panel, first in a fresh process.
const bool fontDatabase = bench::RegisterFreshStep("font_database", FontDatabase);
const bool firstPanel = bench::RegisterFreshStep(
    "first_panel",
    [] { ShowPanel(slopepick::WorkPanelNames().front(), slopepick::sample::AnsweredDocument()); },
    FontDatabase);
const bool allPanels = bench::RegisterFreshStep(
    "all_panels",
    [] {
        const auto document = slopepick::sample::AnsweredDocument();
        for (const QString &name : slopepick::WorkPanelNames())
            ShowPanel(name, document);
    },
    FontDatabase);

void BM_FreshProcess(benchmark::State &state, const std::string &step)
{
    for (auto _ : state)
        state.SetIterationTime(bench::TimeInFreshProcess(step));
}

bool RegisterPanels()
{
    for (const QString &name : slopepick::WorkPanelNames())
        benchmark::RegisterBenchmark(("BM_Panel/" + name.toStdString()).c_str(), BM_Panel, name)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AllPanels", BM_AllPanels)->Unit(benchmark::kMillisecond);
    // One sample per process: a repetition is a fresh process.
    for (const char *step : {"font_database", "first_panel", "all_panels"})
        benchmark::RegisterBenchmark((std::string("BM_FreshProcess/") + step).c_str(), BM_FreshProcess, step)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(15)
            ->ComputeStatistics("min", bench::Smallest)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    return true;
}

const bool registered = RegisterPanels();

} // namespace
