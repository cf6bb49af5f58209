/*
 * Judges what a user types into a cell of the table against the range of the matching design
 * field. Text that is no number or lies outside the limits is refused with a message and no value.
 */
#include "TableEntry.h"

#include "DesignFields.h"
#include "JsonFields.h"
#include "SeedTablePrinter.h"

namespace host {

using namespace Qt::StringLiterals;

namespace {

TableEntry Check(const QString &column, const QString &typed, const FieldRange &range)
{
    const QString text = typed.trimmed();
    // An empty cell is not an error: it gives a default entry without a message.
    if (text.isEmpty())
        return {};
    const std::optional<automation::Currency> value = ParseFigure(text);
    if (!value)
        return {TableEntry::Verdict::Refused, std::nullopt,
                u"%1: 「%2」は数値ではありません。"_s.arg(column, text)};
    const double v = value->ToDouble();
    if (v < range.min || v > range.max) {
        // Figures have four decimals, so a minimum of 0.0001 is worded as "greater than 0".
        const QString lowest =
            range.min > 0 && range.min <= 0.0001 ? u"0 より大きく"_s : NumberText(range.min) + u" 以上"_s;
        return {
            TableEntry::Verdict::Refused, std::nullopt,
            u"%1: %2 は使えません（%3 %4 以下の数値）。"_s.arg(column, text, lowest, NumberText(range.max))};
    }
    // Unlike a refusal, this keeps the value beside the warning.
    if (v > range.usual) {
        return {TableEntry::Verdict::Unusual, value,
                u"%1: %2 は %3 を超えています。割合は小数で入れます（60 % なら 0.6）。"_s.arg(
                    column, text, NumberText(range.usual))};
    }
    return {TableEntry::Verdict::Accepted, value, {}};
}

} // namespace

TableEntry CheckExpectedCount(const QString &text)
{
    // The key must name an entry of PlantFields, as its range is read directly.
    return Check(u"A"_s, text, FindField(PlantFields(), "expectedCount"_L1)->range);
}

TableEntry CheckFactor(Factor factor, const QString &text)
{
    return Check(QString(FactorKey(factor)), text, FindField(OverrideFields(), FactorKey(factor))->range);
}

} // namespace host
