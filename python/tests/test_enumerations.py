"""Every enumeration of the design document is an enum.IntEnum with the
members and values of the C++ code, and properties typed with one store any
32-bit value, as in C++."""

import enum

import pytest

import terracore as tc
from terracore import greenhost

# Members in value order, as the design document defines them.
ENUMERATIONS = {
    "SoilType": ["None", "SandySoil", "CohesiveSoil", "ConglomeraticSoil", "SoftRock", "HardRock", "BrokenRock"],
    "KirimoriClass": ["None", "Kirido", "Morido"],
    "Direction": ["None", "East", "West", "South", "North"],
    "YesNo": ["None", "yes", "No"],
    "MaterialClass": ["None", "Foundation", "SoilImproving", "AgainstErosion", "PhCushion"],
    "UsedType": ["None", "Main", "Supplement", "Grass"],
    "PlantClass": ["None", "ArboreousPlant", "NativeGrass", "ExoticGrass"],
    "SavingType": ["None", "User", "Books"],
    "BookType": ["None", "Brown", "Gray", "Green", "Pelora"],
    "FoundationWorksSelectionType": ["None", "WorksToReason", "ReasonToWorks"],
    "TargetType": ["None", "Tree", "Shrub", "Grass"],
    "Unit": ["None", "Kg", "L", "M3"],
    "ManageType": ["None", "WorkInformation", "Books", "SiteCondition", "Target", "IntroducedPlants",
                   "VegetationWork", "Materials", "SeedingMonth", "CombinationCalc", "FoundationWorks", "Reports"],
    "Symbols": ["None", "Cross", "Triangle", "OneCircle", "TwoCircle"],
    "WeatherType": ["None", "Fresh", "CrackedFace", "Soft", "Hard"],
    "GrassType": ["None", "Noshiba", "Kouraishiba", "NoNeed"],
    "FillingForm": ["None", "Low", "High"],
    "ErosionResistance": ["None", "Easy", "Hard"],
    "SoilFamily": ["None", "SandySoilFamily", "CohesiveSoilFamily"],
    "SignType": ["None", "LessThan", "OrLess", "OrMore", "MoreThan"],
    "OutPutType": ["None", "All", "Individualy", "Summary", "Picture"],
}
# The three that do not count from 0.
OTHER_VALUES = {
    "GrowthAreas": {"inputValue": -1, "None": 0, "SubpolarZone": 1, "ColdZone": 2, "ColdTemperateZone": 3,
                    "TemperateZone": 4, "WarmTemperateZone": 5, "WarmZone": 6, "SubtropicalZone": 7},
    "ReportChapter": {f"Chapter{n}": n for n in range(12)},
    "VegetationWorkID": {"Syusisanpukou": 1, "Kyakudofukitukekou": 2, "Syokuseikizaifukitukekou": 3,
                         "Harisibakou": 4, "Syokuseimatkou": 5, "Syokuseisitokou": 6, "Sujisibakou": 7,
                         "Syokuseisujikou": 8, "Syokuseidonoukou": 9},
}
EXPECTED = {name: {m: v for v, m in enumerate(members)} for name, members in ENUMERATIONS.items()} | OTHER_VALUES


def test_the_module_has_exactly_these_enumerations():
    found = {name for name, value in vars(tc).items() if isinstance(value, type) and issubclass(value, enum.IntEnum)}
    assert found == set(EXPECTED)


@pytest.mark.parametrize("name", sorted(EXPECTED))
def test_members_and_values(name):
    cls = getattr(tc, name)
    assert {member.name: int(member) for member in cls} == EXPECTED[name]
    assert [member.name for member in cls] == list(EXPECTED[name])


@pytest.mark.parametrize("name", sorted(n for n in EXPECTED if "None" in EXPECTED[n]))
def test_none_is_also_reached_as_none_underscore(name):
    cls = getattr(tc, name)
    assert cls.None_ is cls["None"] and cls(0).name == "None" and cls.None_ == 0


# (record, property, enumeration) of every enumeration-typed property.
TYPED_PROPERTIES = [
    (tc.SiteCondition, "SoilType", tc.SoilType), (tc.SiteCondition, "KirimoriClass", tc.KirimoriClass),
    (tc.SiteCondition, "Direction", tc.Direction), (tc.VegetationWorkInfo, "HasSoilImproving", tc.YesNo),
    (tc.VegetationWorkInfo, "CanSoilTamping", tc.YesNo), (tc.VegetationWorkInfo, "IsLowSlope", tc.YesNo),
    (tc.VegetationWorkInfo, "WeatherType", tc.WeatherType), (tc.VegetationWorkInfo, "GrassType", tc.GrassType),
    (tc.VegetationWorkInfo, "ErosionResistance", tc.ErosionResistance),
    (tc.VegetationWorkInfo, "CrackIntervalSign", tc.SignType), (tc.MaterialInfo, "Class", tc.MaterialClass),
    (tc.MaterialInfo, "Unit", tc.Unit), (tc.PlantProperties, "UsedType", tc.UsedType),
    (tc.PlantProperties, "PlantClass", tc.PlantClass), (tc.PlantProperties, "SavingType", tc.SavingType),
    (tc.UsedPlantInfo, "UsedType", tc.UsedType), (tc.CombinationElement, "SavingType", tc.SavingType),
    (tc.GreenData, "BookType", tc.BookType), (tc.GreenData, "TargetType", tc.TargetType),
    (tc.FoundationWorkInfo, "SelectionType", tc.FoundationWorksSelectionType),
    (tc.ReportInfo, "OutPutType", tc.OutPutType), (tc.PlantInfoForWork, "GrowthAreaStart", tc.GrowthAreas),
    (tc.PlantInfoForWork, "AcidTolerance", tc.Symbols),
]


@pytest.mark.parametrize("record, prop, cls", TYPED_PROPERTIES, ids=lambda x: getattr(x, "__name__", x))
def test_a_typed_property_gives_members_and_keeps_any_value(record, prop, cls):
    obj = record()
    last = list(cls)[-1]
    setattr(obj, prop, last)
    assert getattr(obj, prop) is last
    setattr(obj, prop, 7 if 7 not in cls._value2member_map_ else 70)
    assert type(getattr(obj, prop)) is int and getattr(obj, prop) in (7, 70)
    setattr(obj, prop, -2147483648)
    assert getattr(obj, prop) == -2147483648


def test_initial_values_are_members():
    assert tc.FoundationWorkInfo().SelectionType is tc.FoundationWorksSelectionType.ReasonToWorks
    assert tc.SiteCondition().SoilType is tc.SoilType.None_
    # An unset work method is −999, not a member; the property is a 16-bit number.
    assert tc.VegetationWorkInfo().VegetationWorkID == -999


def test_growth_area_input_value_survives_a_clone():
    plant = tc.PlantInfoForWork()
    plant.GrowthAreaStart = tc.GrowthAreas.inputValue
    plant.InputGrowthAreaStart = "北海道南部"
    clone = plant.GetClone()
    assert clone.GrowthAreaStart is tc.GrowthAreas.inputValue and int(clone.GrowthAreaStart) == -1
    assert clone.InputGrowthAreaStart == "北海道南部"


def test_a_member_of_another_enumeration_is_refused():
    site = tc.SiteCondition()
    with pytest.raises(TypeError):
        site.SoilType = tc.Direction.South
    assert site.SoilType is tc.SoilType.None_


@pytest.mark.parametrize("value", [2**31, -(2**31) - 1])
def test_a_value_past_32_bits_is_the_overflow_error(value):
    site = tc.SiteCondition()
    with pytest.raises(tc.Error) as raised:
        site.SoilType = value
    assert raised.value.number == tc.errors.Overflow


def test_the_design_file_writes_members_by_their_names():
    host = greenhost.HostDesign()
    host.design.SiteCondition.SoilType = tc.SoilType.BrokenRock
    host.design.VegetationWorkInfo.VegetationWorkID = tc.VegetationWorkID.Syokuseidonoukou
    text = greenhost.DesignToJson(host)
    assert '"soilType": "BrokenRock"' in text and '"vegetationWorkID": "Syokuseidonoukou"' in text
    read = greenhost.ReadDesignJson(text, "written.json")
    assert read.design.SiteCondition.SoilType is tc.SoilType.BrokenRock
    assert read.design.VegetationWorkInfo.VegetationWorkID == tc.VegetationWorkID.Syokuseidonoukou == 9
