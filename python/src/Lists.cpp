#include "Bindings.h"

#include <terracore/Terracore.h>

#include <string>

namespace pyterracore {

namespace {

using namespace terracore;

// Walks a list by position, so that it sees elements appended meanwhile,
// as iterating a Python list does.
template <class List> struct ListIterator
{
    std::shared_ptr<List> list;
    std::int32_t next = 1;
};

template <class List> void BindIterator(py::module_ &m, const std::string &listName)
{
    py::class_<ListIterator<List>>(m, ("_" + listName + "Iterator").c_str())
        .def("__iter__", [](ListIterator<List> &self) -> ListIterator<List> & { return self; })
        .def("__next__", [](ListIterator<List> &self) {
            if (self.next > self.list->Count())
                throw py::stop_iteration();
            return self.list->Item(static_cast<std::int16_t>(self.next++));
        });
}

// The members every list has, in Python's terms beside its own: len(),
// [i] from 0 (negative from the end), slices, iteration and append.
template <class List> Class<List> BindSequence(py::module_ &m, const char *name, const char *doc)
{
    BindIterator<List>(m, name);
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
            py::list items;
            for (py::ssize_t k = 0; k < length; ++k)
                items.append(self.Item(static_cast<std::int16_t>(start + k * step + 1)));
            return items;
        },
        py::arg("index"), "The elements of a slice, as a Python list.");
    cls.def("__iter__", [](const std::shared_ptr<List> &self) { return ListIterator<List>{self}; });
    cls.def(
        "__deepcopy__", [](const List &self, py::dict) { return self.GetClone(); }, py::arg("memo"),
        "An independent copy: GetClone.");
    return cls;
}

template <class List> void BindObjectList(py::module_ &m, const char *name, const char *doc)
{
    Class<List> cls = BindSequence<List>(m, name, doc);
    cls.def("AddNew", &List::AddNew, docs::ObjectList_AddNew);
    cls.def("Add", &List::Add, py::arg("value"), docs::ObjectList_Add);
    cls.def("append", &List::Add, py::arg("value"), "Add(value).");
}

} // namespace

std::int16_t PositionOf(py::ssize_t index, std::int16_t count)
{
    if (index < 0)
        index += count;
    if (index < 0 || index >= count)
        throw py::index_error("list index out of range");
    return static_cast<std::int16_t>(index + 1);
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
