// DispRefference of every reference panel for lists of 50 and 1 000 plants
// (and of the A panel for a full list of 32 767).
// Run offscreen: QT_QPA_PLATFORM=offscreen MixviewBench

#include <mixview/Mixview.h>

#include "MixviewSamples.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The host's call when the user moves from plant to plant: the same design
// and list, the next plant each time.
void BM_DispRefference(benchmark::State &state, const QString &name)
{
    const mixview::MixviewIniter initer; // fills the texts once per process
    const int count = static_cast<int>(state.range(0));
    const auto plants = mixview::sample::ManyPlants(count);
    auto design =
        mixview::sample::MakeDesign(plants, terracore::BookType::Green, terracore::TargetType::Tree);
    auto list = mixview::sample::MakePropertiesList(plants);
    const std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(name));
    std::int16_t index = 1;
    for (auto _ : state) {
        panel->DispRefference(index, design, list);
        index = static_cast<std::int16_t>(index % count + 1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The lists every panel is filled with, and the longer ones of some panels.
const std::vector<int> listSizes = {50, 1000};
const std::map<QString, std::vector<int>> longerLists = {{u"RefferenceAForm"_s, {32767}}};

bool RegisterPanels()
{
    for (const QString &name : mixview::ReferencePanelNames()) {
        auto *bench = benchmark::RegisterBenchmark(("BM_DispRefference/" + name.toStdString()).c_str(),
                                                   BM_DispRefference, name);
        bench->Unit(benchmark::kMicrosecond);
        for (const int size : listSizes)
            bench->Arg(size);
        if (const auto longer = longerLists.find(name); longer != longerLists.end())
            for (const int size : longer->second)
                bench->Arg(size);
    }
    return true;
}

const bool registered = RegisterPanels();

} // namespace
