/*
 * Turns numbers and dates into text. Pattern formatting first breaks a double or Currency into
 * decimal digits and a power of ten, rounds those digits as text, and then lays them out by the
 * parsed pattern, so no binary arithmetic disturbs the decimals. ToText for doubles takes a
 * separate path through fifteen significant digits. The two paths meet only for infinities and
 * NaN, which have no digits to lay out.
 */
#include <automation/Format.h>
#include <automation/Text.h>

#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace automation {

namespace {

// A decimal number: digits (no leading zeros, empty for zero) × 10^exponent.
struct Decimal
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Works on the shortest scientific form: 123.45 is "1.2345e+02", whose power 2 less 4 fraction
// digits gives "12345" with exponent -2. Zero leaves the digits empty, which the later steps rely
// on to recognise it.
Decimal DecimalOf(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    const std::string shortest = ShortestDecimal(std::fabs(value));
    const auto e = shortest.find('e');
    const std::string mantissa = shortest.substr(0, e);
    const int power = e == std::string::npos ? 0 : std::atoi(shortest.c_str() + e + 1);
    const auto point = mantissa.find('.');
    const int fractionDigits = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    for (char c : mantissa) {
        if (c != '.' && (!d.digits.empty() || c != '0'))
            d.digits += c;
    }
    d.exponent = power - fractionDigits;
    return d;
}

Decimal DecimalOf(Currency value)
{
    Decimal d;
    const auto raw = value.Raw();
    d.negative = raw < 0;
    // Negated in unsigned arithmetic, where the lowest 64-bit value has a magnitude; negating it
    // as signed would overflow.
    const auto magnitude =
        raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    d.digits = magnitude == 0 ? std::string() : std::to_string(magnitude);
    d.exponent = -4;
    return d;
}

// Rounds to `decimals` places, halves away from zero; the result has exponent -decimals.
void RoundTo(Decimal &d, int decimals)
{
    // Count of digits to cut off the end. Zero or less means the value already fits, and zeros are
    // appended instead to reach the wanted exponent; an empty zero stays empty.
    const int drop = -decimals - d.exponent;
    if (drop <= 0) {
        if (!d.digits.empty())
            d.digits.append(static_cast<std::size_t>(-drop), '0');
        d.exponent = -decimals;
        return;
    }
    // Zero kept digits can still round up: 0.05 to one place is "5" with nothing kept, and becomes
    // "1", that is 0.1. Below zero the first digit lies past the deciding place, so the value
    // rounds to zero.
    const int kept = static_cast<int>(d.digits.size()) - drop;
    bool up = false;
    if (kept >= 0 && kept < static_cast<int>(d.digits.size()))
        up = d.digits[kept] >= '5';
    d.digits.resize(kept > 0 ? static_cast<std::size_t>(kept) : 0);
    if (up) {
        // Carries through trailing nines: 9.96 to one place keeps "99", which turns to "00" and
        // gains a leading 1, so "100" stands for 10.0.
        int i = static_cast<int>(d.digits.size()) - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i)
            d.digits[i] = '0';
        if (i < 0)
            d.digits.insert(d.digits.begin(), '1');
        else
            ++d.digits[i];
    }
    d.exponent = -decimals;
    if (d.digits.find_first_not_of('0') == std::string::npos)
        d.digits.clear();
}

struct Pattern
{
    std::u16string prefix, suffix;
    int minWhole = 0;
    int minFraction = 0, maxFraction = 0;
    bool grouping = false;
    bool point = false;
};

bool IsPlaceholder(char16_t c)
{
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// Everything before the first placeholder is the prefix and everything after the last one the
// suffix. "#,##0.00" gives at least one whole digit, grouping, and exactly two decimals.
Pattern ParsePattern(std::u16string_view text)
{
    Pattern p;
    std::size_t first = 0;
    while (first < text.size() && !IsPlaceholder(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && !IsPlaceholder(text[last - 1]))
        --last;
    p.prefix = text.substr(0, first);
    p.suffix = text.substr(last);
    bool inFraction = false;
    for (char16_t c : text.substr(first, last - first)) {
        if (c == u'.') {
            inFraction = p.point = true;
        } else if (c == u',' && !inFraction) {
            p.grouping = true;
        } else if (inFraction) {
            p.maxFraction++;
            // The last 0 fixes the minimum, so any # before it counts as required too: "0.#0"
            // always shows two decimals.
            if (c == u'0')
                p.minFraction = p.maxFraction;
        } else if (c == u'0') {
            p.minWhole++;
        }
    }
    return p;
}

std::u16string FormatDecimal(Decimal d, std::u16string_view patternText)
{
    const Pattern p = ParsePattern(patternText);
    RoundTo(d, p.maxFraction);
    std::string all = d.digits;
    // Padded to at least one digit more than the decimals, so that the split below has a whole
    // part: 0.05 at two places is "5" and becomes "005", then "0" and "05".
    if (all.size() < static_cast<std::size_t>(p.maxFraction) + 1)
        all.insert(0, p.maxFraction + 1 - all.size(), '0');
    std::string whole = all.substr(0, all.size() - p.maxFraction);
    std::string fraction = all.substr(all.size() - p.maxFraction);
    while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0')
        fraction.pop_back();
    // Drops the padding zero again, so the pattern alone decides whether one shows: 0.5 is ".5"
    // under "#.##" and "0.5" under "0.##".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (static_cast<int>(whole.size()) < p.minWhole)
        whole.insert(0, p.minWhole - whole.size(), '0');
    if (p.grouping) {
        // Inserts from the right, so the positions still to come do not shift. Padding zeros are
        // grouped as well: 5 under "0,000" is "0,005".
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<std::size_t>(i), 1, ',');
    }
    std::string text = whole;
    // With only optional decimals the point stays even when none are left: 5 under "0.##" gives
    // "5.".
    if (p.point && (!fraction.empty() || p.minFraction == 0) && p.maxFraction > 0)
        text += "." + fraction;
    // Zero after rounding carries no sign.
    const bool negative = d.negative && !d.digits.empty();
    return p.prefix + FromUtf8((negative ? "-" : "") + text) + p.suffix;
}

} // namespace

// The fewest digits that read back as the same double. Rounding depends on this: 1.005 is stored
// slightly below its name, yet yields "1.005" and so formats as 1.01 under "0.00".
std::string ShortestDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, result.ptr);
}

std::u16string FormatNumber(double value, std::u16string_view pattern)
{
    if (!std::isfinite(value))
        return ToText(value);
    return FormatDecimal(DecimalOf(value), pattern);
}

std::u16string FormatNumber(Currency value, std::u16string_view pattern)
{
    return FormatDecimal(DecimalOf(value), pattern);
}

std::u16string ToText(double value)
{
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value < 0 ? u"-1.#INF" : u"1.#INF";
    // Catches negative zero too, which therefore shows no sign.
    if (value == 0)
        return u"0";
    // Fifteen significant digits, as the run time's text conversion gives them.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string text(buffer);
    const auto e = text.find('e');
    // Read after printing, because rounding to fifteen digits can itself raise the power of ten.
    const int power = std::atoi(text.c_str() + e + 1);
    std::string mantissa = text.substr(0, e);
    const bool negative = mantissa[0] == '-';
    std::string digits;
    for (char c : mantissa) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    // Powers from -15 to 14 are written out in full; outside them 1.5e20 becomes "1.5E+20".
    if (power >= 15 || power < -15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out.append(1, '.').append(digits, 1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", power < 0 ? '-' : '+', std::abs(power));
        out += exponent;
    } else if (power < 0) {
        out.append("0.").append(static_cast<std::size_t>(-power - 1), '0').append(digits);
    } else {
        // Puts back the whole-number zeros trimmed above: 1000 is down to "1" with power 3 and
        // needs four digits.
        if (digits.size() < static_cast<std::size_t>(power) + 1)
            digits.append(power + 1 - digits.size(), '0');
        out += digits.substr(0, power + 1);
        if (digits.size() > static_cast<std::size_t>(power) + 1)
            out.append(1, '.').append(digits, power + 1);
    }
    return FromUtf8(out);
}

std::u16string ToText(Currency value)
{
    return value.ToString();
}

// The hour is the one field without a leading zero, as in "2024/01/05 9:03:07".
std::u16string FormatDateTime(const std::tm &t)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return FromUtf8(buffer);
}

std::u16string NowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatDateTime(local);
}

} // namespace automation
