#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace automation::detail {

/// A number read from text: sign, decimal digits without leading zeros and
/// the power of ten of the last digit ("-12.5e1" → negative, "125", 0).
struct DecimalText
{
    bool negative = false;
    std::string digits; // empty for zero
    std::int32_t exponent = 0;

    double ToDouble() const;
};

/// Reads the numeric text the run time accepts: surrounding blanks, a sign,
/// digits with an optional point and exponent, thousands commas in the whole
/// part, full-width digits and signs. Anything else gives no value.
std::optional<DecimalText> ReadDecimal(std::u16string_view text);

} // namespace automation::detail
