// A host's path for each work panel: create it through the registry, give it
// a document and draw it the first time. Run offscreen:
//   QT_QPA_PLATFORM=offscreen SlopepickBench

#include <slopepick/Slopepick.h>

#include "SampleDocument.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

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

bool RegisterPanels()
{
    for (const QString &name : slopepick::WorkPanelNames())
        benchmark::RegisterBenchmark(("BM_Panel/" + name.toStdString()).c_str(), BM_Panel, name)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AllPanels", BM_AllPanels)->Unit(benchmark::kMillisecond);
    return true;
}

const bool registered = RegisterPanels();

} // namespace
