#pragma once

// The enumerations of the design document as Python enum.IntEnum classes
// with the members of the C++ enumerations. A property typed with an
// enumeration stores any 32-bit value, as in C++: it reads back as the
// member of that value, or as a plain int when no member has it.

#include "Conversions.h"
#include "TerracoreDocs.h"

#include <terracore/GreenDataConsts.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace pyterracore {

using EnumMembers = std::vector<std::pair<const char *, std::int32_t>>;

/// An enum.IntEnum class `name` of module `m` with `members`, set as its
/// attribute.
py::object MakeEnum(py::module_ &m, const char *name, const char *doc, const EnumMembers &members);

template <class E> inline constexpr bool IsEnumeration = false;

/// The Python class of an enumeration and its map of values to members,
/// made once by BindEnumerations.
template <class E> struct EnumClass
{
    static inline PyObject *type = nullptr;
    static inline PyObject *members = nullptr;
};

template <class E> struct EnumName;

#define PYTERRACORE_ENUM_TRAITS(E)                                                                           \
    template <> inline constexpr bool IsEnumeration<terracore::E> = true;                                    \
    template <> struct EnumName<terracore::E>                                                                \
    {                                                                                                        \
        static constexpr auto name = py::detail::const_name("terracore." #E " | int");                       \
    };
PYTERRACORE_ENUMERATIONS(PYTERRACORE_ENUM_TRAITS)
#undef PYTERRACORE_ENUM_TRAITS

/// The 32-bit value of an int or of a member of the enumeration `type`; false
/// for other types, a member of another enumeration included; the run time's
/// overflow error outside 32 bits.
bool EnumValueFrom(py::handle value, PyObject *type, std::int32_t &out);

/// The member of `value` in `members`, or the int when there is none.
py::object ToEnumValue(PyObject *members, std::int32_t value);

} // namespace pyterracore

namespace pybind11::detail {

template <class E> struct type_caster<E, std::enable_if_t<pyterracore::IsEnumeration<E>>>
{
    PYBIND11_TYPE_CASTER(E, pyterracore::EnumName<E>::name);
    bool load(handle src, bool)
    {
        std::int32_t raw = 0;
        if (!pyterracore::EnumValueFrom(src, pyterracore::EnumClass<E>::type, raw))
            return false;
        value = static_cast<E>(raw);
        return true;
    }
    static handle cast(E value, return_value_policy, handle)
    {
        return pyterracore::ToEnumValue(pyterracore::EnumClass<E>::members, static_cast<std::int32_t>(value))
            .release();
    }
};

} // namespace pybind11::detail
