/*
 * Prints a SeedTable as text in columns for a terminal, and gives the report and the view their
 * text for a figure. PrintSeedTable writes the head lines, then passes titles, plant rows and
 * totals through PrintLine, which pads each cell to its column. Cells are matched to columns by
 * position, so each list must follow the order of Columns.
 */
#include "SeedTablePrinter.h"

#include "SeedTable.h"

#include <automation/Format.h>

#include <QStringList>

#include <vector>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

// Full-width characters take two columns of a terminal.
int DisplayWidth(const QString &text)
{
    // Half-width katakana, U+FF61 to U+FF9F, count as one though they lie above the limit: 植物名 is
    // 6 wide, and W(B無) is also 6.
    int width = 0;
    for (const QChar c : text)
        width += (c.unicode() >= 0x1100 && !(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 2 : 1;
    return width;
}

struct Column
{
    QString title;
    int width;
    bool left = false;
};

// The mix column widens with its basis: the title alone is 9 wide, so a basis of more than 3
// columns passes the minimum of 12.
std::vector<Column> Columns(const SeedTable &table)
{
    return {{u"No"_s, 3},
            {u"植物名"_s, 26, true},
            {u"A"_s, 7},
            {u"B"_s, 6},
            {u"C"_s, 6},
            {u"D"_s, 6},
            {u"E"_s, 6},
            {u"F"_s, 9},
            {u"G"_s, 6},
            {u"W(g/m2)"_s, 9},
            {u"W(B無)"_s, 9},
            {u"W(g/m3)"_s, 10},
            {u"配合量(g)"_s + table.quantityBasis,
             std::max(12, DisplayWidth(u"配合量(g)"_s + table.quantityBasis))},
            {u"発注量(kg)"_s, 10}};
}

// A line may have fewer cells than columns but not more, as the cell index picks the column.
void PrintLine(std::ostream &out, const std::vector<Column> &columns, const QStringList &cells)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // Text wider than its column is printed whole and moves the rest of the line, rather than
        // being cut.
        const QString pad(std::max(0, columns[static_cast<std::size_t>(i)].width - DisplayWidth(cells[i])),
                          u' ');
        line += columns[static_cast<std::size_t>(i)].left ? cells[i] + pad : pad + cells[i];
        line += u' ';
    }
    out << line.trimmed().toStdString() << '\n';
}

QString FactorCell(const SeedTableRow &row, Factor f)
{
    return FigureText(row.Of(f)) + (row.IsOverridden(f) ? u"*"_s : QString());
}

} // namespace

// Without a pattern the value gets the digits that ToText gives it; unset is a dash either way.
QString FigureText(Currency value, const char16_t *pattern)
{
    if (value == automation::UnsetCurrency)
        return u"-"_s;
    return QString::fromStdU16String(pattern ? automation::FormatNumber(value, pattern)
                                             : automation::ToText(value));
}

void PrintSeedTable(const SeedTable &table, std::ostream &out)
{
    const auto line = [&out](const QString &text) { out << text.toStdString() << '\n'; };
    line(u"工事名: "_s + table.workName);
    line(u"工法: "_s + (table.workMethodName.isEmpty() ? u"-"_s : table.workMethodName));
    line(u"吹付厚: "_s + FigureText(table.thickness) + u" cm"_s);
    line(u"施工面積: "_s + FigureText(table.siteArea) + u" m2"_s);
    out << '\n';
    const auto columns = Columns(table);
    QStringList header;
    for (const auto &c : columns)
        header << c.title;
    PrintLine(out, columns, header);
    int no = 0;
    for (const SeedTableRow &row : table.rows) {
        QStringList cells{QString::number(++no), row.plantName, FigureText(row.A)};
        for (const Factor f : DerivedFactors)
            cells << FactorCell(row, f);
        // The two W per m² and the order have two decimals; W per m³ and the mix go without a
        // pattern.
        cells << FigureText(row.wm2, u"0.00") << FigureText(row.wm2WithoutDepth, u"0.00")
              << FigureText(row.wm3) << FigureText(row.mixQuantity) << FigureText(row.orderKg, u"0.00");
        PrintLine(out, columns, cells);
    }
    // The six empty cells after the total of A stand for factors B to G.
    PrintLine(out, columns,
              {QString(), u"合計"_s, FigureText(table.totalA), QString(), QString(), QString(), QString(),
               QString(), QString(), FigureText(table.totalWm2, u"0.00"),
               FigureText(table.totalWm2WithoutDepth, u"0.00"), FigureText(table.totalWm3),
               FigureText(table.totalMixQuantity), FigureText(table.totalOrderKg, u"0.00")});
    out << "\n" << u"* は手入力の値です。"_s.toStdString() << '\n';
}

} // namespace host
