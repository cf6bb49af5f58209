#include <automation/Error.h>
#include <automation/Format.h>
#include <automation/Variant.h>

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace automation {

namespace {

[[noreturn]] void RaiseTypeMismatch()
{
    Raise(errors::TypeMismatch);
}
[[noreturn]] void RaiseInvalidNull()
{
    Raise(errors::InvalidUseOfNull);
}
[[noreturn]] void RaiseOverflow()
{
    Raise(errors::Overflow);
}

// The run time reads "True" and "False" in any letter case.
bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view word)
{
    // Folds the ASCII letters alone, which is enough for the two words compared here and does not
    // depend on the locale.
    const auto lower = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    };
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [&](char16_t a, char16_t b) { return lower(a) == lower(b); });
}

double ParseDouble(const std::u16string &text)
{
    // Text that is no number is a type mismatch; a well-formed number too large for a double, such
    // as "1e400", is an overflow.
    const auto decimal = detail::ReadDecimal(text);
    if (!decimal)
        RaiseTypeMismatch();
    const double value = decimal->ToDouble();
    if (!std::isfinite(value))
        RaiseOverflow();
    return value;
}

// Rounds halves to even and checks the range of the integer type.
template <class Int> Int RoundToInteger(double value)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: for a 16-bit result 32767.4 passes as 32767, while
    // 32767.5 rounds to 32768 and overflows. The negated form also sends NaN to the overflow,
    // since its comparisons are false.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        RaiseOverflow();
    return static_cast<Int>(rounded);
}

// Precedence of the numeric types in arithmetic, least precise first.
enum class Rank { Integer, Long, Currency, Double };

// A number ready for arithmetic. The rank tells which field holds it: integer for Integer and
// Long, currency for Currency, real for Double; the others stay zero.
struct Operand
{
    Rank rank;
    std::int64_t integer = 0;
    Currency currency;
    double real = 0;
};

// Empty counts as Integer 0 and True as Integer -1. Text becomes a Double even when it spells a
// whole number. Arithmetic handles Null beforehand, so the default branch is reached for objects.
Operand OperandOf(const Variant &v)
{
    switch (v.VarType()) {
    case Variant::Type::Empty:
        return {Rank::Integer, 0, {}, 0};
    case Variant::Type::Integer:
    case Variant::Type::Boolean:
        return {Rank::Integer, v.ToInteger(), {}, 0};
    case Variant::Type::Long:
        return {Rank::Long, v.ToLong(), {}, 0};
    case Variant::Type::Currency:
        return {Rank::Currency, 0, v.ToCurrency(), 0};
    case Variant::Type::Double:
    case Variant::Type::String:
        return {Rank::Double, 0, {}, v.ToDouble()};
    default:
        RaiseTypeMismatch();
    }
}

double AsDouble(const Operand &o)
{
    switch (o.rank) {
    case Rank::Integer:
    case Rank::Long:
        return static_cast<double>(o.integer);
    case Rank::Currency:
        return o.currency.ToDouble();
    case Rank::Double:
        return o.real;
    }
    return 0;
}

// Not for operands of rank Double, whose value is in real. Arithmetic calls this when Currency is
// the higher rank, which rules them out.
Currency AsCurrency(const Operand &o)
{
    return o.rank == Rank::Currency ? o.currency : Currency::FromInt64(o.integer);
}

Variant CheckedDouble(double value)
{
    if (!std::isfinite(value))
        RaiseOverflow();
    return Variant(value);
}

// Integer results widen to Long and then to Double instead of failing.
Variant IntegerResult(std::int64_t value, Rank rank)
{
    // Integer 200 * 200 is 40000, past the 16-bit range, so it becomes a Long. A Long result is
    // not narrowed back, however small it is.
    if (rank == Rank::Integer && value >= INT16_MIN && value <= INT16_MAX)
        return Variant(static_cast<std::int16_t>(value));
    if (value >= INT32_MIN && value <= INT32_MAX)
        return Variant(static_cast<std::int32_t>(value));
    return Variant(static_cast<double>(value));
}

enum class Op { Add, Subtract, Multiply };

Variant Arithmetic(const Variant &a, const Variant &b, Op op)
{
    // Tested before the operands are read, so Null combined with an object or with unreadable text
    // is Null and not an error.
    if (a.IsNull() || b.IsNull())
        return Variant::Null();
    const Operand x = OperandOf(a);
    const Operand y = OperandOf(b);
    const Rank rank = std::max(x.rank, y.rank);
    switch (rank) {
    case Rank::Integer:
    case Rank::Long: {
        // The operands have at most 32 bits, so even their product fits in 64 bits and cannot
        // overflow here.
        const std::int64_t value = op == Op::Add        ? x.integer + y.integer
                                   : op == Op::Subtract ? x.integer - y.integer
                                                        : x.integer * y.integer;
        return IntegerResult(value, rank);
    }
    case Rank::Currency: {
        const Currency p = AsCurrency(x), q = AsCurrency(y);
        return Variant(op == Op::Add ? p + q : op == Op::Subtract ? p - q : p * q);
    }
    case Rank::Double: {
        const double p = AsDouble(x), q = AsDouble(y);
        return CheckedDouble(op == Op::Add ? p + q : op == Op::Subtract ? p - q : p * q);
    }
    }
    return {};
}

} // namespace

Variant::Type Variant::VarType() const noexcept
{
    // The indexes follow the order of the alternatives in m_value; reordering those means changing
    // this switch too.
    switch (m_value.index()) {
    case 0:
        return Type::Empty;
    case 1:
        return Type::Null;
    case 2:
        return Type::Integer;
    case 3:
        return Type::Long;
    case 4:
        return Type::Double;
    case 5:
        return Type::Currency;
    case 6:
        return Type::String;
    case 7:
        return Type::Object;
    default:
        return Type::Boolean;
    }
}

bool Variant::IsNumeric() const noexcept
{
    switch (VarType()) {
    case Type::Null:
    case Type::Object:
        return false;
    case Type::String: {
        // "1e400" has the form of a number but converts to none: the conversion overflows.
        const auto decimal = detail::ReadDecimal(std::get<std::u16string>(m_value));
        return decimal && std::isfinite(decimal->ToDouble());
    }
    default:
        return true;
    }
}

double Variant::ToDouble() const
{
    switch (VarType()) {
    case Type::Empty:
        return 0;
    case Type::Null:
        RaiseInvalidNull();
    case Type::Integer:
        return std::get<std::int16_t>(m_value);
    case Type::Long:
        return std::get<std::int32_t>(m_value);
    case Type::Double:
        return std::get<double>(m_value);
    case Type::Currency:
        return std::get<Currency>(m_value).ToDouble();
    case Type::String:
        return ParseDouble(std::get<std::u16string>(m_value));
    case Type::Boolean:
        // True is -1 as a number, so True + True gives -2.
        return std::get<bool>(m_value) ? -1 : 0;
    case Type::Object:
        RaiseTypeMismatch();
    }
    return 0;
}

std::int16_t Variant::ToInteger() const
{
    switch (VarType()) {
    case Type::Integer:
        return std::get<std::int16_t>(m_value);
    case Type::Currency:
        // A raw value of 25000 stands for 2.5 and rounds to 2.
        return RoundToInteger<std::int16_t>(static_cast<double>(ToCurrency().Raw()) / Currency::Scale);
    default:
        return RoundToInteger<std::int16_t>(ToDouble());
    }
}

std::int32_t Variant::ToLong() const
{
    switch (VarType()) {
    case Type::Integer:
        return std::get<std::int16_t>(m_value);
    case Type::Long:
        return std::get<std::int32_t>(m_value);
    default:
        // Rounds halves to even and overflows outside 32 bits; Empty gives 0 and True gives -1.
        return RoundToInteger<std::int32_t>(ToDouble());
    }
}

Currency Variant::ToCurrency() const
{
    switch (VarType()) {
    case Type::Currency:
        return std::get<Currency>(m_value);
    case Type::Integer:
        return Currency(std::get<std::int16_t>(m_value));
    case Type::Long:
        return Currency(std::get<std::int32_t>(m_value));
    case Type::String:
        // Text is parsed directly because a double cannot hold every currency value:
        // "922337203685477.5807" would lose its last digits on the way.
        return Currency::Parse(std::get<std::u16string>(m_value));
    default:
        return Currency::FromDouble(ToDouble());
    }
}

bool Variant::ToBoolean() const
{
    if (VarType() == Type::Boolean)
        return std::get<bool>(m_value);
    if (VarType() == Type::String) {
        const auto &text = std::get<std::u16string>(m_value);
        if (EqualsIgnoringCase(text, u"True"))
            return true;
        if (EqualsIgnoringCase(text, u"False"))
            return false;
    }
    if (VarType() == Type::Currency)
        return std::get<Currency>(m_value).Raw() != 0;
    return ToDouble() != 0;
}

std::u16string Variant::ToString() const
{
    switch (VarType()) {
    case Type::Empty:
        return {};
    case Type::Null:
        RaiseInvalidNull();
    case Type::Integer:
        // A double holds every 16-bit and 32-bit integer exactly, so the detour loses no digits.
        return ToText(static_cast<double>(std::get<std::int16_t>(m_value)));
    case Type::Long:
        return ToText(static_cast<double>(std::get<std::int32_t>(m_value)));
    case Type::Double:
        return ToText(std::get<double>(m_value));
    case Type::Currency:
        return std::get<Currency>(m_value).ToString();
    case Type::String:
        return std::get<std::u16string>(m_value);
    case Type::Boolean:
        return std::get<bool>(m_value) ? u"True" : u"False";
    case Type::Object:
        RaiseTypeMismatch();
    }
    return {};
}

// The caller gets a shared pointer of its own, which keeps the object alive after the Variant is
// gone.
std::shared_ptr<void> Variant::ToObject() const
{
    if (VarType() != Type::Object)
        RaiseTypeMismatch();
    return std::get<std::shared_ptr<void>>(m_value);
}

// "1" + "2" is the text "12", but "1" + 2 is the Double 3. Text beside Null goes on to Arithmetic
// and gives Null.
Variant operator+(const Variant &a, const Variant &b)
{
    using Type = Variant::Type;
    const bool aText = a.VarType() == Type::String, bText = b.VarType() == Type::String;
    // Text joins text; Empty beside text counts as empty text.
    if ((aText && (bText || b.IsEmpty())) || (bText && a.IsEmpty()))
        return Variant(a.ToString() + b.ToString());
    return Arithmetic(a, b, Op::Add);
}

Variant operator-(const Variant &a, const Variant &b)
{
    return Arithmetic(a, b, Op::Subtract);
}

Variant operator*(const Variant &a, const Variant &b)
{
    return Arithmetic(a, b, Op::Multiply);
}

Variant operator/(const Variant &a, const Variant &b)
{
    if (a.IsNull() || b.IsNull())
        return Variant::Null();
    // Both sides are converted before the test for zero, so "abc" / 0 is a type mismatch and not a
    // division by zero. 0 / 0 is a division by zero.
    const double divisor = b.ToDouble();
    const double dividend = a.ToDouble();
    if (divisor == 0)
        Raise(errors::DivisionByZero);
    return CheckedDouble(dividend / divisor);
}

} // namespace automation
