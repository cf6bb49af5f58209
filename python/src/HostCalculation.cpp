#include "Bindings.h"
#include "QtConversions.h"

#include <CsvReport.h>
#include <FactorDerivation.h>
#include <HostDesign.h>
#include <SeedTable.h>
#include <SeedTablePrinter.h>

#include <terracore/Terracore.h>

#include <pybind11/functional.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <sstream>

namespace pyterracore {

namespace {

using automation::Currency;
using host::Factor;
using host::HostDesign;

// A row's figures without its row object and five attribute lookups,
// which cost a script more than the figures themselves.
using Quantities = std::tuple<Currency, Currency, Currency, Currency, Currency>;
std::vector<Quantities> QuantitiesOf(const host::SeedTable &table)
{
    std::vector<Quantities> rows;
    rows.reserve(table.rows.size());
    for (const host::SeedTableRow &row : table.rows)
        rows.emplace_back(row.wm2, row.wm2WithoutDepth, row.wm3, row.mixQuantity, row.orderKg);
    return rows;
}

// B to G as properties named by their letters, of a record that gives
// factor `f` with `of(record, f)`.
template <class Cls, class Of> void BindFactors(Cls &cls, Of of)
{
    for (const Factor f : host::DerivedFactors) {
        const std::string name = FactorLetter(f);
        cls.def_property_readonly(
            name.c_str(), [f, of](const typename Cls::type &record) { return of(record, f); },
            ("Factor " + name + ".").c_str());
    }
}

void BindFactorValues(py::module_ &g)
{
    py::class_<host::FactorValues> cls(g, "FactorValues", docs::FactorValues);
    cls.def_readonly("germinatingDepth", &host::FactorValues::germinatingDepth);
    BindFactors(cls, [](const host::FactorValues &v, Factor f) { return v.Of(f); });
}

void BindSeedTable(py::module_ &g)
{
    using host::SeedTableRow;
    py::class_<SeedTableRow> row(g, "SeedTableRow", docs::SeedTableRow);
    row.def_readonly("plantName", &SeedTableRow::plantName)
        .def_readonly("usedTypeName", &SeedTableRow::usedTypeName)
        .def_readonly("A", &SeedTableRow::A);
    BindFactors(row, [](const SeedTableRow &r, Factor f) { return r.Of(f); });
    row.def_property_readonly(
        "overridden",
        [](const SeedTableRow &r) {
            py::list letters;
            for (const Factor f : host::DerivedFactors) {
                if (r.IsOverridden(f))
                    letters.append(FactorLetter(f));
            }
            return py::tuple(letters);
        },
        "The letters of the factors set by hand, in the order B to G.");
    row.def_readonly("wm2", &SeedTableRow::wm2, docs::SeedTableRow_wm2)
        .def_readonly("wm2WithoutDepth", &SeedTableRow::wm2WithoutDepth, docs::SeedTableRow_wm2WithoutDepth)
        .def_readonly("wm3", &SeedTableRow::wm3, docs::SeedTableRow_wm3)
        .def_readonly("mixQuantity", &SeedTableRow::mixQuantity, docs::SeedTableRow_mixQuantity)
        .def_readonly("orderKg", &SeedTableRow::orderKg, docs::SeedTableRow_orderKg);

    using host::SeedTable;
    py::class_<SeedTable>(g, "SeedTable", docs::SeedTable)
        .def_readonly("summary", &SeedTable::summary, "The design summary (DesignSummary).")
        .def_readonly("answers", &SeedTable::answers, "The answers of the selection (SelectionAnswers).")
        .def_readonly("workName", &SeedTable::workName)
        .def_readonly("workMethodName", &SeedTable::workMethodName)
        .def_readonly("thickness", &SeedTable::thickness, docs::SeedTable_thickness)
        .def_readonly("quantityBasis", &SeedTable::quantityBasis, docs::SeedTable_quantityBasis)
        .def_readonly("siteArea", &SeedTable::siteArea)
        .def_readonly("rows", &SeedTable::rows)
        .def_readonly("totalA", &SeedTable::totalA)
        .def_readonly("totalWm2", &SeedTable::totalWm2)
        .def_readonly("totalWm2WithoutDepth", &SeedTable::totalWm2WithoutDepth)
        .def_readonly("totalWm3", &SeedTable::totalWm3)
        .def_readonly("totalMixQuantity", &SeedTable::totalMixQuantity)
        .def_readonly("totalOrderKg", &SeedTable::totalOrderKg)
        .def("Quantities", &QuantitiesOf,
             "The seed quantities of every row in one call, a tuple per plant: (wm2, wm2WithoutDepth, wm3, "
             "mixQuantity, orderKg). The same Decimals as the rows' attributes, without a call for each.");
}

void BindDerivation(py::module_ &g)
{
    g.def("GerminatingDepthOf", &host::GerminatingDepthOf, py::arg("plant"), docs::GerminatingDepthOf);
    g.def("UsesThickness", &host::UsesThickness, py::arg("vegetationWorkID"), docs::UsesThickness);
    g.def(
        "ThicknessCorrection",
        [](const terracore::GreenData &design, Currency depth) {
            return host::ThicknessCorrection(WithParts(design), depth);
        },
        py::arg("design"), py::arg("depth"), docs::ThicknessCorrection);
    g.def("SiteCorrection", OnParts(&host::SiteCorrection), py::arg("design"), docs::SiteCorrection);
    g.def(
        "IsInSowingSeason",
        [](const terracore::PlantProperties &plant, Whole<std::int16_t> month) {
            return host::IsInSowingSeason(plant, month.value);
        },
        py::arg("plant"), py::arg("month"), docs::IsInSowingSeason);
    g.def(
        "SeasonCorrection",
        [](Whole<std::int16_t> month, bool woody) { return host::SeasonCorrection(month.value, woody); },
        py::arg("month"), py::arg("woody"), docs::SeasonCorrection);
    g.def("SeedingSeasonCorrection", &host::SeedingSeasonCorrection, py::arg("design"), py::arg("plant"),
          docs::SeedingSeasonCorrection);
    g.def("MissingFactors", OnWhole(&host::MissingFactors), py::arg("host"), docs::MissingFactors);
    g.def("GerminationFactor", &host::GerminationFactor, py::arg("plant"), docs::GerminationFactor);
    g.def("GrainFactor", &host::GrainFactor, py::arg("plant"), docs::GrainFactor);
    g.def("PurityFactor", &host::PurityFactor, py::arg("plant"), docs::PurityFactor);
    g.def(
        "DeriveFactorsOf",
        [](const HostDesign &h, Whole<std::int16_t> index) {
            RequireWhole(h);
            return host::DeriveFactorsOf(h, index.value);
        },
        py::arg("host"), py::arg("index"), docs::DeriveFactorsOf);
    g.def("ApplyFactors", OnWhole(&host::ApplyFactors), py::arg("host"), docs::ApplyFactors);
}

void BindTable(py::module_ &g)
{
    g.def("BuildSeedTable", OnWhole(&host::BuildSeedTable), py::arg("host"), docs::BuildSeedTable);
    g.def("OrderKilograms", &host::OrderKilograms, py::arg("gramsPerM2"), py::arg("area"),
          docs::OrderKilograms);
    g.def(
        "PlantPlace",
        [](Whole<std::int16_t> index, const QString &plantName) {
            return host::PlantPlace(index.value, plantName);
        },
        py::arg("index"), py::arg("plantName"), docs::PlantPlace);
    g.def(
        "FigureText",
        [](Currency value, std::optional<std::u16string> pattern) {
            return host::FigureText(value, pattern ? pattern->c_str() : nullptr);
        },
        py::arg("value"), py::arg("pattern") = py::none(), docs::FigureText);
    g.def("QuantityText", &host::QuantityText, py::arg("value"), docs::QuantityText);
    g.def("ParseFigure", &host::ParseFigure, py::arg("text"), docs::ParseFigure);
    g.def(
        "PrintSeedTable",
        [](const host::SeedTable &table) {
            std::ostringstream out;
            host::PrintSeedTable(table, out);
            return out.str();
        },
        py::arg("table"), docs::PrintSeedTable);
    // The day a report is made: today unless a script gives one.
    const auto day = [](const std::optional<QDate> &made) { return made ? *made : QDate::currentDate(); };
    g.def(
        "CsvReportLines",
        [day](const host::SeedTable &table, const std::optional<QDate> &made) {
            return host::CsvReportLines(table, day(made));
        },
        py::arg("table"), py::arg("made") = py::none(), docs::CsvReportLines);
    g.def(
        "WriteCsvReport",
        [day](const host::SeedTable &table, const std::filesystem::path &path,
              const host::ReportProgress &progress, const std::optional<QDate> &made) {
            return host::WriteCsvReport(table, PathText(path), progress, day(made));
        },
        py::arg("table"), py::arg("path"), py::arg("progress") = py::none(), py::arg("made") = py::none(),
        docs::WriteCsvReport);
}

} // namespace

void BindHostCalculation(py::module_ &g)
{
    BindFactorValues(g);
    BindSeedTable(g);
    BindDerivation(g);
    BindTable(g);
}

} // namespace pyterracore
