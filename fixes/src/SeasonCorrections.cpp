/*
 * Looks up the sowing correction for a month in a constant table, which needs no InitFixes.
 */
#include <fixes/Fixes.h>

namespace fixes {

namespace {
using automation::Currency;

// Raw figures are ten-thousandths, so 8000 is 0.8. The last row runs over the turn of the year,
// from December to February.
constexpr SeasonCorrectionRow rows[] = {
    {3, 6, Currency::FromRaw(10000), Currency::FromRaw(10000)},
    {7, 8, Currency::FromRaw(8000), Currency::FromRaw(7000)},
    {9, 9, Currency::FromRaw(10000), Currency::FromRaw(5000)},
    {10, 11, Currency::FromRaw(7000), Currency::FromRaw(5000)},
    {12, 2, Currency::FromRaw(9000), Currency::FromRaw(8000)},
};
} // namespace

std::span<const SeasonCorrectionRow> SeasonCorrections()
{
    return rows;
}

const SeasonCorrectionRow *SeasonCorrectionOf(std::int16_t month)
{
    if (month < 1 || month > 12)
        return nullptr;
    for (const SeasonCorrectionRow &row : rows) {
        if (row.Covers(month))
            return &row;
    }
    return nullptr;
}

} // namespace fixes
