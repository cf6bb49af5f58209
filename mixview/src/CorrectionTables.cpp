/*
 * Fills two small fixed tables with their texts, row heights and colours. Both public functions
 * only collect rows of three texts and hand them to Apply, which does all the writing to the
 * sheet. The month rows are taken from fixes::SeasonCorrections, so a change there shows up here
 * without further edits.
 */
#include "CorrectionTables.h"

#include "PanelFrame.h"

#include <fixes/Fixes.h>

#include <controls/SpreadGrid.h>

#include <automation/Format.h>

#include <QString>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace mixview::correction {

namespace {
using Row = std::array<QString, 3>;

// Rows of 16 pixels (`tallRows` of them) and of 15 fill a table's design
// height exactly, so that it needs no scrolling; the heading row and the
// first column are grey.
void Apply(controls::SpreadGrid &table, const Row *rows, int count, int colWidth, int tallRows)
{
    // The numbers of rows and columns are not set here; they stay as the caller made them. With
    // the scroll bars off, rows beyond the design height could not be reached by them.
    frame::FixedSheet(table);
    table.SetDefaultRowHeight(225);
    for (int row = 1; row <= tallRows; ++row)
        table.SetRowHeight(row, 240);
    for (int c = 1; c <= 3; ++c)
        table.SetColWidth(c, colWidth);
    // The arrays count from 0, the sheet from 1.
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 3; ++c)
            table.SetText(c + 1, r + 1, rows[r][static_cast<std::size_t>(c)]);
    table.SetBlockBackColor(1, 1, 3, 1, HeaderColor);
    table.SetBlockBackColor(1, 2, 1, count, HeaderColor);
    table.SetBlockBackColor(2, 2, 3, count, frame::DataColor);
    table.SetBlockAlignment(1, 1, 3, count, Qt::AlignCenter);
    table.SetHeaders(1, 1);
}

// "3～6月", or "9月" for a row of one month.
QString MonthsText(const fixes::SeasonCorrectionRow &row)
{
    const QString first = QString::number(row.firstMonth);
    return (row.firstMonth == row.lastMonth ? first : first + u'～' + QString::number(row.lastMonth)) + u'月';
}

QString CorrectionText(automation::Currency correction)
{
    // The pattern keeps one decimal, so a correction of 1 reads "1.0" like its neighbours.
    return QString::fromStdU16String(automation::FormatNumber(correction, u"0.0"));
}
} // namespace

void ApplyRangeDesign(controls::SpreadGrid &table)
{
    static const Row rows[] = {
        {u"区分"_s, u"草本植物"_s, u"木本植物"_s},
        {u"補正率"_s, u"0.9 ～ 0.7"_s, u"0.7 ～ 0.5"_s},
    };
    // One tall row and one normal one: 240 + 225 = 465 twips.
    Apply(table, rows, 2, 1215, 1);
}

void ApplyMonthDesign(controls::SpreadGrid &table)
{
    std::vector<Row> rows{{u"施工時期"_s, u"草本植物"_s, u"木本植物"_s}};
    for (const fixes::SeasonCorrectionRow &correction : fixes::SeasonCorrections())
        rows.push_back({MonthsText(correction), CorrectionText(correction.herbaceous),
                        CorrectionText(correction.woody)});
    // With five season rows the table has six: 3 × 240 + 3 × 225 = 1395 twips. Another number of
    // seasons changes that height.
    Apply(table, rows.data(), static_cast<int>(rows.size()), 1245, 3);
}

} // namespace mixview::correction
