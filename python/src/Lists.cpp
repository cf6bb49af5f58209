#include "Bindings.h"

#include <terracore/Terracore.h>

#include <pybind11/stl.h>

#include <string>
#include <vector>

namespace pyterracore {

namespace {

using namespace terracore;

// Walks a list by position, so that it sees elements appended meanwhile,
// as iterating a Python list does. A type of the C API rather than a bound
// class: its end is a plain NULL, where a bound __next__ would throw and
// catch a C++ exception at the end of every loop.
struct ListIterator
{
    PyObject_HEAD PyObject *list;
    std::int32_t next;
    PyObject *(*step)(PyObject *list, std::int32_t &next);
};

void DeallocateIterator(PyObject *self)
{
    PyTypeObject *type = Py_TYPE(self);
    Py_XDECREF(reinterpret_cast<ListIterator *>(self)->list);
    type->tp_free(self);
    Py_DECREF(type);
}

PyObject *NextOf(PyObject *self)
{
    auto *it = reinterpret_cast<ListIterator *>(self);
    return it->step(it->list, it->next);
}

PyTypeObject *IteratorType()
{
    static PyType_Slot slots[] = {{Py_tp_dealloc, reinterpret_cast<void *>(DeallocateIterator)},
                                  {Py_tp_iter, reinterpret_cast<void *>(PyObject_SelfIter)},
                                  {Py_tp_iternext, reinterpret_cast<void *>(NextOf)},
                                  {0, nullptr}};
    static PyType_Spec spec = {"terracore._ListIterator", sizeof(ListIterator), 0, Py_TPFLAGS_DEFAULT, slots};
    // Kept for the life of the process, as the module is.
    static PyTypeObject *const type = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
    return type;
}

// The element at position `next` of the list, then the next position; NULL
// after the last one, or with the Python error of a failure.
template <class List> PyObject *Step(PyObject *list, std::int32_t &next)
{
    try {
        const List &items = py::cast<const List &>(py::handle(list));
        if (next > items.Count())
            return nullptr;
        return py::cast(items.Item(static_cast<std::int16_t>(next++))).release().ptr();
    } catch (...) {
        SetPythonError(std::current_exception());
        return nullptr;
    }
}

template <class List> py::object IteratorOf(py::handle list)
{
    auto *it = PyObject_New(ListIterator, IteratorType());
    if (!it)
        throw py::error_already_set();
    it->list = list.inc_ref().ptr();
    it->next = 1;
    it->step = &Step<List>;
    return py::reinterpret_steal<py::object>(reinterpret_cast<PyObject *>(it));
}

// The members every list has, in Python's terms beside its own: len(),
// [i] from 0 (negative from the end), slices, iteration and append.
template <class List> Class<List> BindSequence(py::module_ &m, const char *name, const char *doc)
{
    Class<List> cls(m, name, doc);
    cls.def(py::init<>(), "A new, empty list.");
    cls.def("GetClone", &List::GetClone, docs::ObjectList_GetClone);
    cls.def("Copy", &List::Copy, py::arg("obj"), docs::ObjectList_Copy);
    cls.def("Count", &List::Count, docs::ObjectList_Count);
    cls.def(
        "Item", [](const List &self, Whole<std::int16_t> index) { return self.Item(index.value); },
        py::arg("index"), docs::ObjectList_Item);
    cls.def("__len__", &List::Count, "Count(); overflow error past 32 767.");
    cls.def(
        "__getitem__",
        [](const List &self, py::ssize_t index) { return self.Item(PositionOf(index, self.Count())); },
        py::arg("index"), "The element at Python index `index` (from 0): Item(index + 1).");
    cls.def(
        "__getitem__",
        [](const List &self, const py::slice &slice) {
            py::ssize_t start = 0, stop = 0, step = 0, length = 0;
            if (!slice.compute(self.Count(), &start, &stop, &step, &length))
                throw py::error_already_set();
            std::vector<decltype(self.Item(1))> items;
            for (py::ssize_t k = 0; k < length; ++k)
                items.push_back(self.Item(static_cast<std::int16_t>(start + k * step + 1)));
            return items;
        },
        py::arg("index"), "The elements of a slice, as a Python list.");
    cls.def("__iter__", [](py::handle self) { return IteratorOf<List>(self); });
    cls.def(
        "__deepcopy__", [](const List &self, py::dict) { return self.GetClone(); }, py::arg("memo"),
        "An independent copy: GetClone.");
    return cls;
}

template <class List> void BindObjectList(py::module_ &m, const char *name, const char *doc)
{
    Class<List> cls = BindSequence<List>(m, name, doc);
    cls.def("AddNew", &List::AddNew, docs::ObjectList_AddNew);
    // A list filled from Python holds objects only: None is refused here, so
    // that every element the host's code walks is there.
    using Element = typename decltype(std::declval<const List &>().Item(1))::element_type;
    const auto add = [](List &self, const std::shared_ptr<Element> &value) {
        if (!value)
            throw py::type_error("a list holds objects: None cannot be added");
        self.Add(value);
    };
    cls.def("Add", add, py::arg("value"), docs::ObjectList_Add);
    cls.def("append", add, py::arg("value"), "Add(value).");
}

} // namespace

py::ssize_t IndexIn(py::ssize_t index, py::ssize_t count)
{
    if (index < 0)
        index += count;
    if (index < 0 || index >= count)
        throw py::index_error("list index out of range");
    return index;
}

std::int16_t PositionOf(py::ssize_t index, std::int16_t count)
{
    return static_cast<std::int16_t>(IndexIn(index, count) + 1);
}

void BindIntegerList(py::module_ &m)
{
    Class<IntegerList> cls = BindSequence<IntegerList>(m, "IntegerList", docs::IntegerList);
    const auto add = [](IntegerList &self, Whole<std::int16_t> value) { self.Add(value.value); };
    cls.def("Add", add, py::arg("value"), docs::IntegerList_Add);
    cls.def("append", add, py::arg("value"), "Add(value).");
    cls.def(
        "Remove", [](IntegerList &self, Whole<std::int16_t> index) { self.Remove(index.value); },
        py::arg("index"), docs::IntegerList_Remove);
}

void BindObjectLists(py::module_ &m)
{
    BindObjectList<MaterialInfoList>(m, "MaterialInfoList", docs::MaterialInfoList);
    BindObjectList<PlantInfoForWorkList>(m, "PlantInfoForWorkList", docs::PlantInfoForWorkList);
    BindObjectList<UsedPlantInfoList>(m, "UsedPlantInfoList", docs::UsedPlantInfoList);
    BindObjectList<PlantPropertiesList>(m, "PlantPropertiesList", docs::PlantPropertiesList);
    BindObjectList<CombinationCalcTable>(m, "CombinationCalcTable", docs::CombinationCalcTable);
    auto table = py::reinterpret_borrow<Class<CombinationCalcTable>>(m.attr("CombinationCalcTable"));
    table.def_property_readonly("TotalA", &CombinationCalcTable::TotalA, docs::CombinationCalcTable_TotalA);
    table.def_property_readonly("TotalWm2", &CombinationCalcTable::TotalWm2,
                                docs::CombinationCalcTable_TotalWm2);
    table.def_property_readonly("TotalWm2WithoutDepth", &CombinationCalcTable::TotalWm2WithoutDepth,
                                docs::CombinationCalcTable_TotalWm2WithoutDepth);
    table.def("TotalWm3", &CombinationCalcTable::TotalWm3, py::arg("theMaterialThickness"),
              docs::CombinationCalcTable_TotalWm3);
}

} // namespace pyterracore
