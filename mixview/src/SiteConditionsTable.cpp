/*
 * Fills the fixed table of site conditions and colours it for a design. ApplyDesign writes texts,
 * sizes and merged cells; Mark then changes text colours alone and can be repeated for each new
 * design. Both rely on the same layout, two rows for each of the four factors.
 */
#include "SiteConditionsTable.h"

#include "PanelFrame.h"

#include <controls/SpreadGrid.h>

#include <array>

using namespace Qt::StringLiterals;

namespace mixview::siteconditions {

namespace {
// One grid row. The rows come in pairs: the first names the two cases, the second gives their
// factor values.
struct Row
{
    QString factor;
    QString condition;
    QString harsh;
    QString other;
};

const std::array<Row, 8> &Rows()
{
    static const std::array<Row, 8> rows{{
        {u"c1"_s, u"のり面勾配"_s, u"50度以上"_s, u"50度未満"_s},
        {{}, {}, u"0.9"_s, u"1.0"_s},
        {u"c2"_s, u"土質"_s, u"硬岩"_s, u"その他"_s},
        {{}, {}, u"0.9"_s, u"1.0"_s},
        {u"c3"_s, u"のり面方位"_s, u"南面で硬岩"_s, u"その他"_s},
        {{}, {}, u"0.8"_s, u"1.0"_s},
        {u"c4"_s, u"乾燥地"_s, u"降水量1000mm未満"_s, u"1000mm以上"_s},
        {u"c4"_s, u"乾燥地"_s, u"0.7"_s, u"1.0"_s},
    }};
    return rows;
}
} // namespace

void ApplyDesign(controls::SpreadGrid &table)
{
    frame::FixedSheet(table);
    table.SetColWidth(1, 450);
    table.SetColWidth(2, 1260);
    table.SetColWidth(3, 1965);
    table.SetColWidth(4, 1620);
    // Seven rows of 16 pixels and one of 15 fill the design height exactly.
    table.SetDefaultRowHeight(240);
    table.SetRowHeight(8, 225);
    for (int row = 1; row <= 8; ++row) {
        const Row &r = Rows()[static_cast<std::size_t>(row - 1)];
        if (!r.factor.isEmpty())
            table.SetText(1, row, r.factor);
        if (!r.condition.isEmpty())
            table.SetText(2, row, r.condition);
        table.SetText(3, row, r.harsh);
        table.SetText(4, row, r.other);
    }
    // Each factor's name and condition stand once beside its two rows.
    for (int k = 1; k <= 4; ++k) {
        // Factor k starts at row 2k - 1, so k = 3 merges rows 5 and 6 in columns 1 and 2.
        table.AddCellSpan(1, 2 * k - 1, 1, 2);
        table.AddCellSpan(2, 2 * k - 1, 1, 2);
    }
    table.SetBlockBackColor(1, 1, 2, 8, frame::HeaderColor);
    table.SetBlockBackColor(3, 1, 4, 8, frame::DataColor);
    table.SetBlockAlignment(1, 1, 4, 8, Qt::AlignCenter);
    // A factor is read with its name and its condition; the table has no
    // heading row.
    table.SetHeaders(0, 2);
}

void Mark(controls::SpreadGrid &table, const CombinationCalcModule::SiteCorrection &correction,
          const std::array<bool, 4> &given)
{
    const std::array<automation::Currency, 4> factors{correction.c1, correction.c2, correction.c3,
                                                      correction.c4};
    for (int k = 1; k <= 4; ++k) {
        // Checked before the value, because an unset input still yields a factor: unset
        // precipitation gives c4 = 0.7, which would otherwise be marked as the harsh case.
        if (!given[static_cast<std::size_t>(k - 1)]) {
            table.SetBlockForeColor(3, 2 * k - 1, 4, 2 * k, OtherColor);
            continue;
        }
        // The case is read back from the factor: 1 means column 4 applies, anything else column 3.
        // With c1 = 0.9, rows 1 and 2 turn blue in column 3 and grey in column 4. A harsh factor
        // of exactly 1 could not be told apart.
        const bool harsh = factors[static_cast<std::size_t>(k - 1)] != automation::Currency(1);
        const int applicable = harsh ? 3 : 4;
        const int other = harsh ? 4 : 3;
        // Both sides are coloured on each call, so no mark from the previous design remains.
        table.SetBlockForeColor(other, 2 * k - 1, other, 2 * k, OtherColor);
        table.SetBlockForeColor(applicable, 2 * k - 1, applicable, 2 * k, ApplicableColor);
    }
}

} // namespace mixview::siteconditions
