#pragma once

#include <testsupport/AutomationTesting.h>

#include <automation/Currency.h>

#include <string_view>

namespace terracore::testing {

/// A currency value from its decimal text: Money(u"0.56").
inline automation::Currency Money(std::u16string_view text)
{
    return automation::Currency::Parse(text);
}

using automation::UnsetCurrency;

using testsupport::ExpectError;

} // namespace terracore::testing
