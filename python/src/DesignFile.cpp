/*
 * Lets Python create, read, edit, copy and save a host design and its list of plants. Python owns
 * a HostDesign through a shared_ptr, and the views of its overrides hold that same pointer with an
 * index instead of an address inside the list. Since a script can set the parts of a design to
 * None, the functions that hand an existing design to the host's code call RequireWhole first. The
 * override classes are bound before HostDesign, whose property returns one of them.
 */
#include "Bindings.h"
#include "QtConversions.h"

#include <DesignReader.h>
#include <DesignWriter.h>
#include <HostDesign.h>

#include <terracore/Terracore.h>

#include <automation/Error.h>

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>

namespace pyterracore {

namespace {

using host::HostDesign;

void RequirePart(bool present)
{
    if (!present)
        automation::Raise(automation::errors::ObjectVariableNotSet, u"HostDesign");
}

} // namespace

// The host's code takes a design as it reads one: every part present. A
// script may have set any of them to None; that is the run time's "object
// variable not set" here, not a crash in the host's code. (The lists' own
// elements are always there: Add refuses None.)
const terracore::GreenData &WithParts(const terracore::GreenData &design)
{
    // One missing part is enough to raise. The same reference comes back, so that the check can
    // wrap an argument, as OnParts does.
    RequirePart(design.WorkInfo() && design.SiteCondition() && design.ObservationInfo() &&
                design.VegetationWorkInfo() && design.ReportInfo() && design.FoundationWorkInfo() &&
                design.CombinationCalcTable() && design.UsedPlants() && design.Materials() &&
                design.PlantInfoForWorks());
    return design;
}

std::string FactorLetter(host::Factor f)
{
    // The view carries its own length, so the copy goes by size and does not count on a
    // terminating zero.
    const QLatin1StringView key = host::FactorKey(f);
    return std::string(key.data(), static_cast<std::size_t>(key.size()));
}

void RequireWhole(const HostDesign &host)
{
    // Both pointers are tested before the next line dereferences the design; swapping the two
    // lines would read through a null pointer.
    RequirePart(host.design && host.plantProperties);
    WithParts(*host.design);
}

namespace {

// One plant's overrides, reached through the design that holds them, so
// that it stays valid when plants are added.
struct OverridesView
{
    // Shared ownership keeps the design alive while Python holds only the view.
    std::shared_ptr<HostDesign> host;
    // A position from 0, not the identity of a plant: the view gives whatever entry stands there
    // at the moment of use.
    std::size_t index;

    host::PlantOverrides &Get() const
    {
        // Checked on every access, because the list may have shrunk since the view was made: a
        // view of index 2 raises IndexError once only two entries remain.
        if (index >= host->overrides.size())
            throw py::index_error("the design no longer has this plant");
        return host->overrides[index];
    }
};

struct OverridesListView
{
    std::shared_ptr<HostDesign> host;
};

// What AddPlant appended: the entries at the new position of each list.
struct AddedPlant
{
    std::shared_ptr<terracore::PlantProperties> properties;
    std::shared_ptr<terracore::CombinationElement> row;
    std::shared_ptr<terracore::UsedPlantInfo> used;
    OverridesView overrides;
};

void BindOverrides(py::module_ &g)
{
    py::class_<OverridesView> view(g, "PlantOverrides", docs::PlantOverrides);
    // The setters take a const view because they change the design's entry, not the view.
    // Assigning None stores an empty optional, which removes the override.
    view.def_property(
        "germinatingDepth", [](const OverridesView &v) { return v.Get().germinatingDepth; },
        [](const OverridesView &v, std::optional<automation::Currency> value) {
            v.Get().germinatingDepth = value;
        },
        docs::PlantOverrides_germinatingDepth);
    // Each pair of lambdas captures its factor by value, as the loop variable is gone when Python
    // calls them. The name and the help text may be temporaries, since pybind11 keeps copies of
    // its own.
    for (const host::Factor f : host::DerivedFactors) {
        const std::string key = FactorLetter(f);
        view.def_property(
            key.c_str(), [f](const OverridesView &v) { return v.Get().Of(f); },
            [f](const OverridesView &v, std::optional<automation::Currency> value) { v.Get().Of(f) = value; },
            ("Factor " + key + " set by hand instead of the derived one; None for the derived one.").c_str());
    }

    py::class_<OverridesListView>(g, "PlantOverridesList",
                                  "The overrides of the plants, in the order of the plants.")
        .def("__len__", [](const OverridesListView &v) { return v.host->overrides.size(); })
        .def(
            "__getitem__",
            [](const OverridesListView &v, py::ssize_t index) {
                // A negative index is resolved here, once: with three plants, [-1] yields a view
                // of index 2, which stays at 2 after a fourth plant is added. The class has no
                // __iter__, so a Python for loop also comes through here and ends at the
                // IndexError.
                const auto count = static_cast<py::ssize_t>(v.host->overrides.size());
                return OverridesView{v.host, static_cast<std::size_t>(IndexIn(index, count))};
            },
            py::arg("index"));

    py::class_<AddedPlant>(g, "PlantRecord", docs::PlantRecord)
        .def_readonly("properties", &AddedPlant::properties)
        .def_readonly("row", &AddedPlant::row)
        .def_readonly("used", &AddedPlant::used)
        .def_readonly("overrides", &AddedPlant::overrides);
}

void BindHostDesign(py::module_ &g)
{
    Class<HostDesign> cls(g, "HostDesign", docs::HostDesign);
    cls.def(py::init([] { return std::make_shared<HostDesign>(host::NewHostDesign()); }),
            docs::NewHostDesign);
    // None arrives as a null pointer and is stored without complaint; RequireWhole reports it when
    // the design is next used. Otherwise getter and setter share the object, so edits made through
    // Python reach the design.
    BindProperty(
        cls, "design", [](const HostDesign &h) { return h.design; },
        [](HostDesign &h, std::shared_ptr<terracore::GreenData> value) { h.design = std::move(value); },
        docs::HostDesign_design);
    BindProperty(
        cls, "plantProperties", [](const HostDesign &h) { return h.plantProperties; },
        [](HostDesign &h, std::shared_ptr<terracore::PlantPropertiesList> value) {
            h.plantProperties = std::move(value);
        },
        docs::HostDesign_plantProperties);
    BindProperty(
        cls, "siteArea", [](const HostDesign &h) { return h.siteArea; },
        [](HostDesign &h, std::optional<automation::Currency> value) { h.siteArea = value; },
        docs::HostDesign_siteArea);
    // Takes the shared_ptr rather than a reference, because the view has to share ownership of the
    // design.
    cls.def_property_readonly(
        "overrides", [](const std::shared_ptr<HostDesign> &h) { return OverridesListView{h}; },
        docs::HostDesign_overrides);
    cls.def(
        "__deepcopy__",
        [](const HostDesign &self, py::dict) {
            RequireWhole(self);
            // Copies the plain members, among them the overrides and the site area, but of the two
            // pointers only the addresses. The lines below must replace both, or copy and original
            // would go on sharing one document and one plant list.
            auto copy = std::make_shared<HostDesign>(self);
            copy->design = self.design->GetClone();
            // GetClone leaves some members of the work and report parts shared with the original;
            // this gives the clone its own.
            UnshareDocument(*copy->design);
            copy->plantProperties = self.plantProperties->GetClone();
            return copy;
        },
        py::arg("memo"), "An independent copy of the design, its plant properties and overrides.");

    g.def(
        "AddPlant",
        [](const std::shared_ptr<HostDesign> &h) {
            RequireWhole(*h);
            host::AddPlant(*h);
            // The lists count from 1 and the overrides from 0, so after a third plant is added the
            // new entries are Item(3) and overrides index 2. The used plants go by their own
            // count.
            const std::int16_t last = h->plantProperties->Count();
            return AddedPlant{h->plantProperties->Item(last), h->design->CombinationCalcTable()->Item(last),
                              h->design->UsedPlants()->Item(h->design->UsedPlants()->Count()),
                              OverridesView{h, h->overrides.size() - 1}};
        },
        py::arg("host"),
        "Appends a plant to every list of `host`, each entry with its initial values, and returns the "
        "new entries.");
    // The index passes as Whole, so an int beyond 16 bits, such as 40000, is an overflow error
    // before the host is reached, and a bool is not accepted.
    g.def(
        "RemovePlant",
        [](HostDesign &h, Whole<std::int16_t> index) {
            RequireWhole(h);
            host::RemovePlant(h, index.value);
        },
        py::arg("host"), py::arg("index"), docs::RemovePlant);
    // The first keyword is from_ because from is a reserved word in Python.
    g.def(
        "MovePlant",
        [](HostDesign &h, Whole<std::int16_t> from, Whole<std::int16_t> to) {
            RequireWhole(h);
            host::MovePlant(h, from.value, to.value);
        },
        py::arg("host"), py::arg("from_"), py::arg("to"), docs::MovePlant);
}

} // namespace

void BindDesignFile(py::module_ &g)
{
    BindOverrides(g);
    BindHostDesign(g);
    g.def(
        "ReadDesignFile",
        [](const std::filesystem::path &path) {
            return std::make_shared<HostDesign>(host::ReadDesignFile(PathText(path)));
        },
        py::arg("path"), docs::ReadDesignFile);
    // The contents as bytes, or as text (then read as its UTF-8 bytes).
    const auto readJson = [](const std::string &json, const std::u16string &fileName) {
        return std::make_shared<HostDesign>(
            host::ReadDesignJson(QByteArray::fromStdString(json), QString::fromStdU16String(fileName)));
    };
    // Two overloads share this name. A py::bytes parameter accepts only a bytes object, so a str
    // falls through to the second one, and both end in readJson.
    g.def(
        "ReadDesignJson",
        [readJson](const py::bytes &json, const std::u16string &fileName) {
            return readJson(json, fileName);
        },
        py::arg("json"), py::arg("fileName"), docs::ReadDesignJson);
    g.def(
        "ReadDesignJson",
        [readJson](const py::str &json, const std::u16string &fileName) { return readJson(json, fileName); },
        py::arg("json"), py::arg("fileName"), docs::ReadDesignJson);
    g.def(
        "RequireWorkMethod",
        [](const HostDesign &h, const std::u16string &fileName) {
            RequireWhole(h);
            host::RequireWorkMethod(h, QString::fromStdU16String(fileName));
        },
        py::arg("host"), py::arg("fileName"), docs::RequireWorkMethod);
    g.attr("MaxDesignFileBytes") = host::MaxDesignFileBytes;
    g.def(
        "DesignToJson",
        [](const HostDesign &h) {
            // The std::string returned below reaches Python as a str, decoded as UTF-8.
            RequireWhole(h);
            return host::DesignToJson(h).toStdString();
        },
        py::arg("host"), docs::DesignToJson);
    g.def(
        "SaveDesignFile",
        [](const HostDesign &h, const std::filesystem::path &path) {
            // Runs before the path is handed on, so a design lacking a part raises before any
            // writing starts.
            RequireWhole(h);
            host::SaveDesignFile(h, PathText(path));
        },
        py::arg("host"), py::arg("path"), docs::SaveDesignFile);
}

} // namespace pyterracore
