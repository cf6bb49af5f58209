// Saving, loading and merging full combination reference data files (32 767
// items with Japanese names), beside two baselines: one that reads the same
// bytes in one read and decodes the fixed-width fields without objects or
// text conversion (with and without plain records to hold them), and a
// direct one that does what a plain program would do: one read, glibc's
// iconv over each name, a vector of plain records (and for the save, the
// same records written with one buffered write). A load counts the release
// of the list it made, as a user's load pays for the list it replaces. The
// saves come twice: with the durability SaveCombiData gives (a temporary
// file beside the target, flushed to disk, renamed over it) and without.
#include <renewkit/CombiDataMerge.h>
#include <renewkit/CombiDataUtil.h>
#include <renewkit/CombiRefferenceListSerz.h>
#include <renewkit/FileTable.h>

#include <automation/Text.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ItemCount = 32767;
const char16_t *const Names[] = {
    u"ススキ", u"メドハギ", u"ヨモギ", u"イタドリ", u"ヤマハギ", u"コマツナギ", u"ケンタッキー31フェスク"};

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
        (std::filesystem::temp_directory_path() / ("renewkit-bench-" + std::to_string(::getpid()) + ".dat"))
            .string();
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
    } // the list is released here, inside the timing
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

/// The old values of a full file carried over into a full new file: every
/// old item has one partner, which lies elsewhere in the new list.
void BM_MergeCombiData(benchmark::State &state)
{
    const auto oldList = FullList();
    auto newList = std::make_shared<renewkit::CombiRefferenceList>();
    for (int i = ItemCount; i-- > 0;)
        newList->AddNew()->SetPlantID(i);
    for (auto _ : state) {
        renewkit::ApplyOldItems(*oldList, *newList);
        benchmark::DoNotOptimize(newList->Item(1)->TreeA());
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

/// The save of SaveCombiData without its durability: the list serialized
/// into the file itself, neither flushed to disk nor renamed.
void SerializeInPlace(const std::shared_ptr<renewkit::CombiRefferenceList> &list)
{
    renewkit::FileTable &table = renewkit::FileTable::Instance();
    const std::int16_t number = table.FreeFile();
    table.Open(number, BenchPath(), renewkit::FileMode::Output);
    renewkit::CombiRefferenceListSerz().Serialize(list, number, 10);
    table.Close(number);
}

void BM_SaveThenLoadCombiDataNoSync(benchmark::State &state)
{
    const auto list = FullList();
    for (auto _ : state) {
        SerializeInPlace(list);
        auto loaded = std::make_shared<renewkit::CombiRefferenceList>();
        renewkit::LoadCombiData(BenchPath(), loaded);
        benchmark::DoNotOptimize(loaded->Count());
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

template <typename T> T Field(const char *&at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

/// The whole file in one read.
std::vector<char> ReadWhole()
{
    std::vector<char> bytes(std::filesystem::file_size(BenchFile()));
    std::FILE *file = std::fopen(BenchFile().c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(got);
    return bytes;
}

/// The item count of the file's bytes.
std::size_t RecordCount(const std::vector<char> &bytes)
{
    const char *at = bytes.data();
    at += Field<std::int16_t>(at) + 2; // the tag and the version
    return static_cast<std::size_t>(std::max<std::int16_t>(Field<std::int16_t>(at), 0));
}

/// Calls `item(at)` for each item record of the file's bytes, with `at` on
/// the record's PlantID; `item` moves `at` past the record.
template <typename Item> void DecodeRecords(const std::vector<char> &bytes, Item item)
{
    const char *at = bytes.data();
    at += Field<std::int16_t>(at) + 2; // the tag and the version
    const std::int16_t count = Field<std::int16_t>(at);
    for (std::int16_t i = 0; i < count; ++i) {
        at += Field<std::int16_t>(at) + 2;
        item(at);
    }
}

/// One read of the whole file, then the fields decoded in place: names and
/// tags are skipped by their lengths, numbers summed so they are not optimised away.
void BM_BaselineDecode(benchmark::State &state)
{
    renewkit::SaveCombiData(BenchPath(), FullList());
    for (auto _ : state) {
        const std::vector<char> bytes = ReadWhole();
        std::int64_t sum = 0;
        DecodeRecords(bytes, [&](const char *&at) {
            sum += Field<std::int32_t>(at);
            sum += Field<std::int32_t>(at);
            at += Field<std::int16_t>(at);
            for (int f = 0; f < 7; ++f)
                sum += Field<std::int64_t>(at);
        });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

/// A plain record of the raw decode: the name as the file's bytes.
struct RawItem
{
    std::int32_t plantID;
    std::int32_t plantClass;
    std::string plantName;
    std::int64_t factors[7];
};

/// The raw decode into plain records, released again: what a load that
/// builds no objects and converts no text pays for the records it makes.
void BM_BaselineDecodeIntoRecords(benchmark::State &state)
{
    renewkit::SaveCombiData(BenchPath(), FullList());
    for (auto _ : state) {
        const std::vector<char> bytes = ReadWhole();
        std::vector<RawItem> items;
        items.reserve(RecordCount(bytes));
        DecodeRecords(bytes, [&](const char *&at) {
            RawItem &item = items.emplace_back();
            item.plantID = Field<std::int32_t>(at);
            item.plantClass = Field<std::int32_t>(at);
            const std::int16_t nameLength = Field<std::int16_t>(at);
            item.plantName.assign(at, static_cast<std::size_t>(nameLength));
            at += nameLength;
            for (auto &factor : item.factors)
                factor = Field<std::int64_t>(at);
        });
        benchmark::DoNotOptimize(items.data());
    } // the records are released here, inside the timing
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

/// A plain record of the direct baseline.
struct PlainItem
{
    std::int32_t plantID;
    std::int32_t plantClass;
    std::u16string plantName;
    std::int64_t factors[7];
};

/// One glibc converter per direction, as a plain program would keep them.
class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_cd(::iconv_open(to, from)) {}
    ~Iconv() { ::iconv_close(m_cd); }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    /// Converts `size` bytes at `in` and appends the result to `out`.
    void Append(const char *in, std::size_t size, std::string &out, std::size_t room)
    {
        const std::size_t start = out.size();
        out.resize(start + room);
        char *src = const_cast<char *>(in);
        char *dst = out.data() + start;
        std::size_t left = size;
        std::size_t space = room;
        ::iconv(m_cd, &src, &left, &dst, &space);
        out.resize(start + room - space);
    }

private:
    iconv_t m_cd;
};

std::vector<PlainItem> DirectLoad(Iconv &decoder)
{
    const std::vector<char> bytes = ReadWhole();
    std::vector<PlainItem> items;
    items.reserve(RecordCount(bytes));
    std::string utf16;
    DecodeRecords(bytes, [&](const char *&at) {
        PlainItem &item = items.emplace_back();
        item.plantID = Field<std::int32_t>(at);
        item.plantClass = Field<std::int32_t>(at);
        const std::int16_t nameLength = Field<std::int16_t>(at);
        utf16.clear();
        decoder.Append(at, static_cast<std::size_t>(nameLength), utf16,
                       static_cast<std::size_t>(nameLength) * 2);
        item.plantName.assign(reinterpret_cast<const char16_t *>(utf16.data()), utf16.size() / 2);
        at += nameLength;
        for (auto &factor : item.factors)
            factor = Field<std::int64_t>(at);
    });
    return items;
}

template <typename T> void Put(std::string &out, T value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

/// How a plain program's save ends.
enum class Durability {
    None,    ///< one buffered write over the file itself
    AsSaved, ///< as SaveCombiData: a temporary file beside it, flushed to disk, renamed over it
};

void WriteFile(const std::string &out, Durability durability)
{
    if (durability == Durability::None) {
        std::FILE *file = std::fopen(BenchFile().c_str(), "wb");
        std::fwrite(out.data(), 1, out.size(), file);
        std::fclose(file);
        return;
    }
    std::string temp = BenchFile() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    std::FILE *file = ::fdopen(fd, "wb");
    std::fwrite(out.data(), 1, out.size(), file);
    std::fflush(file);
    ::fsync(fd);
    std::fclose(file);
    std::rename(temp.c_str(), BenchFile().c_str());
}

void DirectSave(const std::vector<PlainItem> &items, Iconv &encoder, Durability durability)
{
    std::string out;
    out.reserve(items.size() * 100 + 32);
    Put<std::int16_t>(out, 14);
    out += "<CombiRefList>";
    Put<std::int16_t>(out, 10);
    Put<std::int16_t>(out, static_cast<std::int16_t>(items.size()));
    std::string name;
    for (const PlainItem &item : items) {
        Put<std::int16_t>(out, 14);
        out += "<CombiRefItem>";
        Put<std::int16_t>(out, 10);
        Put(out, item.plantID);
        Put(out, item.plantClass);
        name.clear();
        encoder.Append(reinterpret_cast<const char *>(item.plantName.data()), item.plantName.size() * 2, name,
                       item.plantName.size() * 2);
        Put<std::int16_t>(out, static_cast<std::int16_t>(name.size()));
        out += name;
        for (const auto factor : item.factors)
            Put(out, factor);
    }
    WriteFile(out, durability);
}

void BM_DirectBaselineLoad(benchmark::State &state)
{
    renewkit::SaveCombiData(BenchPath(), FullList());
    Iconv decoder("UTF-16LE", "CP932");
    for (auto _ : state) {
        auto items = DirectLoad(decoder);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void DirectSaveThenLoad(benchmark::State &state, Durability durability)
{
    renewkit::SaveCombiData(BenchPath(), FullList());
    Iconv decoder("UTF-16LE", "CP932");
    Iconv encoder("CP932", "UTF-16LE");
    const std::vector<PlainItem> items = DirectLoad(decoder);
    for (auto _ : state) {
        DirectSave(items, encoder, durability);
        auto loaded = DirectLoad(decoder);
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_DirectBaselineSaveThenLoad(benchmark::State &state)
{
    DirectSaveThenLoad(state, Durability::AsSaved);
}

void BM_DirectBaselineSaveThenLoadNoSync(benchmark::State &state)
{
    DirectSaveThenLoad(state, Durability::None);
}

BENCHMARK(BM_DirectBaselineLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirectBaselineSaveThenLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirectBaselineSaveThenLoadNoSync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaselineDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaselineDecodeIntoRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadCombiData)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MergeCombiData)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveCombiData)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveThenLoadCombiData)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveThenLoadCombiDataNoSync)->Unit(benchmark::kMillisecond)->UseRealTime();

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
