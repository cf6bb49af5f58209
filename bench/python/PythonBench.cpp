// A design of 100 plants computed from Python with the terracore package,
// beside the same calls made in C++ (goal: Python within 2× C++). Three
// jobs: the design as greenhost computes it (the factors derived from the
// design and the seeding-rate table built) with its totals read; the same
// with every plant's five seed quantities read as well, in Python from each
// row's attributes or all at once with SeedTable.Quantities(); and the
// library's own calls row by row (GetWm2, GetWm2WithoutDepth and GetWm3 of
// each row, then the four totals). Each figure read in Python is a new
// Decimal, and each attribute or call more, which cost more than the
// calculation that gives it.
// --benchmark_enable_random_interleaving=true runs them side by side.

#include "DesignReader.h"
#include "FactorDerivation.h"
#include "RepeatedDesign.h"
#include "SeedTable.h"
#include "Statistics.h"

#include <terracore/Terracore.h>

#include <benchmark/benchmark.h>
#include <pybind11/embed.h>

#include <algorithm>
#include <vector>

namespace py = pybind11;

namespace {

constexpr int Plants = 100;

// What a script does, in the module's terms.
constexpr const char *Script = R"py(
from terracore import greenhost

def design(host):
    greenhost.ApplyFactors(host)
    table = greenhost.BuildSeedTable(host)
    return table.totalWm2, table.totalWm3, table.totalMixQuantity, table.totalOrderKg

def design_figures(host):
    greenhost.ApplyFactors(host)
    table = greenhost.BuildSeedTable(host)
    figures = [(row.wm2, row.wm2WithoutDepth, row.wm3, row.mixQuantity, row.orderKg) for row in table.rows]
    return figures, table.totalWm2, table.totalWm3, table.totalMixQuantity, table.totalOrderKg

def design_quantities(host):
    greenhost.ApplyFactors(host)
    table = greenhost.BuildSeedTable(host)
    return table.Quantities(), table.totalWm2, table.totalWm3, table.totalMixQuantity, table.totalOrderKg

def row_by_row(host, thickness=5):
    greenhost.ApplyFactors(host)
    table = host.design.CombinationCalcTable
    for row in table:
        row.GetWm2()
        row.GetWm2WithoutDepth()
        row.GetWm3(thickness)
    return table.TotalA, table.TotalWm2, table.TotalWm2WithoutDepth, table.TotalWm3(thickness)
)py";

automation::Currency Totals(const host::SeedTable &table)
{
    return table.totalWm2 + table.totalWm3 + table.totalMixQuantity + table.totalOrderKg;
}

automation::Currency Design(const host::HostDesign &host)
{
    host::ApplyFactors(host);
    return Totals(host::BuildSeedTable(host));
}

automation::Currency DesignFigures(const host::HostDesign &host)
{
    host::ApplyFactors(host);
    const host::SeedTable table = host::BuildSeedTable(host);
    automation::Currency sum;
    for (const host::SeedTableRow &row : table.rows)
        sum += row.wm2 + row.wm2WithoutDepth + row.wm3 + row.mixQuantity + row.orderKg;
    return sum + Totals(table);
}

// Per m³ of a 5 cm layer, the tree sample's, as the script's default.
automation::Currency RowByRow(const host::HostDesign &host)
{
    const std::int16_t thickness = 5;
    host::ApplyFactors(host);
    const auto &table = *host.design->CombinationCalcTable();
    const automation::Variant perM3(thickness);
    automation::Currency sum;
    for (std::int16_t i = 1; i <= table.Count(); ++i) {
        const auto row = table.Item(i);
        sum += row->GetWm2() + row->GetWm2WithoutDepth().ToCurrency() + row->GetWm3(perM3);
    }
    return sum + table.TotalA() + table.TotalWm2() + table.TotalWm2WithoutDepth() +
           table.TotalWm3(automation::Currency(thickness));
}

host::HostDesign DesignInCpp()
{
    return host::ReadDesignJson(bench::RepeatedDesign(Plants), QStringLiteral("bench.json"));
}

void BM_InCpp(benchmark::State &state, automation::Currency (*job)(const host::HostDesign &))
{
    const host::HostDesign host = DesignInCpp();
    for (auto _ : state)
        benchmark::DoNotOptimize(job(host));
}

// The same job as the script's function `job`, on the same design read by
// the module.
void BM_InPython(benchmark::State &state, const char *job)
{
    py::dict scope;
    py::exec(Script, scope);
    const QByteArray json = bench::RepeatedDesign(Plants);
    const py::object host =
        py::module_::import("terracore.greenhost")
            .attr("ReadDesignJson")(py::bytes(json.constData(), json.size()), "bench.json");
    const py::object function = scope[job];
    for (auto _ : state)
        benchmark::DoNotOptimize(function(host).ptr());
}

void Runs(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", bench::Smallest);
}

BENCHMARK_CAPTURE(BM_InCpp, Design, &Design)->Apply(Runs);
BENCHMARK_CAPTURE(BM_InPython, Design, "design")->Apply(Runs);
BENCHMARK_CAPTURE(BM_InCpp, DesignFigures, &DesignFigures)->Apply(Runs);
BENCHMARK_CAPTURE(BM_InPython, DesignFigures, "design_figures")->Apply(Runs);
BENCHMARK_CAPTURE(BM_InPython, DesignQuantities, "design_quantities")->Apply(Runs);
BENCHMARK_CAPTURE(BM_InCpp, RowByRow, &RowByRow)->Apply(Runs);
BENCHMARK_CAPTURE(BM_InPython, RowByRow, "row_by_row")->Apply(Runs);

} // namespace

int main(int argc, char **argv)
{
    py::scoped_interpreter python;
    py::module_::import("sys").attr("path").attr("insert")(0, PACKAGE_DIR);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
