#include "Enumerations.h"

#include "Bindings.h"

#include <automation/Error.h>

#include <utility>
#include <vector>

namespace pyterracore {

// "None" is a keyword, so `SoilType.None` cannot be written in Python: the
// member also answers to None_ (SoilType["None"] and .name keep "None").
py::object MakeEnum(py::module_ &m, const char *name, const char *doc, const EnumMembers &members)
{
    py::list items;
    for (const auto &[member, value] : members) {
        items.append(py::make_tuple(member, value));
        if (std::string_view(member) == "None")
            items.append(py::make_tuple("None_", value));
    }
    const std::string module = m.attr("__name__").cast<std::string>();
    py::object cls = py::module_::import("enum").attr("IntEnum")(name, items, py::arg("module") = module);
    cls.attr("__doc__") = doc;
    m.attr(name) = cls;
    return cls;
}

namespace {

template <class E>
void Register(py::module_ &m, const char *name, const char *doc, const EnumMembers &members)
{
    py::object cls = MakeEnum(m, name, doc, members);
    // Kept for the life of the process, as the module is.
    EnumClass<E>::members = py::object(cls.attr("_value2member_map_")).release().ptr();
    EnumClass<E>::type = cls.release().ptr();
}

} // namespace

bool EnumValueFrom(py::handle value, PyObject *type, std::int32_t &out)
{
    static PyObject *const enumBase = py::object(py::module_::import("enum").attr("Enum")).release().ptr();
    if (PyObject_IsInstance(value.ptr(), enumBase) == 1 && PyObject_IsInstance(value.ptr(), type) != 1)
        return false;
    long long whole = 0;
    if (!WholeFrom(value, INT32_MIN, INT32_MAX, whole))
        return false;
    out = static_cast<std::int32_t>(whole);
    return true;
}

py::object ToEnumValue(PyObject *members, std::int32_t value)
{
    const py::int_ number(value);
    if (PyObject *member = PyDict_GetItemWithError(members, number.ptr()))
        return py::reinterpret_borrow<py::object>(member);
    if (PyErr_Occurred())
        throw py::error_already_set();
    return number;
}

void BindEnumerations(py::module_ &m)
{
#define PYTERRACORE_MEMBER(E, Member) {#Member, static_cast<std::int32_t>(terracore::E::Member)},
#define PYTERRACORE_ENUM(E)                                                                                  \
    Register<terracore::E>(m, #E, docs::E, {PYTERRACORE_MEMBERS_##E(PYTERRACORE_MEMBER)});
    PYTERRACORE_ENUMERATIONS(PYTERRACORE_ENUM)
#undef PYTERRACORE_ENUM
#undef PYTERRACORE_MEMBER
}

} // namespace pyterracore
