#pragma once

#include <automation/Currency.h>

#include <cstdint>

namespace fixes {

/// One row of the guideline correction for sowing outside the suitable
/// season: the works months it covers, from firstMonth to lastMonth (a row
/// whose last month comes before its first runs over the new year), and
/// the correction for herbaceous and for woody plants.
struct SeasonCorrectionRow
{
    std::int16_t firstMonth = 0;
    std::int16_t lastMonth = 0;
    automation::Currency herbaceous;
    automation::Currency woody;

    /// Whether works month `month` lies in the row.
    constexpr bool Covers(std::int16_t month) const
    {
        return firstMonth <= lastMonth ? month >= firstMonth && month <= lastMonth
                                       : month >= firstMonth || month <= lastMonth;
    }
};

} // namespace fixes
