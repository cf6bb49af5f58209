/*
 * Checks a figure typed into the table and answers with a sentence for the user, or with nothing
 * when it will do; the allowed range is looked up by key in the design file's field tables.
 */
#include "TableEntry.h"

#include "DesignFields.h"
#include "StepWidgets.h"

#include <QRegularExpression>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

QString Number(double value)
{
    // 10.0000 becomes 10 and 0.5000 becomes 0.5: the point goes too when only zeros follow it.
    return QString::number(value, 'f', 4).remove(QRegularExpression(u"\\.?0+$"_s));
}

std::optional<QString> OutsideOf(const QString &what, Currency value, FieldRange range)
{
    const double v = value.ToDouble();
    // Both ends of the range are allowed.
    if (v >= range.min && v <= range.max)
        return std::nullopt;
    return u"%1 は %2 から %3 までの値にしてください（入力: %4）。"_s.arg(
        what, Number(range.min), Number(range.max), QString::fromStdU16String(value.ToString()));
}

} // namespace

std::optional<QString> ExpectedCountProblem(const std::optional<Currency> &value)
{
    if (!value)
        return std::nullopt;
    return OutsideOf(u"A（発生期待本数）"_s, *value, RangeOf(PlantFields(), "expectedCount"_L1));
}

std::optional<QString> FactorProblem(Factor factor, const std::optional<Currency> &value)
{
    if (!value)
        return std::nullopt;
    const QString name(FactorKey(factor));
    // Zero and negative figures are turned away first, whatever range the field table gives.
    if (*value <= Currency(0))
        return u"%1 は 0 より大きい値にしてください（入力: %2）。"_s.arg(
            name, QString::fromStdU16String(value->ToString()));
    return OutsideOf(name, *value, RangeOf(OverrideFields(), FactorKey(factor)));
}

} // namespace host
