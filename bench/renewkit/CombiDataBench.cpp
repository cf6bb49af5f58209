// Saving and loading a full combination reference data file (32 767 items
// with Japanese names), beside a baseline that reads the same bytes in one
// read and decodes the fixed-width fields without objects or text conversion.
#include <renewkit/CombiDataUtil.h>

#include <automation/Text.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ItemCount = 32767;
const char16_t *const Names[] = {u"ススキ", u"メドハギ", u"ヨモギ", u"イタドリ", u"ヤマハギ", u"コマツナギ", u"ケンタッキー31フェスク"};

std::shared_ptr<renewkit::CombiRefferenceList> FullList()
{
    auto list = std::make_shared<renewkit::CombiRefferenceList>();
    for (int i = 0; i < ItemCount; ++i) {
        auto item = list->AddNew();
        item->SetPlantID(i);
        item->SetPlantClass(i % 3);
        item->SetPlantName(Names[i % std::size(Names)]);
        item->SetTreeA(automation::Currency::FromRaw(i * 10000));
        item->SetB(automation::Currency::FromRaw(15000));
        item->SetG(automation::Currency::FromRaw(9000));
    }
    return list;
}

std::string BenchFile()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("renewkit-bench-" + std::to_string(::getpid()) + ".dat")).string();
    return path;
}

const std::u16string &BenchPath()
{
    static const std::u16string path = automation::FromUtf8(BenchFile());
    return path;
}

void BM_SaveCombiData(benchmark::State &state)
{
    const auto list = FullList();
    for (auto _ : state)
        renewkit::SaveCombiData(BenchPath(), list);
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_LoadCombiData(benchmark::State &state)
{
    renewkit::SaveCombiData(BenchPath(), FullList());
    for (auto _ : state) {
        auto list = std::make_shared<renewkit::CombiRefferenceList>();
        renewkit::LoadCombiData(BenchPath(), list);
        benchmark::DoNotOptimize(list->Count());
        // Releasing the loaded items is the caller's business, not the load's.
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_LoadAndReleaseCombiData(benchmark::State &state)
{
    renewkit::SaveCombiData(BenchPath(), FullList());
    for (auto _ : state) {
        auto list = std::make_shared<renewkit::CombiRefferenceList>();
        renewkit::LoadCombiData(BenchPath(), list);
        benchmark::DoNotOptimize(list->Count());
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_SaveThenLoadCombiData(benchmark::State &state)
{
    const auto list = FullList();
    for (auto _ : state) {
        renewkit::SaveCombiData(BenchPath(), list);
        auto loaded = std::make_shared<renewkit::CombiRefferenceList>();
        renewkit::LoadCombiData(BenchPath(), loaded);
        benchmark::DoNotOptimize(loaded->Count());
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

template<typename T>
T Field(const char *&at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

/// One read of the whole file, then the fields decoded in place: names and
/// tags are skipped by their lengths, numbers summed so they are not optimised away.
void BM_BaselineDecode(benchmark::State &state)
{
    renewkit::SaveCombiData(BenchPath(), FullList());
    std::vector<char> bytes(std::filesystem::file_size(BenchFile()));
    for (auto _ : state) {
        std::FILE *file = std::fopen(BenchFile().c_str(), "rb");
        const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        const char *at = bytes.data();
        const std::int16_t tagLength = Field<std::int16_t>(at);
        at += tagLength + 2; // the tag and the version
        const std::int16_t count = Field<std::int16_t>(at);
        std::int64_t sum = 0;
        for (std::int16_t i = 0; i < count; ++i) {
            const std::int16_t itemTagLength = Field<std::int16_t>(at);
            at += itemTagLength + 2;
            sum += Field<std::int32_t>(at);
            sum += Field<std::int32_t>(at);
            const std::int16_t nameLength = Field<std::int16_t>(at);
            at += nameLength;
            for (int f = 0; f < 7; ++f)
                sum += Field<std::int64_t>(at);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(got);
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

BENCHMARK(BM_BaselineDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCombiData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndReleaseCombiData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCombiData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveThenLoadCombiData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(BenchFile());
    return 0;
}
