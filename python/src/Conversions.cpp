/*
 * Carries currency, whole numbers and variants between C++ and Python for the type casters
 * declared in the header. The functions that read a Python value return false for a type they do
 * not take, so that pybind11 can try another overload or raise TypeError, and throw when the type
 * fits but the value does not. Currency crosses as decimal text in both directions, with no binary
 * fraction in between.
 */
#include "Conversions.h"

#include <automation/Error.h>
#include <automation/Text.h>

#include <array>
#include <cstdlib>
#include <string>

namespace pyterracore {

namespace {

// The classes are looked up once and kept for the life of the process: the
// module cannot be unloaded, and a reference released after the
// interpreter has gone would crash at exit.
PyObject *DecimalClass()
{
    static PyObject *const decimal =
        py::object(py::module_::import("decimal").attr("Decimal")).release().ptr();
    return decimal;
}

PyObject *NullObject()
{
    // The lookup runs on the first call, so the module must have its Null attribute by then. If it
    // throws, the static stays uninitialised and the next call tries again.
    static PyObject *const null =
        py::object(py::module_::import("terracore._terracore").attr("Null")).release().ptr();
    return null;
}

bool IsInt(py::handle value)
{
    // In Python bool is a subclass of int, so PyLong_Check alone would take True as 1.
    return PyLong_Check(value.ptr()) && !PyBool_Check(value.ptr());
}

bool IsDecimal(py::handle value)
{
    return PyObject_IsInstance(value.ptr(), DecimalClass()) == 1;
}

// "-1234.5" from raw −12 345 000: the integer part, then the fraction
// without its trailing zeros.
std::string PlainText(std::int64_t raw)
{
    // Filled from the end backwards. The longest text needs 21 characters: a sign, 15 integer
    // digits, the point and 4 decimals.
    std::array<char, 32> digits{};
    const bool negative = raw < 0;
    // The magnitude as unsigned, so that the most negative value has one too.
    std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::size_t end = digits.size();
    std::uint64_t fraction = magnitude % automation::Currency::Scale;
    magnitude /= automation::Currency::Scale;
    // For raw -12 345 000 the fraction 5000 shrinks to 5 with one place left; a fraction of 0 ends
    // with no places and so no point.
    int places = 4;
    while (places > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    // Counts places rather than stopping at fraction 0, which keeps leading zeros: raw 500 leaves
    // fraction 5 with two places and gives "0.05".
    for (int k = 0; k < places; ++k) {
        digits[--end] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    if (places > 0)
        digits[--end] = '.';
    // Runs at least once, so that an integer part of 0 still writes its digit: raw 5600 is "0.56",
    // not ".56".
    do {
        digits[--end] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        digits[--end] = '-';
    return std::string(digits.data() + end, digits.size() - end);
}

// The currency value of a Decimal, exact or refused.
automation::Currency FromDecimal(py::handle decimal)
{
    const std::string text = py::str(decimal);
    const automation::Currency value = automation::Currency::Parse(automation::FromUtf8(text));
    // Decimals compare by value, not by digits: 1.50 equals the 1.5 built from the parsed value
    // and passes, while 1.23456 can equal no four-place number and is refused.
    if (!py::reinterpret_borrow<py::object>(decimal).equal(ToDecimal(value)))
        throw py::value_error(text +
                              " has a digit past the fourth decimal place, which a currency value cannot "
                              "hold; round it first (Decimal.quantize)");
    return value;
}

} // namespace

py::object ToDecimal(automation::Currency value)
{
    const std::string text = PlainText(value.Raw());
    py::object str = py::reinterpret_steal<py::object>(
        PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
    PyObject *decimal = PyObject_CallOneArg(DecimalClass(), str.ptr());
    if (!decimal)
        throw py::error_already_set();
    return py::reinterpret_steal<py::object>(decimal);
}

bool CurrencyFrom(py::handle value, automation::Currency &out)
{
    if (IsInt(value)) {
        int overflow = 0;
        // An int beyond 64 bits only sets the overflow flag and raises no Python exception, so the
        // run time's error is raised here.
        const long long whole = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
        if (overflow != 0)
            automation::Raise(automation::errors::Overflow);
        out = automation::Currency::FromInt64(whole);
        return true;
    }
    // Decimal(0.1) built straight from the float would carry the long expansion of the binary
    // value, and FromDecimal would refuse it; by way of repr it is exactly 0.1.
    if (PyFloat_Check(value.ptr())) {
        // repr gives the shortest text that reads back as the same double.
        const py::object decimal =
            py::reinterpret_steal<py::object>(PyObject_CallOneArg(DecimalClass(), py::repr(value).ptr()));
        if (!decimal)
            throw py::error_already_set();
        out = FromDecimal(decimal);
        return true;
    }
    if (IsDecimal(value)) {
        out = FromDecimal(value);
        return true;
    }
    return false;
}

bool WholeFrom(py::handle value, long long min, long long max, long long &out)
{
    if (!IsInt(value))
        return false;
    int overflow = 0;
    out = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow != 0 || out < min || out > max)
        automation::Raise(automation::errors::Overflow);
    return true;
}

py::object FromVariant(const automation::Variant &value)
{
    using Type = automation::Variant::Type;
    switch (value.VarType()) {
    case Type::Empty:
        return py::none();
    case Type::Null:
        return py::reinterpret_borrow<py::object>(NullObject());
    // Both integer widths become a plain int, so the width is lost: VariantFrom makes a 32-bit
    // value of it on the way back.
    case Type::Integer:
    case Type::Long:
        return py::int_(value.ToLong());
    case Type::Double:
        return py::float_(value.ToDouble());
    case Type::Currency:
        return ToDecimal(value.ToCurrency());
    case Type::String:
        return py::cast(value.ToString());
    case Type::Boolean:
        return py::bool_(value.ToBoolean());
    case Type::Object:
        break;
    }
    throw py::type_error("a variant holding an object has no Python value here");
}

bool VariantFrom(py::handle value, automation::Variant &out)
{
    if (value.is_none()) {
        out = automation::Variant();
    } else if (value.ptr() == NullObject()) {
        out = automation::Variant::Null();
    } else if (PyBool_Check(value.ptr())) {
        out = automation::Variant(value.ptr() == Py_True);
    } else if (IsInt(value)) {
        long long whole = 0;
        int overflow = 0;
        whole = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
        // An int outside 32 bits becomes a currency value: 2147483648 is stored as currency and
        // reads back as a Decimal, not an int. CurrencyFrom raises the overflow error itself if
        // the number is too large for that as well.
        if (overflow == 0 && whole >= INT32_MIN && whole <= INT32_MAX)
            out = automation::Variant(static_cast<std::int32_t>(whole));
        else if (automation::Currency c; CurrencyFrom(value, c))
            out = automation::Variant(c);
    } else if (PyFloat_Check(value.ptr())) {
        // A float stays a double here, so the four-place limit of CurrencyFrom does not apply to
        // it.
        out = automation::Variant(PyFloat_AsDouble(value.ptr()));
    } else if (IsDecimal(value)) {
        out = automation::Variant(FromDecimal(value));
    } else if (PyUnicode_Check(value.ptr())) {
        out = automation::Variant(value.cast<std::u16string>());
    } else {
        return false;
    }
    return true;
}

} // namespace pyterracore
