// DispRefference of every reference panel for lists of 50 and 1 000 plants
// (and of the A panel for a full list of 32 767): filling alone, and filling
// and painting the whole panel as a host's window shows it.
// Run offscreen: QT_QPA_PLATFORM=offscreen MixviewBench

#include <mixview/Mixview.h>

#include "MixviewSamples.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The host's call when the user moves from plant to plant: the same design
// and list, the next plant each time; with `painted`, the panel is drawn
// after each call as the host's window would draw it.
void Run(benchmark::State &state, const QString &name, bool painted)
{
    const mixview::MixviewIniter initer; // fills the texts once per process
    const int count = static_cast<int>(state.range(0));
    const auto plants = mixview::sample::ManyPlants(count);
    auto design =
        mixview::sample::MakeDesign(plants, terracore::BookType::Green, terracore::TargetType::Tree);
    auto list = mixview::sample::MakePropertiesList(plants);
    const std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(name));
    QImage screen(panel->size(), QImage::Format_ARGB32_Premultiplied);
    std::int16_t index = 1;
    for (auto _ : state) {
        panel->DispRefference(index, design, list);
        if (painted)
            panel->render(&screen);
        index = static_cast<std::int16_t>(index % count + 1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DispRefference(benchmark::State &state, const QString &name)
{
    Run(state, name, false);
}

void BM_FilledAndPainted(benchmark::State &state, const QString &name)
{
    Run(state, name, true);
}

// The lists every panel is filled with, and the longer ones of some panels.
const std::vector<int> listSizes = {50, 1000};
const std::map<QString, std::vector<int>> longerLists = {{u"RefferenceAForm"_s, {32767}}};

bool RegisterPanels()
{
    using Function = void (*)(benchmark::State &, const QString &);
    for (const auto &[label, function] :
         {std::pair<std::string, Function>{"BM_DispRefference/", BM_DispRefference},
          {"BM_FilledAndPainted/", BM_FilledAndPainted}}) {
        for (const QString &name : mixview::ReferencePanelNames()) {
            auto *bench = benchmark::RegisterBenchmark((label + name.toStdString()).c_str(), function, name);
            bench->Unit(benchmark::kMicrosecond);
            for (const int size : listSizes)
                bench->Arg(size);
            if (const auto longer = longerLists.find(name); longer != longerLists.end())
                for (const int size : longer->second)
                    bench->Arg(size);
        }
    }
    return true;
}

const bool registered = RegisterPanels();

} // namespace
