"""copy.deepcopy gives a design that shares nothing with the original;
GetClone and Copy keep the library's own rules (two members shared, lists
appended to)."""

import collections.abc
import copy
from decimal import Decimal

import terracore as tc
from conftest import SAMPLES
from terracore import greenhost


def values_of(obj):
    """Everything a design part holds, as plain Python values."""
    if isinstance(obj, collections.abc.Sequence) and not isinstance(obj, str):
        return [values_of(item) for item in obj]
    props = [name for name, v in vars(type(obj)).items() if isinstance(v, property)]
    if not props:
        return obj
    return {name: values_of(getattr(obj, name)) for name in props}


def every_part(obj, seen=None):
    """Every object reachable from a design part, by id. The objects are
    held, so that no id is reused while the result lives, and the same C++
    object reached twice is the same Python object."""
    seen = {} if seen is None else seen
    if id(obj) in seen or isinstance(obj, (int, str, Decimal, type(None))):
        return seen
    seen[id(obj)] = obj
    if isinstance(obj, collections.abc.Sequence):
        for item in obj:
            every_part(item, seen)
    for name, v in vars(type(obj)).items():
        if isinstance(v, property):
            every_part(getattr(obj, name), seen)
    return seen


def sample():
    host = greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json")
    greenhost.ApplyFactors(host)
    design = host.design
    design.ReportInfo.SelectedPlants.Add(3)
    design.FoundationWorkInfo.FoundationWorks.Add(5)
    design.Materials.AddNew().MaterialName = "高分子系侵食防止剤"
    design.PlantInfoForWorks.AddNew().PlantName = "ヤシャブシ"
    return design


def test_a_deep_copy_holds_the_same_values_in_objects_of_its_own():
    original = sample()
    copied = copy.deepcopy(original)
    assert values_of(copied) == values_of(original)
    assert not every_part(original).keys() & every_part(copied).keys()


def test_changing_a_deep_copy_leaves_the_original_as_it_was():
    original = sample()
    before = values_of(original)
    copied = copy.deepcopy(original)
    copied.SiteCondition.SlopePitch = 2
    copied.CombinationCalcTable[0].A = 1000
    copied.CombinationCalcTable.AddNew()
    copied.WorkInfo.CreatedReportYM.Year = 2004
    copied.ReportInfo.SelectedPlants.Add(9)
    copied.FoundationWorkInfo.FoundationWorks.Remove(1)
    copied.Materials[0].Quantity = 12
    assert values_of(original) == before
    assert original.CombinationCalcTable.TotalWm2 != copied.CombinationCalcTable.TotalWm2


def test_get_clone_shares_the_report_month_and_the_selected_plants_as_in_cpp():
    original = sample()
    clone = original.GetClone()
    assert clone.WorkInfo.CreatedReportYM is original.WorkInfo.CreatedReportYM
    assert clone.ReportInfo.SelectedPlants is original.ReportInfo.SelectedPlants
    clone.WorkInfo.CreatedReportYM.Year = 2004
    assert original.WorkInfo.CreatedReportYM.Year == 2004
    assert clone.CombinationCalcTable[0] is not original.CombinationCalcTable[0]
    assert copy.deepcopy(original).ReportInfo.SelectedPlants is not original.ReportInfo.SelectedPlants


def test_a_deep_copy_of_a_part_alone_is_independent_too():
    work = tc.WorkInfo()
    work.CreatedReportYM.Year = 2026
    copied = copy.deepcopy(work)
    copied.CreatedReportYM.Year = 2004
    assert work.CreatedReportYM.Year == 2026
    row = tc.CombinationElement()
    row.PlantName = "ヨモギ"
    assert copy.deepcopy(row).PlantName == "ヨモギ" and copy.deepcopy(row) is not row
    structs = tc.WorkItem()
    structs.MaxThickness = 10
    assert copy.deepcopy(structs).MaxThickness == 10


def test_copy_appends_to_a_list_and_copy_of_a_document_replaces_its_lists():
    source = tc.MaterialInfoList()
    for name in ("a", "b"):
        source.AddNew().MaterialName = name
    target = tc.MaterialInfoList()
    target.AddNew().MaterialName = "old"
    source.Copy(target)
    assert [m.MaterialName for m in target] == ["old", "a", "b"]
    source.Copy(source)
    assert [m.MaterialName for m in source] == ["a", "b", "a", "b"]
    design = sample()
    other = tc.GreenData()
    for _ in range(3):
        other.Materials.AddNew()
    design.Copy(other)
    assert len(other.Materials) == len(design.Materials) == 1


def test_a_deep_copy_of_a_host_design_keeps_its_overrides_apart():
    host = greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json")
    host.overrides[1].C = Decimal("0.5")
    copied = copy.deepcopy(host)
    copied.overrides[1].C = Decimal("0.9")
    copied.siteArea = 10
    copied.plantProperties[0].Purity = 1
    assert host.overrides[1].C == Decimal("0.5") and host.siteArea == 1200
    assert host.plantProperties[0].Purity == 60
    assert greenhost.DesignToJson(copy.deepcopy(host)) == greenhost.DesignToJson(host)
