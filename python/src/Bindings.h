#pragma once

// What the parts of the module share: classes held by std::shared_ptr (a
// Python object and the design hold the same C++ object), properties made
// from a class's getter and setter, and the members every copyable class
// has.

#include "Conversions.h"
#include "Enumerations.h"
#include "TerracoreDocs.h"

#include <pybind11/pybind11.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace terracore {
class GreenData;
class ReportInfo;
class WorkInfo;
} // namespace terracore

namespace host {
struct HostDesign;
enum class Factor;
} // namespace host

namespace pyterracore {

template <class T> using Class = py::class_<T, std::shared_ptr<T>>;

/// Python's index `index` (from 0, negative from the end) of a sequence of
/// `count` elements, from 0; IndexError outside the sequence.
py::ssize_t IndexIn(py::ssize_t index, py::ssize_t count);
/// The same as the 1-based position of the C++ lists.
std::int16_t PositionOf(py::ssize_t index, std::int16_t count);

/// The property `name` of `cls` from a getter and a setter of the C++ class.
template <class Cls, class Get, class Set>
void BindProperty(Cls &cls, const char *name, Get get, Set set, const char *doc)
{
    using T = typename Cls::type;
    using Value = std::remove_cvref_t<std::invoke_result_t<Get, const T &>>;
    using Py = Exposed<Value>;
    cls.def_property(
        name, [get](const T &self) { return Py::Out(std::invoke(get, self)); },
        [set](T &self, typename Py::type value) { std::invoke(set, self, Py::In(std::move(value))); }, doc);
}

/// Binds every property the class's header declares, in its order.
#define PYTERRACORE_PROPERTY(Cls, Name)                                                                      \
    BindProperty(cls, #Name, &terracore::Cls::Name, &terracore::Cls::Set##Name, docs::Cls##_##Name);
#define PYTERRACORE_BIND_PROPERTIES(Cls) PYTERRACORE_PROPERTIES_##Cls(PYTERRACORE_PROPERTY)

/// copy.deepcopy of an object: its GetClone, whose deep copy ends where the
/// class's own Copy shares a member (`Unshare` gives the clone its own).
template <class T, class Unshare> void BindDeepCopy(Class<T> &cls, Unshare unshare)
{
    cls.def(
        "__deepcopy__",
        [unshare](const T &self, py::dict /*memo*/) {
            auto clone = self.GetClone();
            unshare(*clone);
            return clone;
        },
        py::arg("memo"),
        "An independent copy: GetClone, with its own copies also of what GetClone shares with the "
        "original.");
}

template <class T> void BindDeepCopy(Class<T> &cls)
{
    BindDeepCopy(cls, [](T &) {});
}

/// A new object with its initial values, GetClone, Copy and copy.deepcopy.
template <class T>
Class<T> BindCopyable(py::module_ &m, const char *name, const char *doc, const char *cloneDoc,
                      const char *copyDoc)
{
    Class<T> cls(m, name, doc);
    cls.def(py::init<>(), "A new object with its initial values.");
    cls.def("GetClone", &T::GetClone, cloneDoc);
    cls.def("Copy", &T::Copy, py::arg("obj"), copyDoc);
    return cls;
}

/// Gives the YearMonth and the IntegerList that WorkInfo and ReportInfo
/// share with their originals after GetClone copies of their own.
void UnshareWorkInfo(terracore::WorkInfo &clone);
void UnshareReportInfo(terracore::ReportInfo &clone);
void UnshareDocument(terracore::GreenData &clone);

/// The letter of a factor, by which the module names it everywhere (row.B,
/// overrides.G, the letters of SeedTableRow.overridden, CheckFactor("E")).
std::string FactorLetter(host::Factor f);

/// The run time's "object variable not set" (source HostDesign) when the
/// design lacks a part or a plant that the host's code reaches.
void RequireWhole(const host::HostDesign &host);
/// The same for the parts of a document alone; `design` when it has them.
const terracore::GreenData &WithParts(const terracore::GreenData &design);

/// A host function of a whole design, or of a document, for Python: it
/// first refuses a design that a script left without a part.
template <class R> auto OnWhole(R (*function)(const host::HostDesign &))
{
    return [function](const host::HostDesign &h) {
        RequireWhole(h);
        return function(h);
    };
}
template <class R> auto OnParts(R (*function)(const terracore::GreenData &))
{
    return [function](const terracore::GreenData &design) { return function(WithParts(design)); };
}

// The parts of the module, bound in this order: a class is bound before
// the classes whose members take or give it, so that signatures name it.
void BindErrors(py::module_ &m, py::module_ &host);
/// Sets the Python error of a C++ exception as the module's calls do, for
/// code that the C API calls directly.
void SetPythonError(std::exception_ptr thrown);
void BindEnumerations(py::module_ &m);
void BindStructs(py::module_ &m);
void BindPlantRecords(py::module_ &m);
void BindIntegerList(py::module_ &m);
void BindSiteRecords(py::module_ &m);
void BindCalculation(py::module_ &m);
void BindObjectLists(py::module_ &m);
void BindDocument(py::module_ &m);
void BindSiteCorrection(py::module_ &m);
void BindDesignFile(py::module_ &host);
void BindWorkSelection(py::module_ &host);
void BindHostCalculation(py::module_ &host);
void BindEntryChecks(py::module_ &host);

} // namespace pyterracore
