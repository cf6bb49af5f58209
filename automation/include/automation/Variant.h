#pragma once

#include <automation/AutomationExport.h>
#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace automation {

/// The automation variant with the conversion and arithmetic rules of the
/// components' original run time: numeric text converts to a number, other
/// text is a type mismatch, Null is an invalid use of Null in conversions and
/// propagates through arithmetic, Empty counts as 0 (or empty text), and `/`
/// on numbers always gives a Double.
class AUTOMATION_EXPORT Variant
{
public:
    enum class Type : std::int32_t {
        Empty = 0,
        Null = 1,
        Integer = 2,
        Long = 3,
        Double = 5,
        Currency = 6,
        String = 8,
        Object = 9,
        Boolean = 11
    };
    struct NullTag
    {
    };

    Variant() noexcept = default;
    Variant(NullTag) noexcept : m_value(NullTag{}) {}
    Variant(std::int16_t v) noexcept : m_value(v) {}
    Variant(std::int32_t v) noexcept : m_value(v) {}
    Variant(double v) noexcept : m_value(v) {}
    Variant(Currency v) noexcept : m_value(v) {}
    Variant(std::u16string v) : m_value(std::move(v)) {}
    Variant(const char16_t *v) : m_value(std::u16string(v)) {}
    Variant(bool v) noexcept : m_value(v) {}
    Variant(std::shared_ptr<void> object) noexcept : m_value(std::move(object)) {}

    static Variant Null() noexcept { return Variant(NullTag{}); }

    Type VarType() const noexcept;
    bool IsEmpty() const noexcept { return VarType() == Type::Empty; }
    bool IsNull() const noexcept { return VarType() == Type::Null; }
    /// Numbers, Booleans, Empty and text that converts to a Double.
    bool IsNumeric() const noexcept;

    std::int16_t ToInteger() const; // rounds halves to even, overflow out of range
    std::int32_t ToLong() const;
    double ToDouble() const;
    Currency ToCurrency() const;
    bool ToBoolean() const;
    std::u16string ToString() const;        // VB text of the value; Empty gives ""
    std::shared_ptr<void> ToObject() const; // type mismatch unless Object

    /// Same type and same value (no conversions): for tests and containers.
    friend bool operator==(const Variant &a, const Variant &b) noexcept { return a.m_value == b.m_value; }

private:
    using Storage = std::variant<std::monostate, NullTag, std::int16_t, std::int32_t, double, Currency,
                                 std::u16string, std::shared_ptr<void>, bool>;
    friend bool operator==(NullTag, NullTag) noexcept { return true; }
    Storage m_value;
};

/// Arithmetic with the run time's rules: Null in, Null out; integers widen
/// instead of overflowing; currency overflow is an error; `+` joins texts.
AUTOMATION_EXPORT Variant operator+(const Variant &a, const Variant &b);
AUTOMATION_EXPORT Variant operator-(const Variant &a, const Variant &b);
AUTOMATION_EXPORT Variant operator*(const Variant &a, const Variant &b);
/// Always a Double for numbers; a zero divisor (Empty included) is the division
/// by zero error, also when the dividend is zero too.
AUTOMATION_EXPORT Variant operator/(const Variant &a, const Variant &b);

} // namespace automation
