#pragma once

// QString as Python str, for the host's records, which hold their texts as
// QString.

#include <QString>

#include <pybind11/pybind11.h>

#include <string>

namespace pybind11::detail {

template <> struct type_caster<QString>
{
    PYBIND11_TYPE_CASTER(QString, const_name("str"));
    bool load(handle src, bool convert)
    {
        make_caster<std::u16string> text;
        if (!text.load(src, convert))
            return false;
        value = QString::fromStdU16String(cast_op<std::u16string &>(text));
        return true;
    }
    static handle cast(const QString &value, return_value_policy policy, handle parent)
    {
        return make_caster<std::u16string>::cast(value.toStdU16String(), policy, parent);
    }
};

} // namespace pybind11::detail
