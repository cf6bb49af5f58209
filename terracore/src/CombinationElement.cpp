/*
 * Computes one row's weights by dividing A by a product of factors. GetWm2 and GetWm2WithoutDepth
 * differ only in whether m_b takes part, and GetWm3 builds on the rounded result of GetWm2. An
 * unset input, or a factor of 0, ends as −999, which the table's totals test for.
 */
#include <terracore/CombinationElement.h>

#include "Support.h"

#include <automation/Format.h>

#include <initializer_list>

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"CombinationElement";
using automation::UnsetCurrency;

/// A divisor factor is usable when it is set and not 0.
bool IsUsableFactor(automation::Currency factor)
{
    return factor != UnsetCurrency && factor != automation::Currency{0};
}

bool AllUsable(std::initializer_list<automation::Currency> factors)
{
    for (auto factor : factors)
        if (!IsUsableFactor(factor))
            return false;
    return true;
}

/// A ÷ product rounded to two decimals; −999 when the double product is 0.
automation::Currency RoundedQuotient(automation::Currency a, double product)
{
    // Kept next to the division so that it holds for both callers. With A = 1000 and a product of
    // 384 the quotient 2.604… becomes 2.6.
    if (product == 0.0)
        return UnsetCurrency;
    const double quotient = a.ToDouble() / product;
    return detail::Calculating(Source, [quotient] { return automation::RoundToPlaces(quotient, 2); });
}

} // namespace

std::shared_ptr<CombinationElement> CombinationElement::GetClone() const
{
    return detail::MakeClone(*this);
}

void CombinationElement::Copy(const std::shared_ptr<CombinationElement> &element) const
{
    auto &to = detail::Require(element, Source);
    to.SetPlantID(m_plantID);
    to.SetSavingType(m_savingType);
    to.SetUsedType(m_usedType);
    to.SetPlantName(m_plantName);
    to.SetA(m_a);
    to.SetB(m_b);
    to.SetGerminatingDepth(m_germinatingDepth);
    to.SetC(m_c);
    to.SetD(m_d);
    to.SetE(m_e);
    to.SetF(m_f);
    to.SetG(m_g);
}

// m_b is neither tested nor multiplied, so a row whose m_b is unset still gets a result here. The
// unset value also travels inside the Variant as a Currency, so the table can call ToCurrency on
// either outcome.
automation::Variant CombinationElement::GetWm2WithoutDepth() const
{
    if (m_a == UnsetCurrency || !AllUsable({m_c, m_d, m_e, m_f, m_g}))
        return automation::Variant(UnsetCurrency);
    const double product = m_c.ToDouble() * m_d.ToDouble() * m_e.ToDouble() * m_f.ToDouble() * m_g.ToDouble();
    return automation::Variant(RoundedQuotient(m_a, product));
}

automation::Currency CombinationElement::GetWm2() const
{
    // A is tested only for unset: an A of 0 is valid and gives 0, whereas a 0 among the factors
    // gives −999.
    if (m_a == UnsetCurrency || !AllUsable({m_b, m_c, m_d, m_e, m_f, m_g}))
        return UnsetCurrency;
    const double product =
        m_c.ToDouble() * m_b.ToDouble() * m_d.ToDouble() * m_e.ToDouble() * m_f.ToDouble() * m_g.ToDouble();
    return RoundedQuotient(m_a, product);
}

automation::Currency CombinationElement::GetWm3(const automation::Variant &aMaterialThickness) const
{
    // The unset test must come before the scaling, or −999 would be multiplied like a real weight.
    // For a weight of 1.25 and a thickness of 5 the result is 1.25 × 100 ÷ 5 = 25.
    const automation::Currency w = GetWm2();
    if (w == UnsetCurrency)
        return UnsetCurrency;
    return detail::Calculating(Source, [w, &aMaterialThickness] {
        const automation::Variant perCubicMetre = automation::Variant(w * automation::Currency{100});
        return (perCubicMetre / aMaterialThickness).ToCurrency();
    });
}

} // namespace terracore
