#pragma once

#include <automation/AutomationExport.h>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace automation {

/// The automation currency type: a signed 64-bit integer scaled by 10 000.
/// Every operation whose result falls outside the range raises the overflow
/// error; conversions round to four decimals, halves to even.
class AUTOMATION_EXPORT Currency
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() noexcept = default;
    /// A whole number; every 32-bit value fits.
    constexpr Currency(std::int32_t whole) noexcept : m_raw(static_cast<std::int64_t>(whole) * Scale) {}
    Currency(double) = delete; // use FromDouble: the rounding must be explicit

    static constexpr Currency FromRaw(std::int64_t raw) noexcept
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    /// Rounds to four decimals, halves to even; overflow error outside the range.
    static Currency FromDouble(double value);
    /// Overflow error outside the range.
    static Currency FromInt64(std::int64_t whole);
    /// Reads a decimal number ("12.5", "-0.0001", " 3 ", "1e2", full-width digits);
    /// type mismatch for anything else, overflow outside the range.
    static Currency Parse(std::u16string_view text);

    constexpr std::int64_t Raw() const noexcept { return m_raw; }
    double ToDouble() const noexcept { return static_cast<double>(m_raw) / Scale; }
    /// Plain decimal text without trailing zeros: 2, 0.8, -999, 18.6667.
    std::u16string ToString() const;

    Currency operator-() const;
    Currency &operator+=(Currency other);
    Currency &operator-=(Currency other);
    /// Exact product rounded to four decimals, halves to even.
    Currency &operator*=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend constexpr bool operator==(Currency a, Currency b) noexcept = default;
    friend constexpr auto operator<=>(Currency a, Currency b) noexcept = default;

    static constexpr Currency Min() noexcept { return FromRaw(INT64_MIN); }
    static constexpr Currency Max() noexcept { return FromRaw(INT64_MAX); }

private:
    std::int64_t m_raw = 0;
};

/// The value that marks a number not given yet.
inline constexpr std::int32_t UnsetValue = -999;
/// The same mark in a currency field.
inline constexpr Currency UnsetCurrency{UnsetValue};

} // namespace automation
