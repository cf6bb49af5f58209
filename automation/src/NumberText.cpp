#include "NumberText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace automation::detail {

namespace {

// Full-width digits, signs, point and comma read as their ASCII forms.
char16_t Narrow(char16_t c)
{
    if (c >= u'０' && c <= u'９')
        return static_cast<char16_t>(u'0' + (c - u'０'));
    switch (c) {
    case u'＋':
        return u'+';
    case u'－':
        return u'-';
    case u'−':
        return u'-';
    case u'．':
        return u'.';
    case u'，':
        return u',';
    case u'ｅ':
        return u'e';
    case u'Ｅ':
        return u'E';
    case u'　':
        return u' ';
    default:
        return c;
    }
}

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}
bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double DecimalText::ToDouble() const
{
    if (digits.empty())
        return negative ? -0.0 : 0.0;
    // Written without a point, "125e-1" for 12.5, so the locale's decimal separator has no effect
    // on strtod. A value too large for a double comes back as infinity.
    std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

std::optional<DecimalText> ReadDecimal(std::u16string_view text)
{
    std::u16string s;
    for (char16_t c : text)
        s += Narrow(c);
    std::size_t i = 0;
    std::size_t end = s.size();
    while (i < end && IsBlank(s[i]))
        ++i;
    while (end > i && IsBlank(s[end - 1]))
        --end;

    DecimalText result;
    if (i < end && (s[i] == u'+' || s[i] == u'-')) {
        result.negative = s[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    std::int64_t exponent = 0;
    // Commas count only after a digit and are skipped wherever they stand, so "1,234" and "12,34"
    // both read as 1234.
    for (; i < end && (IsDigit(s[i]) || (s[i] == u',' && anyDigit)); ++i) {
        if (s[i] == u',')
            continue;
        anyDigit = true;
        if (!result.digits.empty() || s[i] != u'0')
            result.digits += static_cast<char>(s[i]);
    }
    if (i < end && s[i] == u'.') {
        for (++i; i < end && IsDigit(s[i]); ++i) {
            anyDigit = true;
            // Lowered for leading zeros too, although they are not stored: "0.05" becomes "5" with
            // exponent -2.
            --exponent;
            if (!result.digits.empty() || s[i] != u'0')
                result.digits += static_cast<char>(s[i]);
        }
    }
    // Refuses blanks, a lone sign or a lone point; "5." and ".5" pass.
    if (!anyDigit)
        return std::nullopt;
    if (i < end && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (s[i] == u'+' || s[i] == u'-')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        if (i == end || !IsDigit(s[i]))
            return std::nullopt;
        std::int64_t value = 0;
        for (; i < end && IsDigit(s[i]); ++i)
            value = std::min<std::int64_t>(value * 10 + (s[i] - u'0'), 100000);
        exponent += negativeExponent ? -value : value;
    }
    if (i != end)
        return std::nullopt;
    // Trailing zeros of the digits move into the exponent.
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
        ++exponent;
    }
    // Gives zero one form whatever its exponent was: "0e9" and "0.00" both end as no digits and
    // exponent 0.
    if (result.digits.empty())
        exponent = 0;
    // The bounds fit in 32 bits and leave room for the 4 that Currency::Parse adds.
    result.exponent = static_cast<std::int32_t>(std::clamp<std::int64_t>(exponent, -200000, 200000));
    return result;
}

} // namespace automation::detail
