/*
 * Lays the finished seeding-rate table out as text in columns and holds the conversions between
 * figures and text. PrintSeedTable writes the summary, a header, the plants and the totals. Each
 * of the three kinds of table line goes through PrintLine, which pads by terminal columns and not
 * by characters. Nothing is calculated here: −999 is only turned into "-".
 */
#include "SeedTablePrinter.h"

#include "SeedTable.h"

#include <automation/Error.h>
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
    int width = 0;
    // Half-width katakana (U+FF61 to U+FF9F) lie above the first limit but take one column, so
    // they are taken out again.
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

// The order here is the order of the cells in PrintSeedTable: 14 columns, matched by position. The
// mix column grows with its caption: 配合量(g) takes 9 columns and （100m2当り） 13, so the width is 22
// instead of the minimum of 12.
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

// Needs a column for every cell. A cell wider than its column is not cut; it gets no padding and
// pushes the rest of the line to the right.
void PrintLine(std::ostream &out, const std::vector<Column> &columns, const QStringList &cells)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString pad(std::max(0, columns[static_cast<std::size_t>(i)].width - DisplayWidth(cells[i])),
                          u' ');
        line += columns[static_cast<std::size_t>(i)].left ? cells[i] + pad : pad + cells[i];
        line += u' ';
    }
    // The line break is added after TerminalText, which would write it as \x0a.
    out << TerminalText(line.trimmed()).toStdString() << '\n';
}

QString FactorCell(const SeedTableRow &row, Factor f)
{
    // The mark is part of the cell, so it counts towards the width when the cell is padded.
    return FigureText(row.Of(f)) + (row.IsOverridden(f) ? u"*"_s : QString());
}

} // namespace

QString FigureText(Currency value, const char16_t *pattern)
{
    // The unset value is an ordinary number to the formatter and would print as −999, so it is
    // caught first.
    if (value == automation::UnsetCurrency)
        return u"-"_s;
    return QString::fromStdU16String(pattern ? automation::FormatNumber(value, pattern)
                                             : automation::ToText(value));
}

QString QuantityText(Currency value)
{
    return FigureText(value, u"0.00");
}

std::optional<Currency> ParseFigure(const QString &text)
{
    // Parse reports bad text by throwing; the error ends here and callers test the optional
    // instead.
    try {
        return Currency::Parse(text.toStdU16String());
    } catch (const automation::Error &) {
        return std::nullopt;
    }
}

QString TerminalText(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Two hex digits are enough for the controls below 0x20 and 0x7F; those from 0x80 to 0x9F
        // get the four-digit form.
        if (u < 0x20 || u == 0x7F)
            safe += u"\\x%1"_s.arg(int(u), 2, 16, QChar(u'0'));
        else if (u >= 0x80 && u < 0xA0)
            safe += u"\\u%1"_s.arg(int(u), 4, 16, QChar(u'0'));
        else
            safe += c;
    }
    return safe;
}

void PrintSeedTable(const SeedTable &table, std::ostream &out)
{
    const auto line = [&out](const QString &text) { out << TerminalText(text).toStdString() << '\n'; };
    for (const ReportFact &fact : table.summary)
        line(fact.caption + u": "_s + fact.value + (fact.unit.isEmpty() ? QString() : u' ' + fact.unit));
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
        cells << QuantityText(row.wm2) << QuantityText(row.wm2WithoutDepth) << QuantityText(row.wm3)
              << QuantityText(row.mixQuantity) << QuantityText(row.orderKg);
        PrintLine(out, columns, cells);
    }
    // The factors have no total: six empty cells stand in for B to G, so that the seed totals fall
    // under their own columns.
    PrintLine(out, columns,
              {QString(), u"合計"_s, FigureText(table.totalA), QString(), QString(), QString(), QString(),
               QString(), QString(), QuantityText(table.totalWm2), QuantityText(table.totalWm2WithoutDepth),
               QuantityText(table.totalWm3), QuantityText(table.totalMixQuantity),
               QuantityText(table.totalOrderKg)});
    out << "\n" << u"* は手入力の値です。"_s.toStdString() << '\n';
}

} // namespace host
