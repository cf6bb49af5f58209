#include "Bindings.h"

#include <terracore/Terracore.h>

namespace pyterracore {

namespace {

using namespace terracore;

// A plain record: its properties, GetClone, Copy and copy.deepcopy.
template <class T>
Class<T> Record(py::module_ &m, const char *name, const char *doc, const char *cloneDoc, const char *copyDoc)
{
    Class<T> cls = BindCopyable<T>(m, name, doc, cloneDoc, copyDoc);
    BindDeepCopy(cls);
    return cls;
}

// The records of GreenDataStructs are values: a copy is a new record.
template <class S> py::class_<S> Struct(py::module_ &m, const char *name, const char *doc)
{
    py::class_<S> cls(m, name, doc);
    cls.def(py::init<>(), "A record with its initial values.");
    cls.def("__copy__", [](const S &self) { return S(self); });
    cls.def(
        "__deepcopy__", [](const S &self, py::dict) { return S(self); }, py::arg("memo"));
    return cls;
}

} // namespace

// A plain record with every property its header declares.
#define PYTERRACORE_RECORD(Cls)                                                                              \
    {                                                                                                        \
        auto cls = Record<Cls>(m, #Cls, docs::Cls, docs::Cls##_GetClone, docs::Cls##_Copy);                  \
        PYTERRACORE_BIND_PROPERTIES(Cls)                                                                     \
    }

void BindStructs(py::module_ &m)
{
#define PYTERRACORE_FIELD(S, Name)                                                                           \
    BindProperty(                                                                                            \
        cls, #Name, [](const S &s) { return s.Name; },                                                       \
        [](S &s, decltype(S::Name) value) { s.Name = std::move(value); }, docs::S##_##Name);
    {
        auto cls = Struct<FileInfo>(m, "FileInfo", docs::FileInfo);
        PYTERRACORE_FIELDS_FileInfo(PYTERRACORE_FIELD)
    }
    {
        auto cls = Struct<ColorSet>(m, "ColorSet", docs::ColorSet);
        PYTERRACORE_FIELDS_ColorSet(PYTERRACORE_FIELD)
    }
    {
        auto cls = Struct<JudgeType>(m, "JudgeType", docs::JudgeType);
        PYTERRACORE_FIELDS_JudgeType(PYTERRACORE_FIELD)
    }
    {
        auto cls = Struct<WorkItem>(m, "WorkItem", docs::WorkItem);
        PYTERRACORE_FIELDS_WorkItem(PYTERRACORE_FIELD)
    }
#undef PYTERRACORE_FIELD
}

void BindPlantRecords(py::module_ &m)
{
    PYTERRACORE_RECORD(PlantProperties)
    PYTERRACORE_RECORD(PlantInfoForWork)
    PYTERRACORE_RECORD(UsedPlantInfo)
    PYTERRACORE_RECORD(MaterialInfo)
}

void UnshareWorkInfo(WorkInfo &clone)
{
    if (const auto shared = clone.CreatedReportYM()) {
        auto own = std::make_shared<YearMonth>();
        own->SetYear(shared->Year());
        own->SetMonth(shared->Month());
        clone.SetCreatedReportYM(std::move(own));
    }
}

void UnshareReportInfo(ReportInfo &clone)
{
    if (const auto shared = clone.SelectedPlants())
        clone.SetSelectedPlants(shared->GetClone());
}

void BindSiteRecords(py::module_ &m)
{
    {
        Class<YearMonth> cls(m, "YearMonth", docs::YearMonth);
        cls.def(py::init<>(), "A new object with its initial values.");
        PYTERRACORE_BIND_PROPERTIES(YearMonth)
    }
    {
        auto cls = BindCopyable<WorkInfo>(m, "WorkInfo", docs::WorkInfo, docs::WorkInfo_GetClone,
                                          docs::WorkInfo_Copy);
        BindDeepCopy(cls, UnshareWorkInfo);
        PYTERRACORE_BIND_PROPERTIES(WorkInfo)
    }
    PYTERRACORE_RECORD(SiteCondition)
    PYTERRACORE_RECORD(ObservationInfo)
    PYTERRACORE_RECORD(VegetationWorkInfo)
    PYTERRACORE_RECORD(FoundationWorkInfo)
    {
        auto cls = BindCopyable<ReportInfo>(m, "ReportInfo", docs::ReportInfo, docs::ReportInfo_GetClone,
                                            docs::ReportInfo_Copy);
        BindDeepCopy(cls, UnshareReportInfo);
        cls.def(
            "Chapter",
            [](const ReportInfo &self, Whole<std::int16_t> index) { return self.Chapter(index.value); },
            py::arg("index"), docs::ReportInfo_Chapter);
        cls.def(
            "SetChapter",
            [](ReportInfo &self, Whole<std::int16_t> index, Whole<std::int16_t> value) {
                self.SetChapter(index.value, value.value);
            },
            py::arg("index"), py::arg("value"), docs::ReportInfo_SetChapter);
        PYTERRACORE_BIND_PROPERTIES(ReportInfo)
    }
}

} // namespace pyterracore
