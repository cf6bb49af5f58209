#pragma once

#include <automation/AutomationExport.h>
#include <automation/Currency.h>

#include <ctime>
#include <string>
#include <string_view>

namespace automation {

/// Formats a number with a digit pattern such as "0.00", "0.0", "0" or "#,##0.0".
/// Rounding works on the shortest decimal form that reads back as the same
/// double, halves away from zero (0.125 → "0.13", 2.675 → "2.68"); the
/// decimal point is always ".", whatever the locale.
AUTOMATION_EXPORT std::u16string FormatNumber(double value, std::u16string_view pattern);
AUTOMATION_EXPORT std::u16string FormatNumber(Currency value, std::u16string_view pattern);

/// What FormatNumber(value, "0.00") (with `places` decimals, 0 to 4) gives,
/// read back as currency: the shortest decimal form rounded half away from
/// zero, decided from the binary value without making the text. Overflow
/// error outside the currency range, type mismatch for infinities and NaN,
/// invalid procedure call for other numbers of places.
AUTOMATION_EXPORT Currency RoundToPlaces(double value, int places);

/// Plain decimal text of a double as the platform's text conversion gives it:
/// at most 15 significant digits, no trailing zeros (2 → "2", 0.80 → "0.8").
AUTOMATION_EXPORT std::u16string ToText(double value);
/// Plain decimal text of a currency value (same as Currency::ToString).
AUTOMATION_EXPORT std::u16string ToText(Currency value);

/// The shortest decimal digits that read back as `value` (as "%.17g" would, but minimal).
AUTOMATION_EXPORT std::string ShortestDecimal(double value);

/// Short date and long time of a Japanese system: "2004/08/05 14:03:27".
AUTOMATION_EXPORT std::u16string FormatDateTime(const std::tm &localTime);
/// The current local date and time in that form.
AUTOMATION_EXPORT std::u16string NowText();

} // namespace automation
