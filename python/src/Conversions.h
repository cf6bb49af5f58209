#pragma once

// How the automation types cross into Python and back: currency as
// decimal.Decimal, exactly; 16- and 32-bit integers as int, with the run
// time's overflow error outside their range; variants as the Python value
// of their type. Every translation unit of the module includes this header,
// so that all of them convert alike.

#include <automation/Currency.h>
#include <automation/Variant.h>

#include <pybind11/pybind11.h>

#include <cstdint>
#include <limits>
#include <type_traits>

namespace pyterracore {

namespace py = pybind11;

/// A whole number of type `Int` as Python passes it: any int, bool refused.
/// Outside the range of `Int` it is the run time's overflow error, as when
/// a script assigns a too large number to a 16-bit property.
template <class Int> struct Whole
{
    Int value;
};

/// The Decimal of a currency value: its plain decimal text ("0.56", "-999",
/// "18.6667"), no digit lost or added.
py::object ToDecimal(automation::Currency value);

/// A currency value from an int, a Decimal or a float (read as its shortest
/// decimal form, so 0.8 is 0.8). False for other types. A number with a
/// digit past the fourth decimal place is refused with ValueError rather
/// than rounded; one outside the range is the run time's overflow error.
bool CurrencyFrom(py::handle value, automation::Currency &out);

/// The Python value of a variant: None for Empty, terracore.Null for Null,
/// int, float, Decimal, str or bool.
py::object FromVariant(const automation::Variant &value);
/// A variant from None, terracore.Null, bool, int, float, Decimal or str;
/// false for other types.
bool VariantFrom(py::handle value, automation::Variant &out);

/// An int within [min, max] (bool refused); false when not an int, the run
/// time's overflow error outside the range.
bool WholeFrom(py::handle value, long long min, long long max, long long &out);

/// What a property of C++ type V is in Python: itself, except that 16- and
/// 32-bit numbers pass as Whole so that their range is checked.
template <class V> struct Exposed
{
    using type = V;
    static V In(type value) { return value; }
    static type Out(V value) { return value; }
};

template <class Int>
requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool>) struct Exposed<Int>
{
    using type = Whole<Int>;
    static Int In(type value) { return value.value; }
    static type Out(Int value) { return {value}; }
};

} // namespace pyterracore

namespace pybind11::detail {

template <> struct type_caster<automation::Currency>
{
    PYBIND11_TYPE_CASTER(automation::Currency, const_name("decimal.Decimal"));
    bool load(handle src, bool) { return pyterracore::CurrencyFrom(src, value); }
    static handle cast(automation::Currency value, return_value_policy, handle)
    {
        return pyterracore::ToDecimal(value).release();
    }
};

template <class Int> struct type_caster<pyterracore::Whole<Int>>
{
    PYBIND11_TYPE_CASTER(pyterracore::Whole<Int>, const_name("int"));
    bool load(handle src, bool)
    {
        long long whole = 0;
        if (!pyterracore::WholeFrom(src, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(),
                                    whole))
            return false;
        value.value = static_cast<Int>(whole);
        return true;
    }
    static handle cast(pyterracore::Whole<Int> value, return_value_policy, handle)
    {
        return PyLong_FromLongLong(value.value);
    }
};

template <> struct type_caster<automation::Variant>
{
    PYBIND11_TYPE_CASTER(automation::Variant, const_name("Variant"));
    bool load(handle src, bool) { return pyterracore::VariantFrom(src, value); }
    static handle cast(const automation::Variant &value, return_value_policy, handle)
    {
        return pyterracore::FromVariant(value).release();
    }
};

} // namespace pybind11::detail
