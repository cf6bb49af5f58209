#pragma once

// Checks and printers for the automation types, shared by the test suites.

#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Text.h>
#include <automation/Variant.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

namespace testsupport {

/// The number of the automation error `operation` raises, 0 when it raises none.
template<class Operation>
std::int32_t ErrorNumberOf(Operation &&operation)
{
    try {
        operation();
    } catch (const automation::Error &error) {
        return error.Number();
    }
    return 0;
}

/// The automation error `operation` raises, for checks of its number, source
/// and text; a test failure, and an empty error, when it raises none.
template<class Operation>
automation::Error RaisedBy(Operation &&operation)
{
    try {
        operation();
    } catch (const automation::Error &error) {
        return error;
    }
    ADD_FAILURE() << "no automation error was raised";
    return automation::Error(0, u"", u"");
}

/// Runs `operation` and checks that it raises error `number`, and, when
/// `source` is given, that the error names that source.
template<class Operation>
void ExpectError(Operation &&operation, std::int32_t number, std::optional<std::u16string_view> source = {})
{
    try {
        operation();
        ADD_FAILURE() << "no error raised, expected 0x" << std::hex << static_cast<std::uint32_t>(number);
    } catch (const automation::Error &error) {
        EXPECT_EQ(static_cast<std::uint32_t>(error.Number()), static_cast<std::uint32_t>(number)) << error.what();
        if (source) {
            EXPECT_EQ(automation::ToUtf8(error.Source()), automation::ToUtf8(*source));
        }
    }
}

} // namespace testsupport
