/*
 * Totals the rows of a combination table. The three weight totals hand a per-row calculation of
 * CombinationElement to one summing template, which gives up at the first unset result, while
 * TotalA adds a stored value directly. An empty table yields the unset value in all four totals,
 * so callers can tell it from a real sum of 0.
 */
#include <terracore/CombinationCalcTable.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = CombinationCalcTable::ErrorSource;
using automation::UnsetCurrency;

/// Adds up `result(row)` over the rows in order and stops with −999 at the
/// first row whose result is unset; rows after it are not evaluated.
template <class Result>
automation::Currency SumUntilUnset(const std::vector<std::shared_ptr<CombinationElement>> &rows,
                                   Result result)
{
    // Without this test an empty table would report 0. Rows giving 1.5 and 2 sum to 3.5; rows
    // giving 1.5, −999 and 2 give −999.
    if (detail::CountOf(rows.size(), Source) == 0)
        return UnsetCurrency;
    automation::Currency sum{0};
    for (const auto &row : rows) {
        const automation::Currency w = result(detail::Require(row, Source));
        if (w == UnsetCurrency)
            return UnsetCurrency;
        detail::Calculating(Source, [&sum, w] { sum += w; });
    }
    return sum;
}

} // namespace

automation::Currency CombinationCalcTable::TotalA() const
{
    if (Count() == 0)
        return UnsetCurrency;
    automation::Currency sum{0};
    for (const auto &row : Elements()) {
        const automation::Currency a = detail::Require(row, Source).A();
        detail::Calculating(Source, [&sum, a] { sum += a; });
    }
    return sum;
}

automation::Currency CombinationCalcTable::TotalWm2() const
{
    return SumUntilUnset(Elements(), [](const CombinationElement &row) { return row.GetWm2(); });
}

automation::Currency CombinationCalcTable::TotalWm2WithoutDepth() const
{
    return SumUntilUnset(Elements(),
                         [](const CombinationElement &row) { return row.GetWm2WithoutDepth().ToCurrency(); });
}

automation::Currency CombinationCalcTable::TotalWm3(automation::Currency theMaterialThickness) const
{
    const automation::Variant thickness(theMaterialThickness);
    return SumUntilUnset(Elements(),
                         [&thickness](const CombinationElement &row) { return row.GetWm3(thickness); });
}

} // namespace terracore
