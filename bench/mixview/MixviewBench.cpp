// DispRefference of every reference panel for lists of 50 and 1 000 plants
// (and of the A panel for a full list of 32 767).
// Run offscreen: QT_QPA_PLATFORM=offscreen MixviewBench

#include <mixview/Mixview.h>

#include "MixviewSamples.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The host's call when the user moves from plant to plant: the same design
// and list, the next plant each time.
template <class Panel> void BM_DispRefference(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const auto plants = mixview::sample::ManyPlants(count);
    auto design =
        mixview::sample::MakeDesign(plants, terracore::BookType::Green, terracore::TargetType::Tree);
    auto list = mixview::sample::MakePropertiesList(plants);
    Panel panel;
    std::int16_t index = 1;
    for (auto _ : state) {
        panel.DispRefference(index, design, list);
        index = static_cast<std::int16_t>(index % count + 1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

#define PANEL_BENCHMARK(Panel)                                                                               \
    BENCHMARK_TEMPLATE(BM_DispRefference, mixview::Panel)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond)

PANEL_BENCHMARK(RefferenceAForm)->Arg(32767);
PANEL_BENCHMARK(RefferenceBForm);
PANEL_BENCHMARK(RefferenceCForm);
PANEL_BENCHMARK(RefferenceDForm);
PANEL_BENCHMARK(RefferenceEForm);
PANEL_BENCHMARK(RefferenceFForm);
PANEL_BENCHMARK(RefferenceGForm);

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
