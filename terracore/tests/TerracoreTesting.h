#pragma once

#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Text.h>
#include <automation/Variant.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string_view>

namespace automation {

// Readable values in failure messages.
inline void PrintTo(const Currency &value, std::ostream *out)
{
    *out << ToUtf8(value.ToString());
}

inline void PrintTo(const Variant &value, std::ostream *out)
{
    *out << "Variant(type " << static_cast<int>(value.VarType()) << ")";
}

} // namespace automation

namespace terracore::testing {

/// A currency value from its decimal text: Money(u"0.56").
inline automation::Currency Money(std::u16string_view text)
{
    return automation::Currency::Parse(text);
}

inline const automation::Currency Unset{automation::UnsetValue};

/// Runs `operation` and checks that it raises error `number` from `source`.
template <class Operation>
void ExpectError(Operation &&operation, std::int32_t number, std::u16string_view source)
{
    try {
        operation();
        ADD_FAILURE() << "no error raised, expected 0x" << std::hex << static_cast<std::uint32_t>(number);
    } catch (const automation::Error &error) {
        EXPECT_EQ(static_cast<std::uint32_t>(error.Number()), static_cast<std::uint32_t>(number))
            << error.what();
        EXPECT_EQ(automation::ToUtf8(error.Source()), automation::ToUtf8(source));
    }
}

} // namespace terracore::testing
