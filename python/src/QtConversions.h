#pragma once

// QString as Python str, for the host's records, which hold their texts as
// QString; a QStringList as a list of str (given only); datetime.date as
// QDate, for the day a report is made (taken only); a path as the host names
// files.

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <pybind11/pybind11.h>

#include <datetime.h>

#include <filesystem>
#include <string>

namespace pyterracore {

/// A path that Python gives (str or os.PathLike) as the host's functions
/// take it: its bytes decoded as Qt decodes file names.
inline QString PathText(const std::filesystem::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

} // namespace pyterracore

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

template <> struct type_caster<QStringList>
{
    PYBIND11_TYPE_CASTER(QStringList, const_name("list[str]"));
    bool load(handle, bool) { return false; }
    static handle cast(const QStringList &value, return_value_policy policy, handle parent)
    {
        list texts(static_cast<std::size_t>(value.size()));
        for (qsizetype i = 0; i < value.size(); ++i) {
            handle text = make_caster<QString>::cast(value[i], policy, parent);
            if (!text)
                return handle();
            PyList_SET_ITEM(texts.ptr(), i, text.ptr());
        }
        return texts.release();
    }
};

template <> struct type_caster<QDate>
{
    PYBIND11_TYPE_CASTER(QDate, const_name("datetime.date"));
    bool load(handle src, bool)
    {
        if (!PyDateTimeAPI)
            PyDateTime_IMPORT;
        if (!PyDateTimeAPI)
            throw error_already_set();
        if (!PyDate_Check(src.ptr()))
            return false;
        value = QDate(PyDateTime_GET_YEAR(src.ptr()), PyDateTime_GET_MONTH(src.ptr()),
                      PyDateTime_GET_DAY(src.ptr()));
        return true;
    }
};

} // namespace pybind11::detail
