#pragma once

// Checks and printers for the automation types, shared by the test suites.

#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Text.h>
#include <automation/Variant.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace automation {

// Readable values in failure messages.

/// The shortest decimal text that reads back as `value`: 2, 0.30000000000000004.
inline std::string ShortestText(double value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}
inline void PrintTo(const Currency &value, std::ostream *out)
{
    *out << ToUtf8(value.ToString());
}

/// The type and the value: Integer 5, Double 0.30000000000000004 (every digit
/// that tells two doubles apart), String "値", Boolean True, Empty, Null.
inline void PrintTo(const Variant &value, std::ostream *out)
{
    using Type = Variant::Type;
    switch (value.VarType()) {
    case Type::Empty:
        *out << "Empty";
        return;
    case Type::Null:
        *out << "Null";
        return;
    case Type::Integer:
        *out << "Integer " << value.ToInteger();
        return;
    case Type::Long:
        *out << "Long " << value.ToLong();
        return;
    case Type::Double:
        *out << "Double " << ShortestText(value.ToDouble());
        return;
    case Type::Currency:
        *out << "Currency " << ToUtf8(value.ToCurrency().ToString());
        return;
    case Type::String:
        *out << "String \"" << ToUtf8(value.ToString()) << '"';
        return;
    case Type::Boolean:
        *out << "Boolean " << (value.ToBoolean() ? "True" : "False");
        return;
    case Type::Object:
        *out << "Object " << value.ToObject().get();
        return;
    }
    *out << "Variant of type " << static_cast<int>(value.VarType());
}

} // namespace automation

namespace testsupport {

/// The number of the automation error `operation` raises, 0 when it raises none.
template <class Operation> std::int32_t ErrorNumberOf(Operation &&operation)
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
template <class Operation> automation::Error RaisedBy(Operation &&operation)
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
template <class Operation>
void ExpectError(Operation &&operation, std::int32_t number, std::optional<std::u16string_view> source = {})
{
    try {
        operation();
        ADD_FAILURE() << "no error raised, expected 0x" << std::hex << static_cast<std::uint32_t>(number);
    } catch (const automation::Error &error) {
        EXPECT_EQ(static_cast<std::uint32_t>(error.Number()), static_cast<std::uint32_t>(number))
            << error.what();
        if (source) {
            EXPECT_EQ(automation::ToUtf8(error.Source()), automation::ToUtf8(*source));
        }
    }
}

} // namespace testsupport
