/*
 * Fixed-point arithmetic on a signed 64-bit count of ten-thousandths. The factories turn doubles,
 * whole numbers and text into that count, and the operators then work on the count alone. Where
 * digits are lost, halves round to even; a result that does not fit raises the overflow error
 * instead of wrapping. Text arrives from detail::ReadDecimal as digits and a power of ten, so it
 * never passes through a double.
 */
#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Text.h>

#include "NumberText.h"

#include <cmath>

namespace automation {

namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

[[noreturn]] void RaiseOverflow()
{
    Raise(errors::Overflow);
}

// Divides by 10 000 rounding halves to even.
std::int64_t Rescale(Int128 scaledTwice)
{
    // Quotient and remainder both take the dividend's sign, so the ties are tested on either side
    // of zero. 15 000 gives 1 rest 5 000, a tie on an odd quotient, and becomes 2; 5 000 gives 0
    // rest 5 000 and stays 0; -15 000 becomes -2.
    Int128 quotient = scaledTwice / Currency::Scale;
    const Int128 remainder = scaledTwice % Currency::Scale;
    const Int128 twice = remainder * 2;
    if (twice > Currency::Scale || twice < -Currency::Scale ||
        ((twice == Currency::Scale || twice == -Currency::Scale) && (quotient % 2 != 0)))
        quotient += remainder > 0 ? 1 : -1;
    if (quotient > INT64_MAX || quotient < INT64_MIN)
        RaiseOverflow();
    return static_cast<std::int64_t>(quotient);
}

} // namespace

// The range tests are negated comparisons so that NaN, which compares false with everything,
// raises overflow as well and never reaches the integer cast.
Currency Currency::FromDouble(double value)
{
    const double scaled = value * static_cast<double>(Scale);
    // 2^63 is the first double past the range; its negation is still inside.
    if (!(scaled < 9223372036854775808.0) || !(scaled >= -9223372036854775808.0))
        RaiseOverflow();
    const double rounded = std::nearbyint(scaled); // the default mode rounds halves to even
    if (rounded >= 9223372036854775808.0)
        RaiseOverflow();
    return FromRaw(static_cast<std::int64_t>(rounded));
}

Currency Currency::FromInt64(std::int64_t whole)
{
    if (whole > INT64_MAX / Scale || whole < INT64_MIN / Scale)
        RaiseOverflow();
    return FromRaw(whole * Scale);
}

Currency Currency::Parse(std::u16string_view text)
{
    const auto decimal = detail::ReadDecimal(text);
    if (!decimal)
        Raise(errors::TypeMismatch);
    if (decimal->digits.empty())
        return {};
    // Exact decimal arithmetic: digits × 10^(exponent + 4), halves to even.
    const std::int32_t shift = decimal->exponent + 4;
    // Digits plus shift is the digit count of the scaled integer. Up to 20 digits fit easily in
    // 128 bits, so the loops below cannot overflow; the exact 64-bit limit is tested at the end.
    if (static_cast<std::int64_t>(decimal->digits.size()) + shift > 20)
        RaiseOverflow();
    Int128 value = 0;
    bool roundUp = false;
    // Number of leading digits that survive a negative shift: "0.00015" is "15" with exponent -5,
    // so shift is -1, one digit is kept, and the dropped "5" ties on the odd 1, giving 2
    // ten-thousandths.
    const auto kept = static_cast<std::int64_t>(decimal->digits.size()) + std::min(shift, 0);
    for (std::int64_t k = 0; k < kept; ++k)
        value = value * 10 + (decimal->digits[k] - '0');
    for (std::int32_t k = 0; k < shift; ++k)
        value *= 10;
    if (kept < static_cast<std::int64_t>(decimal->digits.size())) {
        // A negative count means zeros stand between the last kept place and the first digit. They
        // must be put back: for "0.000005" the dropped part is "05", not "5", which would pass for
        // a half.
        const std::string dropped =
            kept >= 0 ? decimal->digits.substr(kept) : std::string(-kept, '0') + decimal->digits;
        const bool moreThanHalf =
            dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
        const bool half = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
        roundUp = moreThanHalf || (half && value % 2 != 0);
    }
    if (roundUp)
        ++value;
    if (decimal->negative)
        value = -value;
    // Tested after the sign is applied, because the negative range reaches one unit further than
    // the positive.
    if (value > INT64_MAX || value < INT64_MIN)
        RaiseOverflow();
    return FromRaw(static_cast<std::int64_t>(value));
}

std::u16string Currency::ToString() const
{
    const bool negative = m_raw < 0;
    // Widened before negating, since INT64_MIN has no positive 64-bit counterpart.
    const UInt128 magnitude = negative ? -static_cast<Int128>(m_raw) : m_raw;
    const auto whole = static_cast<unsigned long long>(magnitude / Scale);
    auto fraction = static_cast<unsigned>(magnitude % Scale);
    std::string text = negative ? "-" : "";
    text += std::to_string(whole);
    if (fraction != 0) {
        // Adding Scale keeps the fraction's leading zeros: 500 becomes "10500", then "0500", and
        // trimmed "05". The trimming loop ends because the fraction is not zero.
        std::string digits = std::to_string(fraction + Scale).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        text += '.';
        text += digits;
    }
    return FromUtf8(text);
}

Currency Currency::operator-() const
{
    if (m_raw == INT64_MIN)
        RaiseOverflow();
    return FromRaw(-m_raw);
}

Currency &Currency::operator+=(Currency other)
{
    std::int64_t sum;
    if (__builtin_add_overflow(m_raw, other.m_raw, &sum))
        RaiseOverflow();
    // Stored only after the check, so a failed addition leaves the amount unchanged.
    m_raw = sum;
    return *this;
}

Currency &Currency::operator-=(Currency other)
{
    std::int64_t difference;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &difference))
        RaiseOverflow();
    m_raw = difference;
    return *this;
}

Currency &Currency::operator*=(Currency other)
{
    // Each factor carries Scale once, so the product carries it twice and one division restores
    // it. The product of two 64-bit values always fits in 128 bits.
    m_raw = Rescale(static_cast<Int128>(m_raw) * other.m_raw);
    return *this;
}

} // namespace automation
