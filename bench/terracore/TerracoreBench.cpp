// Cost of the seeding-rate totals and of cloning a full design document.
#include <terracore/Terracore.h>

#include <automation/Format.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using automation::Currency;

constexpr std::int32_t MaxRows = 32767;

/// Factors that differ from row to row, all set and non-zero.
void FillRow(terracore::CombinationElement &row, std::int32_t i)
{
    row.SetA(Currency::FromRaw(1000000 + 7919LL * i));  // 100 to about 26 000 plants
    row.SetB(Currency::FromRaw(2500 + (i % 50) * 100)); // 0.25 to 0.74
    row.SetC(Currency::FromRaw(8000 + (i % 7) * 500));
    row.SetD(Currency::FromRaw(9000 + (i % 3) * 500));
    row.SetE(Currency::FromRaw(5000 + (i % 40) * 100));
    row.SetF(Currency::FromRaw(100 * 10000 + (i % 900) * 10000));
    row.SetG(Currency::FromRaw(8500 + (i % 15) * 100));
}

/// Every quotient exactly on a half cent in its shortest decimal form
/// (0.005 to about 20 000.005): A = h × C with C a power of two and the
/// other factors 1, so the double quotient is the double nearest to h.
void FillHalfCentRow(terracore::CombinationElement &row, std::int32_t i)
{
    const std::int64_t halfCent = 50 + 100 * ((7919LL * i) % 2000000);
    const std::int64_t powerOfTwo = 5000LL << (i % 4); // 0.5, 1, 2, 4
    row.SetA(Currency::FromRaw(halfCent * powerOfTwo / 10000));
    row.SetC(Currency::FromRaw(powerOfTwo));
    for (auto set : {&terracore::CombinationElement::SetB, &terracore::CombinationElement::SetD,
                     &terracore::CombinationElement::SetE, &terracore::CombinationElement::SetF,
                     &terracore::CombinationElement::SetG})
        (row.*set)(Currency{1});
}

enum Quotients : std::int64_t { Spread, HalfCents };

/// Benchmark arguments: the row count and the kind of quotients.
std::shared_ptr<terracore::CombinationCalcTable> TableFor(const benchmark::State &state)
{
    auto table = std::make_shared<terracore::CombinationCalcTable>();
    const auto fill = state.range(1) == HalfCents ? FillHalfCentRow : FillRow;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        fill(*table->AddNew(), static_cast<std::int32_t>(i));
    return table;
}

void TableSizes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"rows", "halfCents"})
        ->ArgsProduct({{327, 3276, MaxRows}, {Spread, HalfCents}})
        ->Unit(benchmark::kMicrosecond);
}

void BM_TotalWm2(benchmark::State &state)
{
    const auto table = TableFor(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(table->TotalWm2());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TotalWm2)->Apply(TableSizes);

/// The same rows and the same double arithmetic (unset checks, product left to
/// right, quotient) without the two-decimal rounding: the floor for TotalWm2.
/// The rows are walked as TotalWm2 walks them, by reference in list order.
void BM_TotalWm2Unrounded(benchmark::State &state)
{
    const auto table = TableFor(state);
    std::vector<std::shared_ptr<const terracore::CombinationElement>> rows;
    for (std::int32_t i = 1; i <= table->Count(); ++i)
        rows.push_back(table->Item(static_cast<std::int16_t>(i)));
    const Currency unset{automation::UnsetValue};
    const Currency zero{0};
    const auto usable = [&](Currency f) { return f != unset && f != zero; };
    for (auto _ : state) {
        double sum = 0;
        for (const auto &row : rows) {
            if (row->A() == unset || !usable(row->B()) || !usable(row->C()) || !usable(row->D()) ||
                !usable(row->E()) || !usable(row->F()) || !usable(row->G()))
                break;
            const double p = row->C().ToDouble() * row->B().ToDouble() * row->D().ToDouble() *
                             row->E().ToDouble() * row->F().ToDouble() * row->G().ToDouble();
            sum += row->A().ToDouble() / p;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TotalWm2Unrounded)->Apply(TableSizes);

// The two halves of the text round trip whose result the two-decimal rounding
// gives (and which it takes itself only for quotients from 2^43 on), one
// quotient at a time.
void BM_FormatNumber(benchmark::State &state)
{
    double q = 0.5555555555555556;
    for (auto _ : state) {
        benchmark::DoNotOptimize(automation::FormatNumber(q, u"0.00"));
        q += 1.0009765625;
    }
}
BENCHMARK(BM_FormatNumber);

void BM_CurrencyParse(benchmark::State &state)
{
    const std::u16string text = u"1234.56";
    for (auto _ : state)
        benchmark::DoNotOptimize(Currency::Parse(text));
}
BENCHMARK(BM_CurrencyParse);

/// A document with `n` elements in every list and `n` rows in its table.
std::shared_ptr<terracore::GreenData> LargeDocument(std::int32_t n)
{
    auto doc = std::make_shared<terracore::GreenData>();
    for (std::int32_t i = 0; i < n; ++i) {
        const auto id = static_cast<std::int16_t>(i);
        const auto material = doc->Materials()->AddNew();
        material->SetMaterialName(u"バーク堆肥");
        material->SetQuantity(Currency{i});
        const auto plant = doc->UsedPlants()->AddNew();
        plant->SetPlantName(u"ヤマハギ");
        plant->SetPlantID(i);
        const auto sheet = doc->PlantInfoForWorks()->AddNew();
        sheet->SetPlantName(u"ヤマハギ");
        sheet->SetFamilyName(u"マメ科");
        sheet->SetCharacteristic(u"乾燥に強く、やせ地でもよく育つ。");
        FillRow(*doc->CombinationCalcTable()->AddNew(), i);
        const auto foundation = doc->FoundationWorkInfo();
        for (auto list : {foundation->FoundationWorks(), foundation->SelectionElements(),
                          foundation->AdditionalFoundationWorks(), foundation->AdditionalSelectionElements()})
            list->Add(id);
        doc->ReportInfo()->SelectedPlants()->Add(id);
    }
    return doc;
}

void BM_GreenDataGetClone(benchmark::State &state)
{
    const auto doc = LargeDocument(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->GetClone());
}
BENCHMARK(BM_GreenDataGetClone)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
