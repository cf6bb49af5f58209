// DispRefference of the A panel for lists of 50, 1 000 and 32 767 plants.
// Run offscreen: QT_QPA_PLATFORM=offscreen MixviewBench

#include <mixview/MixviewIniter.h>
#include <mixview/RefferenceAForm.h>

#include "MixviewSamples.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_RefferenceADispRefference(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const auto plants = mixview::sample::ManyPlants(count);
    auto design =
        mixview::sample::MakeDesign(plants, terracore::BookType::Green, terracore::TargetType::Tree);
    auto list = mixview::sample::MakePropertiesList(plants);
    mixview::RefferenceAForm panel;
    std::int16_t index = 1;
    for (auto _ : state) {
        panel.DispRefference(index, design, list);
        index = static_cast<std::int16_t>(index % count + 1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_RefferenceADispRefference)->Arg(50)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    mixview::MixviewIniter initer;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
