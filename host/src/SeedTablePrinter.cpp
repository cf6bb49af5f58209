#include "SeedTablePrinter.h"

#include <terracore/Terracore.h>

#include <automation/Format.h>
#include <automation/Text.h>

#include <string>
#include <vector>

namespace host {

namespace {

using automation::Currency;

std::u16string shown(Currency value, const char16_t *pattern = nullptr)
{
    if (value == Currency(automation::UnsetValue))
        return u"-";
    return pattern ? automation::FormatNumber(value, pattern) : automation::ToText(value);
}

// Full-width characters take two columns of a terminal.
int displayWidth(std::u16string_view text)
{
    int width = 0;
    for (char16_t c : text)
        width += (c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F)) ? 2 : 1;
    return width;
}

struct Column
{
    const char16_t *title;
    int width;
    bool left = false;
};

const std::vector<Column> columns = {
    {u"No", 3},       {u"植物名", 28, true}, {u"A", 8},        {u"B", 6},          {u"C", 6},
    {u"D", 6},        {u"E", 6},             {u"F", 9},        {u"G", 6},          {u"W(g/m2)", 10},
    {u"W(B無)", 10},  {u"W(g/m3)", 11},
};

void printRow(std::ostream &out, const std::vector<std::u16string> &cells)
{
    std::u16string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::u16string pad(std::max(0, columns[i].width - displayWidth(cells[i])), u' ');
        line += columns[i].left ? cells[i] + pad : pad + cells[i];
        line += u' ';
    }
    while (!line.empty() && line.back() == u' ')
        line.pop_back();
    out << automation::ToUtf8(line) << '\n';
}

} // namespace

void PrintSeedTable(const terracore::GreenData &design, std::ostream &out)
{
    const auto &table = *design.CombinationCalcTable();
    const Currency thickness(design.VegetationWorkInfo()->MaterialThickness());
    out << automation::ToUtf8(u"工事名: " + design.WorkInfo()->WorkName()) << '\n'
        << automation::ToUtf8(u"吹付厚: " + shown(thickness) + u" cm") << "\n\n";

    std::vector<std::u16string> header;
    for (const auto &c : columns)
        header.push_back(c.title);
    printRow(out, header);
    for (std::int16_t i = 1; i <= table.Count(); ++i) {
        const auto row = table.Item(i);
        printRow(out, {automation::ToText(static_cast<double>(i)), row->PlantName(), shown(row->A()), shown(row->B()),
                       shown(row->C()), shown(row->D()), shown(row->E()), shown(row->F()), shown(row->G()),
                       shown(row->GetWm2(), u"0.00"), shown(row->GetWm2WithoutDepth().ToCurrency(), u"0.00"),
                       shown(row->GetWm3(automation::Variant(thickness)))});
    }
    printRow(out, {u"", u"合計", shown(table.TotalA()), u"", u"", u"", u"", u"", u"",
                   shown(table.TotalWm2(), u"0.00"), shown(table.TotalWm2WithoutDepth(), u"0.00"),
                   shown(table.TotalWm3(thickness))});
}

} // namespace host
