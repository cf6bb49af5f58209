# Written by python/tools/make_stubs.py from the built module; do not edit.
"""The design data library of slope greening and its seeding-rate calculation W = A ÷ (B × C × D
× E × F × G), with the sample host's design files in terracore.greenhost.

Every class of the library is here under its C++ name, its properties as attributes of the
same names: texts as str, currency values as decimal.Decimal (exact both ways), enumerations
as enum.IntEnum. Objects are shared, not copied, as in C++: ``design.SiteCondition`` is the
design's own part. Lists are 1-based through Item() and Count(), and Python sequences from 0
(len, [i], iteration, append). Errors of the run time are terracore.Error with the error's
number and its Japanese text.
"""

import decimal
import enum
import os
import typing
from typing import Callable, Iterator, overload

import terracore

from . import greenhost as greenhost
from . import errors as errors

class NullType:
    """The type of Null, the variant value Null."""
Null: NullType
UnsetValue: int

class Error(Exception):
    """An error of the run time: an HRESULT (number, the signed 32-bit value that C++ gives as
    Number()), the name of the raising class (source) and the Japanese text of the error
    (description). The numbers are in terracore.errors.
    """
    number: int
    source: str
    description: str
    def __init__(self, number: int, source: str, description: str) -> None: ...

class SoilType(enum.IntEnum):
    """Soil or rock of the slope."""
    None_ = 0
    SandySoil = 1
    CohesiveSoil = 2
    ConglomeraticSoil = 3
    SoftRock = 4
    HardRock = 5
    BrokenRock = 6

class KirimoriClass(enum.IntEnum):
    """Cut slope or fill slope."""
    None_ = 0
    Kirido = 1
    Morido = 2

class Direction(enum.IntEnum):
    """Compass direction the slope faces."""
    None_ = 0
    East = 1
    West = 2
    South = 3
    North = 4

class YesNo(enum.IntEnum):
    """Three-state answer; `yes` is spelled in lower case."""
    None_ = 0
    yes = 1
    No = 2

class MaterialClass(enum.IntEnum):
    """Class of a greening material."""
    None_ = 0
    Foundation = 1
    SoilImproving = 2
    AgainstErosion = 3
    PhCushion = 4

class UsedType(enum.IntEnum):
    """Role of a plant in the sowing mix."""
    None_ = 0
    Main = 1
    Supplement = 2
    Grass = 3

class PlantClass(enum.IntEnum):
    """Plant group."""
    None_ = 0
    ArboreousPlant = 1
    NativeGrass = 2
    ExoticGrass = 3

class SavingType(enum.IntEnum):
    """Where a plant record comes from."""
    None_ = 0
    User = 1
    Books = 2

class BookType(enum.IntEnum):
    """Design reference book the design follows."""
    None_ = 0
    Brown = 1
    Gray = 2
    Green = 3
    Pelora = 4

class FoundationWorksSelectionType(enum.IntEnum):
    """Direction in which foundation works are chosen."""
    None_ = 0
    WorksToReason = 1
    ReasonToWorks = 2

class TargetType(enum.IntEnum):
    """Greening target."""
    None_ = 0
    Tree = 1
    Shrub = 2
    Grass = 3

class Unit(enum.IntEnum):
    """Unit of a material quantity."""
    None_ = 0
    Kg = 1
    L = 2
    M3 = 3

class ManageType(enum.IntEnum):
    """The design steps of the host, in working order."""
    None_ = 0
    WorkInformation = 1
    Books = 2
    SiteCondition = 3
    Target = 4
    IntroducedPlants = 5
    VegetationWork = 6
    Materials = 7
    SeedingMonth = 8
    CombinationCalc = 9
    FoundationWorks = 10
    Reports = 11

class GrowthAreas(enum.IntEnum):
    """Climatic zone; `inputValue` marks a zone typed in by the user."""
    inputValue = -1
    None_ = 0
    SubpolarZone = 1
    ColdZone = 2
    ColdTemperateZone = 3
    TemperateZone = 4
    WarmTemperateZone = 5
    WarmZone = 6
    SubtropicalZone = 7

class Symbols(enum.IntEnum):
    """Four-step tolerance rating, in ascending order of suitability."""
    None_ = 0
    Cross = 1
    Triangle = 2
    OneCircle = 3
    TwoCircle = 4

class WeatherType(enum.IntEnum):
    """Degree of weathering of a rock slope."""
    None_ = 0
    Fresh = 1
    CrackedFace = 2
    Soft = 3
    Hard = 4

class GrassType(enum.IntEnum):
    """Turf grass for turfing work."""
    None_ = 0
    Noshiba = 1
    Kouraishiba = 2
    NoNeed = 3

class FillingForm(enum.IntEnum):
    """Height class of a fill slope."""
    None_ = 0
    Low = 1
    High = 2

class ErosionResistance(enum.IntEnum):
    """Erodibility of the slope surface."""
    None_ = 0
    Easy = 1
    Hard = 2

class ReportChapter(enum.IntEnum):
    """Chapter index of the design report: the valid indexes of ReportInfo::Chapter."""
    Chapter0 = 0
    Chapter1 = 1
    Chapter2 = 2
    Chapter3 = 3
    Chapter4 = 4
    Chapter5 = 5
    Chapter6 = 6
    Chapter7 = 7
    Chapter8 = 8
    Chapter9 = 9
    Chapter10 = 10
    Chapter11 = 11

class VegetationWorkID(enum.IntEnum):
    """Vegetation work method; there is no member 0 (an unset method is held as −999)."""
    Syusisanpukou = 1
    Kyakudofukitukekou = 2
    Syokuseikizaifukitukekou = 3
    Harisibakou = 4
    Syokuseimatkou = 5
    Syokuseisitokou = 6
    Sujisibakou = 7
    Syokuseisujikou = 8
    Syokuseidonoukou = 9

class SoilFamily(enum.IntEnum):
    """Coarse soil family."""
    None_ = 0
    SandySoilFamily = 1
    CohesiveSoilFamily = 2

class SignType(enum.IntEnum):
    """Comparison attached to a numeric limit."""
    None_ = 0
    LessThan = 1
    OrLess = 2
    OrMore = 3
    MoreThan = 4

class OutPutType(enum.IntEnum):
    """What the report output contains."""
    None_ = 0
    All = 1
    Individualy = 2
    Summary = 3
    Picture = 4

class FileInfo:
    """A file shown to the user: its display name and its path."""
    def __init__(self) -> None:
        """A record with its initial values."""
    def __copy__(self) -> terracore.FileInfo: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.FileInfo: ...
    @property
    def AName(self) -> str: ...
    @AName.setter
    def AName(self, value: str) -> None: ...
    @property
    def Path(self) -> str: ...
    @Path.setter
    def Path(self, value: str) -> None: ...

class ColorSet:
    """A pair of colours, each an automation colour reference 0x00BBGGRR."""
    def __init__(self) -> None:
        """A record with its initial values."""
    def __copy__(self) -> terracore.ColorSet: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.ColorSet: ...
    @property
    def ForeColor(self) -> int: ...
    @ForeColor.setter
    def ForeColor(self, value: int) -> None: ...
    @property
    def BackColor(self) -> int: ...
    @BackColor.setter
    def BackColor(self, value: int) -> None: ...

class JudgeType:
    """Position of a judgement line: item number, sub-number, line."""
    def __init__(self) -> None:
        """A record with its initial values."""
    def __copy__(self) -> terracore.JudgeType: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.JudgeType: ...
    @property
    def No(self) -> int: ...
    @No.setter
    def No(self, value: int) -> None: ...
    @property
    def SubNo(self) -> int: ...
    @SubNo.setter
    def SubNo(self, value: int) -> None: ...
    @property
    def LineNo(self) -> int: ...
    @LineNo.setter
    def LineNo(self, value: int) -> None: ...

class WorkItem:
    """A vegetation work method (a VegetationWorkID value) with its thickness range."""
    def __init__(self) -> None:
        """A record with its initial values."""
    def __copy__(self) -> terracore.WorkItem: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.WorkItem: ...
    @property
    def No(self) -> int: ...
    @No.setter
    def No(self, value: int) -> None: ...
    @property
    def MinThickness(self) -> int: ...
    @MinThickness.setter
    def MinThickness(self, value: int) -> None: ...
    @property
    def MaxThickness(self) -> int: ...
    @MaxThickness.setter
    def MaxThickness(self, value: int) -> None: ...

class PlantProperties:
    """The numeric properties of one candidate plant from which the reference panels read the
    seeding-rate factors. The host fills a PlantPropertiesList with them; numbers start unset
    (−999), GrainPerGram at −1.
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.PlantProperties:
        """A new object holding this object's values."""
    def Copy(self, obj: terracore.PlantProperties | None) -> None:
        """Writes every value of this object into `obj` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.PlantProperties:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def SavingType(self) -> terracore.SavingType | int:
        """Source of the record."""
    @SavingType.setter
    def SavingType(self, value: terracore.SavingType | int) -> None: ...
    @property
    def UsedType(self) -> terracore.UsedType | int:
        """Role of the plant in the mix."""
    @UsedType.setter
    def UsedType(self, value: terracore.UsedType | int) -> None: ...
    @property
    def PlantID(self) -> int: ...
    @PlantID.setter
    def PlantID(self, value: int) -> None: ...
    @property
    def PlantName(self) -> str: ...
    @PlantName.setter
    def PlantName(self, value: str) -> None: ...
    @property
    def PlantClass(self) -> terracore.PlantClass | int: ...
    @PlantClass.setter
    def PlantClass(self, value: terracore.PlantClass | int) -> None: ...
    @property
    def ColdGeLow(self) -> int:
        """Expected plants per m² in cold regions, lower guideline."""
    @ColdGeLow.setter
    def ColdGeLow(self, value: int) -> None: ...
    @property
    def ColdGeHigh(self) -> int:
        """Upper guideline, cold regions."""
    @ColdGeHigh.setter
    def ColdGeHigh(self, value: int) -> None: ...
    @property
    def WarmGeLow(self) -> int:
        """Expected plants per m² in warm regions, lower guideline."""
    @WarmGeLow.setter
    def WarmGeLow(self, value: int) -> None: ...
    @property
    def WarmGeHigh(self) -> int:
        """Upper guideline, warm regions."""
    @WarmGeHigh.setter
    def WarmGeHigh(self, value: int) -> None: ...
    @property
    def GerminatingDepthLow(self) -> decimal.Decimal:
        """Shallowest germinating depth (cm)."""
    @GerminatingDepthLow.setter
    def GerminatingDepthLow(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def GerminatingDepthHigh(self) -> decimal.Decimal:
        """Deepest germinating depth (cm)."""
    @GerminatingDepthHigh.setter
    def GerminatingDepthHigh(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def GerminatingRateLow(self) -> decimal.Decimal: ...
    @GerminatingRateLow.setter
    def GerminatingRateLow(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def GerminatingRateHigh(self) -> decimal.Decimal: ...
    @GerminatingRateHigh.setter
    def GerminatingRateHigh(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def SeedingSeasonBegin1(self) -> int:
        """First month of the first seeding season."""
    @SeedingSeasonBegin1.setter
    def SeedingSeasonBegin1(self, value: int) -> None: ...
    @property
    def SeedingSeasonEnd1(self) -> int: ...
    @SeedingSeasonEnd1.setter
    def SeedingSeasonEnd1(self, value: int) -> None: ...
    @property
    def SeedingSeasonBegin2(self) -> int: ...
    @SeedingSeasonBegin2.setter
    def SeedingSeasonBegin2(self, value: int) -> None: ...
    @property
    def SeedingSeasonEnd2(self) -> int: ...
    @SeedingSeasonEnd2.setter
    def SeedingSeasonEnd2(self, value: int) -> None: ...
    @property
    def GrainPerGram(self) -> decimal.Decimal:
        """Grains per gram; starts at −1."""
    @GrainPerGram.setter
    def GrainPerGram(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def Purity(self) -> int: ...
    @Purity.setter
    def Purity(self, value: int) -> None: ...

class PlantInfoForWork:
    """The descriptive sheet of one plant used in the work: tolerances, height, growth zones,
    form, seasons and seed data. Everything starts at 0, empty text or None.
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.PlantInfoForWork:
        """A new object holding this object's values."""
    def Copy(self, obj: terracore.PlantInfoForWork | None) -> None:
        """Writes every value of this object into `obj` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.PlantInfoForWork:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def GerminatingDepthHigh(self) -> decimal.Decimal: ...
    @GerminatingDepthHigh.setter
    def GerminatingDepthHigh(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def GerminatingDepthLow(self) -> decimal.Decimal: ...
    @GerminatingDepthLow.setter
    def GerminatingDepthLow(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def Purity(self) -> int: ...
    @Purity.setter
    def Purity(self, value: int) -> None: ...
    @property
    def GerminatingRateHigh(self) -> int: ...
    @GerminatingRateHigh.setter
    def GerminatingRateHigh(self, value: int) -> None: ...
    @property
    def GerminatingRateLow(self) -> int: ...
    @GerminatingRateLow.setter
    def GerminatingRateLow(self, value: int) -> None: ...
    @property
    def GrainPerGram(self) -> decimal.Decimal: ...
    @GrainPerGram.setter
    def GrainPerGram(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def SeedingSeasonEnd2(self) -> int: ...
    @SeedingSeasonEnd2.setter
    def SeedingSeasonEnd2(self, value: int) -> None: ...
    @property
    def SeedingSeasonBegin2(self) -> int: ...
    @SeedingSeasonBegin2.setter
    def SeedingSeasonBegin2(self, value: int) -> None: ...
    @property
    def SeedingSeasonEnd1(self) -> int: ...
    @SeedingSeasonEnd1.setter
    def SeedingSeasonEnd1(self, value: int) -> None: ...
    @property
    def SeedingSeasonBegin1(self) -> int: ...
    @SeedingSeasonBegin1.setter
    def SeedingSeasonBegin1(self, value: int) -> None: ...
    @property
    def FormClass(self) -> int:
        """Code of the growth form."""
    @FormClass.setter
    def FormClass(self, value: int) -> None: ...
    @property
    def FormName(self) -> str: ...
    @FormName.setter
    def FormName(self, value: str) -> None: ...
    @property
    def WarmthIndexHigh(self) -> decimal.Decimal: ...
    @WarmthIndexHigh.setter
    def WarmthIndexHigh(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def WarmthIndexLow(self) -> decimal.Decimal: ...
    @WarmthIndexLow.setter
    def WarmthIndexLow(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def GrowthAreaTerminal(self) -> terracore.GrowthAreas | int:
        """Warmest zone of the range, or inputValue."""
    @GrowthAreaTerminal.setter
    def GrowthAreaTerminal(self, value: terracore.GrowthAreas | int) -> None: ...
    @property
    def GrowthAreaStart(self) -> terracore.GrowthAreas | int:
        """Coldest zone of the range, or inputValue."""
    @GrowthAreaStart.setter
    def GrowthAreaStart(self, value: terracore.GrowthAreas | int) -> None: ...
    @property
    def PlantHeightHigh(self) -> decimal.Decimal: ...
    @PlantHeightHigh.setter
    def PlantHeightHigh(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def PlantHeightLow(self) -> decimal.Decimal: ...
    @PlantHeightLow.setter
    def PlantHeightLow(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def FamilyName(self) -> str: ...
    @FamilyName.setter
    def FamilyName(self, value: str) -> None: ...
    @property
    def Note(self) -> str: ...
    @Note.setter
    def Note(self, value: str) -> None: ...
    @property
    def Characteristic(self) -> str: ...
    @Characteristic.setter
    def Characteristic(self, value: str) -> None: ...
    @property
    def AcidTolerance(self) -> terracore.Symbols | int: ...
    @AcidTolerance.setter
    def AcidTolerance(self, value: terracore.Symbols | int) -> None: ...
    @property
    def ColdResistance(self) -> terracore.Symbols | int: ...
    @ColdResistance.setter
    def ColdResistance(self, value: terracore.Symbols | int) -> None: ...
    @property
    def HeatTolerance(self) -> terracore.Symbols | int: ...
    @HeatTolerance.setter
    def HeatTolerance(self, value: terracore.Symbols | int) -> None: ...
    @property
    def ShadeTolerance(self) -> terracore.Symbols | int: ...
    @ShadeTolerance.setter
    def ShadeTolerance(self, value: terracore.Symbols | int) -> None: ...
    @property
    def DroughtResistance(self) -> terracore.Symbols | int: ...
    @DroughtResistance.setter
    def DroughtResistance(self, value: terracore.Symbols | int) -> None: ...
    @property
    def SterileSoilResistance(self) -> terracore.Symbols | int: ...
    @SterileSoilResistance.setter
    def SterileSoilResistance(self, value: terracore.Symbols | int) -> None: ...
    @property
    def PlantName(self) -> str: ...
    @PlantName.setter
    def PlantName(self, value: str) -> None: ...
    @property
    def PlantID(self) -> int: ...
    @PlantID.setter
    def PlantID(self, value: int) -> None: ...
    @property
    def PlantClassID(self) -> int: ...
    @PlantClassID.setter
    def PlantClassID(self, value: int) -> None: ...
    @property
    def SavingType(self) -> terracore.SavingType | int: ...
    @SavingType.setter
    def SavingType(self, value: terracore.SavingType | int) -> None: ...
    @property
    def InputGrowthAreaTerminal(self) -> str:
        """User-typed end of the range, used when GrowthAreaTerminal is inputValue."""
    @InputGrowthAreaTerminal.setter
    def InputGrowthAreaTerminal(self, value: str) -> None: ...
    @property
    def InputGrowthAreaStart(self) -> str:
        """User-typed start of the range, used when GrowthAreaStart is inputValue."""
    @InputGrowthAreaStart.setter
    def InputGrowthAreaStart(self, value: str) -> None: ...

class UsedPlantInfo:
    """A plant chosen for the work and its role in the mix."""
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.UsedPlantInfo:
        """A new object holding this object's values."""
    def Copy(self, obj: terracore.UsedPlantInfo | None) -> None:
        """Writes every value of this object into `obj` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.UsedPlantInfo:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def UsedType(self) -> terracore.UsedType | int: ...
    @UsedType.setter
    def UsedType(self, value: terracore.UsedType | int) -> None: ...
    @property
    def SavingType(self) -> terracore.SavingType | int: ...
    @SavingType.setter
    def SavingType(self, value: terracore.SavingType | int) -> None: ...
    @property
    def PlantName(self) -> str: ...
    @PlantName.setter
    def PlantName(self, value: str) -> None: ...
    @property
    def PlantID(self) -> int: ...
    @PlantID.setter
    def PlantID(self, value: int) -> None: ...

class MaterialInfo:
    """One greening material. Quantity starts unset (−999)."""
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.MaterialInfo:
        """A new object holding this object's values."""
    def Copy(self, obj: terracore.MaterialInfo | None) -> None:
        """Writes every value of this object into `obj` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.MaterialInfo:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def Note(self) -> str: ...
    @Note.setter
    def Note(self, value: str) -> None: ...
    @property
    def Unit(self) -> terracore.Unit | int:
        """Unit of Quantity."""
    @Unit.setter
    def Unit(self, value: terracore.Unit | int) -> None: ...
    @property
    def Quantity(self) -> decimal.Decimal: ...
    @Quantity.setter
    def Quantity(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def MaterialName(self) -> str: ...
    @MaterialName.setter
    def MaterialName(self, value: str) -> None: ...
    @property
    def Class(self) -> terracore.MaterialClass | int:
        """Class of material."""
    @Class.setter
    def Class(self, value: terracore.MaterialClass | int) -> None: ...

class IntegerList:
    """An ordered, 1-based list of 16-bit integers (selected foundation works, selected plants,
    ...). Duplicates are allowed; at most 32 767 can be counted.
    """
    def __init__(self) -> None:
        """A new, empty list."""
    def GetClone(self) -> terracore.IntegerList:
        """A new list holding clones of this list's elements."""
    def Copy(self, obj: terracore.IntegerList | None) -> None:
        """Appends clones of this list's elements to `obj`, which is not emptied first. The count
        is taken once before the first append, so `list.Copy(list)` doubles the list. A
        failing clone stops the copy; what was appended stays.
        """
    def Count(self) -> int:
        """Number of elements; overflow error past 32 767."""
    def Item(self, index: int) -> int:
        """The element at 1-based `index` itself; subscript out of range outside 1 to Count."""
    def __len__(self) -> int:
        """Count(); overflow error past 32 767."""
    @overload
    def __getitem__(self, index: int) -> int:
        """The element at Python index `index` (from 0): Item(index + 1)."""
    @overload
    def __getitem__(self, index: slice) -> list[int]:
        """The elements of a slice, as a Python list."""
    def __iter__(self) -> Iterator[int]: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.IntegerList:
        """An independent copy: GetClone."""
    def Add(self, value: int) -> None:
        """Appends `value`."""
    def append(self, value: int) -> None:
        """Add(value)."""
    def Remove(self, index: int) -> None:
        """Removes the value at 1-based `index`; the values behind it move up. Subscript out of
        range outside 1 to Count.
        """
    def index(self, value: object, start: int = 0, stop: int | None = None) -> int: ...
    def count(self, value: object) -> int: ...
    def __contains__(self, value: object) -> bool: ...
    def __reversed__(self) -> Iterator[int]: ...

class YearMonth:
    """A year and a month, both unset (−999) at first. Held by reference by WorkInfo; it has no
    Copy and no GetClone.
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    @property
    def Year(self) -> int: ...
    @Year.setter
    def Year(self, value: int) -> None: ...
    @property
    def Month(self) -> int: ...
    @Month.setter
    def Month(self, value: int) -> None: ...

class WorkInfo:
    """The outline of the work: company, place, name and the month of the report."""
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.WorkInfo:
        """A new object holding this object's values; it shares CreatedReportYM."""
    def Copy(self, obj: terracore.WorkInfo | None) -> None:
        """Writes WorkName, WorkPlace, CompanyName and CreatedReportYM into `obj`; afterwards
        both hold the same YearMonth object.
        """
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.WorkInfo:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def CreatedReportYM(self) -> terracore.YearMonth:
        """Year and month the report is made: the held object itself (None = none). Keeps the
        very object given, no copy.
        """
    @CreatedReportYM.setter
    def CreatedReportYM(self, value: terracore.YearMonth | None) -> None: ...
    @property
    def CompanyName(self) -> str: ...
    @CompanyName.setter
    def CompanyName(self, value: str) -> None: ...
    @property
    def WorkPlace(self) -> str: ...
    @WorkPlace.setter
    def WorkPlace(self, value: str) -> None: ...
    @property
    def WorkName(self) -> str: ...
    @WorkName.setter
    def WorkName(self, value: str) -> None: ...

class SiteCondition:
    """The conditions of the site: slope, soil and rock. Numbers start unset (−999)."""
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.SiteCondition:
        """A new object holding this object's values."""
    def Copy(self, obj: terracore.SiteCondition | None) -> None:
        """Writes every value of this object into `obj` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.SiteCondition:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def Direction(self) -> terracore.Direction | int:
        """Direction the slope faces."""
    @Direction.setter
    def Direction(self, value: terracore.Direction | int) -> None: ...
    @property
    def KirimoriClass(self) -> terracore.KirimoriClass | int:
        """Cut or fill slope."""
    @KirimoriClass.setter
    def KirimoriClass(self, value: terracore.KirimoriClass | int) -> None: ...
    @property
    def SoilType(self) -> terracore.SoilType | int: ...
    @SoilType.setter
    def SoilType(self, value: terracore.SoilType | int) -> None: ...
    @property
    def SoilAcidity(self) -> decimal.Decimal:
        """Soil acidity (pH)."""
    @SoilAcidity.setter
    def SoilAcidity(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def SoilHardness(self) -> decimal.Decimal:
        """Soil hardness (mm)."""
    @SoilHardness.setter
    def SoilHardness(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def CrackInterval(self) -> decimal.Decimal:
        """Spacing of rock cracks."""
    @CrackInterval.setter
    def CrackInterval(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def SlopePitch(self) -> decimal.Decimal:
        """Slope gradient: the N of 1 : N."""
    @SlopePitch.setter
    def SlopePitch(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def SlopeHeight(self) -> decimal.Decimal: ...
    @SlopeHeight.setter
    def SlopeHeight(self, value: decimal.Decimal | int | float) -> None: ...

class ObservationInfo:
    """The climate of the observation point nearest to the site. Numbers start unset (−999)."""
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.ObservationInfo:
        """A new object holding this object's values."""
    def Copy(self, obj: terracore.ObservationInfo | None) -> None:
        """Writes every value of this object into `obj` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.ObservationInfo:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def Precipitarion(self) -> decimal.Decimal:
        """Precipitation."""
    @Precipitarion.setter
    def Precipitarion(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def WarmthIndex(self) -> decimal.Decimal: ...
    @WarmthIndex.setter
    def WarmthIndex(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def TemperatureAvg(self) -> decimal.Decimal:
        """Mean temperature."""
    @TemperatureAvg.setter
    def TemperatureAvg(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def CityID(self) -> int:
        """Identifier of the observation point."""
    @CityID.setter
    def CityID(self, value: int) -> None: ...

class VegetationWorkInfo:
    """The chosen vegetation work method and the answers given for it. Numbers start unset
    (−999), enumerations at None.
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.VegetationWorkInfo:
        """A new object holding this object's values."""
    def Copy(self, obj: terracore.VegetationWorkInfo | None) -> None:
        """Writes every value of this object into `obj` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.VegetationWorkInfo:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def VegetationWorkID(self) -> int:
        """Chosen method, a VegetationWorkID value; any 16-bit value is stored."""
    @VegetationWorkID.setter
    def VegetationWorkID(self, value: int) -> None: ...
    @property
    def MaterialThickness(self) -> int:
        """Thickness of the sprayed material (cm)."""
    @MaterialThickness.setter
    def MaterialThickness(self, value: int) -> None: ...
    @property
    def ErosionResistance(self) -> terracore.ErosionResistance | int: ...
    @ErosionResistance.setter
    def ErosionResistance(self, value: terracore.ErosionResistance | int) -> None: ...
    @property
    def HasSoilImproving(self) -> terracore.YesNo | int:
        """Whether the soil is fertile."""
    @HasSoilImproving.setter
    def HasSoilImproving(self, value: terracore.YesNo | int) -> None: ...
    @property
    def WeatherType(self) -> terracore.WeatherType | int: ...
    @WeatherType.setter
    def WeatherType(self, value: terracore.WeatherType | int) -> None: ...
    @property
    def CanSoilTamping(self) -> terracore.YesNo | int:
        """Whether covering soil can be tamped on the face."""
    @CanSoilTamping.setter
    def CanSoilTamping(self, value: terracore.YesNo | int) -> None: ...
    @property
    def GrassType(self) -> terracore.GrassType | int: ...
    @GrassType.setter
    def GrassType(self, value: terracore.GrassType | int) -> None: ...
    @property
    def MaxMaterialThickness(self) -> int: ...
    @MaxMaterialThickness.setter
    def MaxMaterialThickness(self, value: int) -> None: ...
    @property
    def MinMaterialThickness(self) -> int: ...
    @MinMaterialThickness.setter
    def MinMaterialThickness(self, value: int) -> None: ...
    @property
    def IsLowSlope(self) -> terracore.YesNo | int:
        """Whether the face is a low fill slope."""
    @IsLowSlope.setter
    def IsLowSlope(self, value: terracore.YesNo | int) -> None: ...
    @property
    def CrackIntervalNumeric(self) -> int:
        """Crack spacing limit of the answer."""
    @CrackIntervalNumeric.setter
    def CrackIntervalNumeric(self, value: int) -> None: ...
    @property
    def CrackIntervalSign(self) -> terracore.SignType | int:
        """Comparison that goes with CrackIntervalNumeric."""
    @CrackIntervalSign.setter
    def CrackIntervalSign(self, value: terracore.SignType | int) -> None: ...
    @property
    def IsPionnerPlant(self) -> bool:
        """Whether pioneer plants are used."""
    @IsPionnerPlant.setter
    def IsPionnerPlant(self, value: bool) -> None: ...

class FoundationWorkInfo:
    """The greening foundation works: the selected works and reasons, and the additional ones.
    The lists are held by reference.
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.FoundationWorkInfo:
        """A new object with clones of this object's lists."""
    def Copy(self, obj: terracore.FoundationWorkInfo | None) -> None:
        """Replaces each list of `obj` with a clone of this object's list (the old list is
        dropped first), then writes SelectionType and HasAdditionalItems. Object variable not
        set when one of this object's lists is missing; the lists before it have been replaced
        by then.
        """
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.FoundationWorkInfo:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def AdditionalSelectionElements(self) -> terracore.IntegerList: ...
    @AdditionalSelectionElements.setter
    def AdditionalSelectionElements(self, value: terracore.IntegerList | None) -> None: ...
    @property
    def AdditionalFoundationWorks(self) -> terracore.IntegerList: ...
    @AdditionalFoundationWorks.setter
    def AdditionalFoundationWorks(self, value: terracore.IntegerList | None) -> None: ...
    @property
    def HasAdditionalItems(self) -> bool: ...
    @HasAdditionalItems.setter
    def HasAdditionalItems(self, value: bool) -> None: ...
    @property
    def SelectionType(self) -> terracore.FoundationWorksSelectionType | int:
        """Starts at ReasonToWorks."""
    @SelectionType.setter
    def SelectionType(self, value: terracore.FoundationWorksSelectionType | int) -> None: ...
    @property
    def SelectionElements(self) -> terracore.IntegerList:
        """Selected elements (reasons)."""
    @SelectionElements.setter
    def SelectionElements(self, value: terracore.IntegerList | None) -> None: ...
    @property
    def FoundationWorks(self) -> terracore.IntegerList:
        """Selected foundation works."""
    @FoundationWorks.setter
    def FoundationWorks(self, value: terracore.IntegerList | None) -> None: ...

class ReportInfo:
    """The report settings: one value per report chapter (indexes 0 to 11, the ReportChapter
    values), what is output, and the plants selected for it.
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.ReportInfo:
        """A new object holding this object's values; it shares SelectedPlants."""
    def Copy(self, obj: terracore.ReportInfo | None) -> None:
        """Writes the twelve chapter values, OutPutType, VegetationManagement and SelectedPlants
        into `obj`; afterwards both hold the same SelectedPlants list.
        """
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.ReportInfo:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    def Chapter(self, index: int) -> int:
        """The setting of chapter `index`; subscript out of range outside 0 to 11."""
    def SetChapter(self, index: int, value: int) -> None:
        """Subscript out of range outside 0 to 11, and nothing is stored."""
    @property
    def OutPutType(self) -> terracore.OutPutType | int: ...
    @OutPutType.setter
    def OutPutType(self, value: terracore.OutPutType | int) -> None: ...
    @property
    def VegetationManagement(self) -> bool:
        """Whether vegetation management is included; starts true."""
    @VegetationManagement.setter
    def VegetationManagement(self, value: bool) -> None: ...
    @property
    def SelectedPlants(self) -> terracore.IntegerList:
        """The held list itself (None = none). Keeps the very list given, no copy."""
    @SelectedPlants.setter
    def SelectedPlants(self, value: terracore.IntegerList | None) -> None: ...

class CombinationElement:
    """One row of the seeding-rate table: the factors of W = A ÷ (B × C × D × E × F × G) for one
    plant of the mix, and the seed quantities computed from them. The factors start unset
    (−999); setters store what they are given.
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.CombinationElement:
        """A new row holding this row's values."""
    def Copy(self, obj: terracore.CombinationElement | None) -> None:
        """Writes this row's twelve values into `element` through its setters."""
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.CombinationElement:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def PlantID(self) -> int: ...
    @PlantID.setter
    def PlantID(self, value: int) -> None: ...
    @property
    def SavingType(self) -> terracore.SavingType | int: ...
    @SavingType.setter
    def SavingType(self, value: terracore.SavingType | int) -> None: ...
    @property
    def UsedType(self) -> terracore.UsedType | int: ...
    @UsedType.setter
    def UsedType(self, value: terracore.UsedType | int) -> None: ...
    @property
    def PlantName(self) -> str: ...
    @PlantName.setter
    def PlantName(self, value: str) -> None: ...
    @property
    def A(self) -> decimal.Decimal:
        """Expected number of plants per m²."""
    @A.setter
    def A(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def B(self) -> decimal.Decimal:
        """Spray-thickness correction."""
    @B.setter
    def B(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def GerminatingDepth(self) -> decimal.Decimal:
        """Kept with the row for deriving B; no result depends on it."""
    @GerminatingDepth.setter
    def GerminatingDepth(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def C(self) -> decimal.Decimal:
        """Site-condition correction."""
    @C.setter
    def C(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def D(self) -> decimal.Decimal:
        """Seeding-season correction."""
    @D.setter
    def D(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def E(self) -> decimal.Decimal: ...
    @E.setter
    def E(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def F(self) -> decimal.Decimal: ...
    @F.setter
    def F(self, value: decimal.Decimal | int | float) -> None: ...
    @property
    def G(self) -> decimal.Decimal: ...
    @G.setter
    def G(self, value: decimal.Decimal | int | float) -> None: ...
    def GetWm2WithoutDepth(self) -> decimal.Decimal:
        """Seed quantity per m² without factor B, as a variant holding a currency value rounded
        to two decimals; −999 when a factor is unset or 0.
        """
    def GetWm2(self) -> decimal.Decimal:
        """Seed quantity per m², rounded to two decimals; −999 when a factor is unset or 0."""
    def GetWm3(self, aMaterialThickness: Variant | None) -> decimal.Decimal:
        """Seed quantity per m³ of sprayed material `aMaterialThickness` cm thick: GetWm2() × 100
        ÷ thickness to four decimals; −999 when GetWm2() is.
        """

class MaterialInfoList:
    """An ordered, 1-based list of MaterialInfo objects: the greening materials of a design. It
    hands out the stored objects themselves and copies itself deeply. Members, in interface
    order: GetClone, Copy, AddNew, Add, Count, Item.
    """
    def __init__(self) -> None:
        """A new, empty list."""
    def GetClone(self) -> terracore.MaterialInfoList:
        """A new list holding clones of this list's elements."""
    def Copy(self, obj: terracore.MaterialInfoList | None) -> None:
        """Appends clones of this list's elements to `obj`, which is not emptied first. The count
        is taken once before the first append, so `list.Copy(list)` doubles the list. A
        failing clone stops the copy; what was appended stays.
        """
    def Count(self) -> int:
        """Number of elements; overflow error past 32 767."""
    def Item(self, index: int) -> terracore.MaterialInfo:
        """The element at 1-based `index` itself; subscript out of range outside 1 to Count."""
    def __len__(self) -> int:
        """Count(); overflow error past 32 767."""
    @overload
    def __getitem__(self, index: int) -> terracore.MaterialInfo:
        """The element at Python index `index` (from 0): Item(index + 1)."""
    @overload
    def __getitem__(self, index: slice) -> list[terracore.MaterialInfo]:
        """The elements of a slice, as a Python list."""
    def __iter__(self) -> Iterator[terracore.MaterialInfo]: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.MaterialInfoList:
        """An independent copy: GetClone."""
    def AddNew(self) -> terracore.MaterialInfo:
        """Appends a new element with its initial values and returns that very element."""
    def Add(self, value: terracore.MaterialInfo) -> None:
        """Appends the very element given (no copy)."""
    def append(self, value: terracore.MaterialInfo) -> None:
        """Add(value)."""
    def index(self, value: object, start: int = 0, stop: int | None = None) -> int: ...
    def count(self, value: object) -> int: ...
    def __contains__(self, value: object) -> bool: ...
    def __reversed__(self) -> Iterator[terracore.MaterialInfo]: ...

class PlantInfoForWorkList:
    """An ordered, 1-based list of PlantInfoForWork objects: the plant sheets of a design. It
    hands out the stored objects themselves and copies itself deeply. Members, in interface
    order: GetClone, Copy, AddNew, Add, Count, Item.
    """
    def __init__(self) -> None:
        """A new, empty list."""
    def GetClone(self) -> terracore.PlantInfoForWorkList:
        """A new list holding clones of this list's elements."""
    def Copy(self, obj: terracore.PlantInfoForWorkList | None) -> None:
        """Appends clones of this list's elements to `obj`, which is not emptied first. The count
        is taken once before the first append, so `list.Copy(list)` doubles the list. A
        failing clone stops the copy; what was appended stays.
        """
    def Count(self) -> int:
        """Number of elements; overflow error past 32 767."""
    def Item(self, index: int) -> terracore.PlantInfoForWork:
        """The element at 1-based `index` itself; subscript out of range outside 1 to Count."""
    def __len__(self) -> int:
        """Count(); overflow error past 32 767."""
    @overload
    def __getitem__(self, index: int) -> terracore.PlantInfoForWork:
        """The element at Python index `index` (from 0): Item(index + 1)."""
    @overload
    def __getitem__(self, index: slice) -> list[terracore.PlantInfoForWork]:
        """The elements of a slice, as a Python list."""
    def __iter__(self) -> Iterator[terracore.PlantInfoForWork]: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.PlantInfoForWorkList:
        """An independent copy: GetClone."""
    def AddNew(self) -> terracore.PlantInfoForWork:
        """Appends a new element with its initial values and returns that very element."""
    def Add(self, value: terracore.PlantInfoForWork) -> None:
        """Appends the very element given (no copy)."""
    def append(self, value: terracore.PlantInfoForWork) -> None:
        """Add(value)."""
    def index(self, value: object, start: int = 0, stop: int | None = None) -> int: ...
    def count(self, value: object) -> int: ...
    def __contains__(self, value: object) -> bool: ...
    def __reversed__(self) -> Iterator[terracore.PlantInfoForWork]: ...

class UsedPlantInfoList:
    """An ordered, 1-based list of UsedPlantInfo objects: the plants chosen for a design. It
    hands out the stored objects themselves and copies itself deeply. Members, in interface
    order: GetClone, Copy, AddNew, Add, Count, Item.
    """
    def __init__(self) -> None:
        """A new, empty list."""
    def GetClone(self) -> terracore.UsedPlantInfoList:
        """A new list holding clones of this list's elements."""
    def Copy(self, obj: terracore.UsedPlantInfoList | None) -> None:
        """Appends clones of this list's elements to `obj`, which is not emptied first. The count
        is taken once before the first append, so `list.Copy(list)` doubles the list. A
        failing clone stops the copy; what was appended stays.
        """
    def Count(self) -> int:
        """Number of elements; overflow error past 32 767."""
    def Item(self, index: int) -> terracore.UsedPlantInfo:
        """The element at 1-based `index` itself; subscript out of range outside 1 to Count."""
    def __len__(self) -> int:
        """Count(); overflow error past 32 767."""
    @overload
    def __getitem__(self, index: int) -> terracore.UsedPlantInfo:
        """The element at Python index `index` (from 0): Item(index + 1)."""
    @overload
    def __getitem__(self, index: slice) -> list[terracore.UsedPlantInfo]:
        """The elements of a slice, as a Python list."""
    def __iter__(self) -> Iterator[terracore.UsedPlantInfo]: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.UsedPlantInfoList:
        """An independent copy: GetClone."""
    def AddNew(self) -> terracore.UsedPlantInfo:
        """Appends a new element with its initial values and returns that very element."""
    def Add(self, value: terracore.UsedPlantInfo) -> None:
        """Appends the very element given (no copy)."""
    def append(self, value: terracore.UsedPlantInfo) -> None:
        """Add(value)."""
    def index(self, value: object, start: int = 0, stop: int | None = None) -> int: ...
    def count(self, value: object) -> int: ...
    def __contains__(self, value: object) -> bool: ...
    def __reversed__(self) -> Iterator[terracore.UsedPlantInfo]: ...

class PlantPropertiesList:
    """An ordered, 1-based list of PlantProperties objects: the candidate plants the host hands
    to the reference panels. It hands out the stored objects themselves and copies itself
    deeply. Members, in interface order: Add, AddNew, Count, Item (the default member),
    GetClone, Copy.
    """
    def __init__(self) -> None:
        """A new, empty list."""
    def GetClone(self) -> terracore.PlantPropertiesList:
        """A new list holding clones of this list's elements."""
    def Copy(self, obj: terracore.PlantPropertiesList | None) -> None:
        """Appends clones of this list's elements to `obj`, which is not emptied first. The count
        is taken once before the first append, so `list.Copy(list)` doubles the list. A
        failing clone stops the copy; what was appended stays.
        """
    def Count(self) -> int:
        """Number of elements; overflow error past 32 767."""
    def Item(self, index: int) -> terracore.PlantProperties:
        """The element at 1-based `index` itself; subscript out of range outside 1 to Count."""
    def __len__(self) -> int:
        """Count(); overflow error past 32 767."""
    @overload
    def __getitem__(self, index: int) -> terracore.PlantProperties:
        """The element at Python index `index` (from 0): Item(index + 1)."""
    @overload
    def __getitem__(self, index: slice) -> list[terracore.PlantProperties]:
        """The elements of a slice, as a Python list."""
    def __iter__(self) -> Iterator[terracore.PlantProperties]: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.PlantPropertiesList:
        """An independent copy: GetClone."""
    def AddNew(self) -> terracore.PlantProperties:
        """Appends a new element with its initial values and returns that very element."""
    def Add(self, value: terracore.PlantProperties) -> None:
        """Appends the very element given (no copy)."""
    def append(self, value: terracore.PlantProperties) -> None:
        """Add(value)."""
    def index(self, value: object, start: int = 0, stop: int | None = None) -> int: ...
    def count(self, value: object) -> int: ...
    def __contains__(self, value: object) -> bool: ...
    def __reversed__(self) -> Iterator[terracore.PlantProperties]: ...

class CombinationCalcTable:
    """The seeding-rate table: an ordered, 1-based list of rows, one per plant of the mix, with
    the totals of the rows' results. Totals are recomputed from the rows at every request.
    Members, in interface order: Add, AddNew, Count, GetClone, Copy, Item (the default
    member), then the totals.
    """
    def __init__(self) -> None:
        """A new, empty list."""
    def GetClone(self) -> terracore.CombinationCalcTable:
        """A new list holding clones of this list's elements."""
    def Copy(self, obj: terracore.CombinationCalcTable | None) -> None:
        """Appends clones of this list's elements to `obj`, which is not emptied first. The count
        is taken once before the first append, so `list.Copy(list)` doubles the list. A
        failing clone stops the copy; what was appended stays.
        """
    def Count(self) -> int:
        """Number of elements; overflow error past 32 767."""
    def Item(self, index: int) -> terracore.CombinationElement:
        """The element at 1-based `index` itself; subscript out of range outside 1 to Count."""
    def __len__(self) -> int:
        """Count(); overflow error past 32 767."""
    @overload
    def __getitem__(self, index: int) -> terracore.CombinationElement:
        """The element at Python index `index` (from 0): Item(index + 1)."""
    @overload
    def __getitem__(self, index: slice) -> list[terracore.CombinationElement]:
        """The elements of a slice, as a Python list."""
    def __iter__(self) -> Iterator[terracore.CombinationElement]: ...
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.CombinationCalcTable:
        """An independent copy: GetClone."""
    def AddNew(self) -> terracore.CombinationElement:
        """Appends a new element with its initial values and returns that very element."""
    def Add(self, value: terracore.CombinationElement) -> None:
        """Appends the very element given (no copy)."""
    def append(self, value: terracore.CombinationElement) -> None:
        """Add(value)."""
    @property
    def TotalA(self) -> decimal.Decimal:
        """Sum of A over all rows, unset values included; −999 for an empty table."""
    @property
    def TotalWm2(self) -> decimal.Decimal:
        """Sum of the rows' GetWm2; −999 when the table is empty or a row gives −999."""
    @property
    def TotalWm2WithoutDepth(self) -> decimal.Decimal:
        """Sum of the rows' GetWm2WithoutDepth; −999 as TotalWm2."""
    def TotalWm3(self, theMaterialThickness: decimal.Decimal | int | float) -> decimal.Decimal:
        """Sum of the rows' GetWm3 for `theMaterialThickness`; −999 as TotalWm2."""
    def index(self, value: object, start: int = 0, stop: int | None = None) -> int: ...
    def count(self, value: object) -> int: ...
    def __contains__(self, value: object) -> bool: ...
    def __reversed__(self) -> Iterator[terracore.CombinationElement]: ...

class GreenData:
    """One greening design: the root that holds every record and list of the design and a few
    scalar choices. A new document is complete, each part with its own initial values. Parts
    are held by reference: a getter returns the held object itself, a setter keeps the very
    object given (None for none).
    """
    def __init__(self) -> None:
        """A new object with its initial values."""
    def GetClone(self) -> terracore.GreenData:
        """A new, independent document holding a copy of this one."""
    def Copy(self, obj: terracore.GreenData | None) -> None:
        """Makes `obj` an independent copy of this document: its parts are released and replaced
        by clones of this document's parts; the copy shares WorkInfo.CreatedReportYM and
        ReportInfo.SelectedPlants with this document. Object variable not set when this
        document lacks a part; `obj` then holds the parts set up to it. Copying a document
        into itself replaces its parts by clones of them and loses nothing.
        """
    def __deepcopy__(self, memo: dict[int, object]) -> terracore.GreenData:
        """An independent copy: GetClone, with its own copies also of what GetClone shares with
        the original.
        """
    @property
    def BookType(self) -> terracore.BookType | int: ...
    @BookType.setter
    def BookType(self, value: terracore.BookType | int) -> None: ...
    @property
    def VegetationWorkInfo(self) -> terracore.VegetationWorkInfo: ...
    @VegetationWorkInfo.setter
    def VegetationWorkInfo(self, value: terracore.VegetationWorkInfo | None) -> None: ...
    @property
    def TargetType(self) -> terracore.TargetType | int: ...
    @TargetType.setter
    def TargetType(self, value: terracore.TargetType | int) -> None: ...
    @property
    def FoundationWorkInfo(self) -> terracore.FoundationWorkInfo: ...
    @FoundationWorkInfo.setter
    def FoundationWorkInfo(self, value: terracore.FoundationWorkInfo | None) -> None: ...
    @property
    def UsedPlants(self) -> terracore.UsedPlantInfoList: ...
    @UsedPlants.setter
    def UsedPlants(self, value: terracore.UsedPlantInfoList | None) -> None: ...
    @property
    def Materials(self) -> terracore.MaterialInfoList: ...
    @Materials.setter
    def Materials(self, value: terracore.MaterialInfoList | None) -> None: ...
    @property
    def ObservationInfo(self) -> terracore.ObservationInfo: ...
    @ObservationInfo.setter
    def ObservationInfo(self, value: terracore.ObservationInfo | None) -> None: ...
    @property
    def SiteCondition(self) -> terracore.SiteCondition: ...
    @SiteCondition.setter
    def SiteCondition(self, value: terracore.SiteCondition | None) -> None: ...
    @property
    def WorkInfo(self) -> terracore.WorkInfo: ...
    @WorkInfo.setter
    def WorkInfo(self, value: terracore.WorkInfo | None) -> None: ...
    @property
    def SeedingMonth(self) -> int:
        """Month of seeding (construction month); starts unset (−999)."""
    @SeedingMonth.setter
    def SeedingMonth(self, value: int) -> None: ...
    @property
    def CombinationCalcTable(self) -> terracore.CombinationCalcTable: ...
    @CombinationCalcTable.setter
    def CombinationCalcTable(self, value: terracore.CombinationCalcTable | None) -> None: ...
    @property
    def IsNaturalSuccession(self) -> bool:
        """Whether the target is reached by natural succession from grassland."""
    @IsNaturalSuccession.setter
    def IsNaturalSuccession(self, value: bool) -> None: ...
    @property
    def PlantInfoForWorks(self) -> terracore.PlantInfoForWorkList: ...
    @PlantInfoForWorks.setter
    def PlantInfoForWorks(self, value: terracore.PlantInfoForWorkList | None) -> None: ...
    @property
    def ReportInfo(self) -> terracore.ReportInfo: ...
    @ReportInfo.setter
    def ReportInfo(self, value: terracore.ReportInfo | None) -> None: ...
    @property
    def IsUsePelora(self) -> bool:
        """Whether the seed supplier's catalogue is used instead of the book's plant tables."""
    @IsUsePelora.setter
    def IsUsePelora(self, value: bool) -> None: ...

class GreenDataConsts:
    """Carrier of the enumerations above for clients that create it by
    "Terracore.GreenDataConsts"; it has no members of its own.
    """
    def __init__(self) -> None: ...

class GreenDataStructs:
    """Carrier of the records above for clients that create it by "Terracore.GreenDataStructs";
    it has no members of its own.
    """
    def __init__(self) -> None: ...

def CreateObject(progId: str) -> object:
    """Creates an object of the library by its programmatic identifier, "Terracore." + class name
    ("Terracore.GreenData"); an unknown identifier is the run time's error 429.
    """

class SiteCorrection:
    """C from the site conditions (slope angle, soil, direction, precipitation); −999 when the
    slope pitch or the precipitation is missing.
    """
    @property
    def c1(self) -> decimal.Decimal: ...
    @property
    def c2(self) -> decimal.Decimal: ...
    @property
    def c3(self) -> decimal.Decimal: ...
    @property
    def c4(self) -> decimal.Decimal: ...
    @property
    def C(self) -> decimal.Decimal: ...
    def __eq__(self, other: object) -> bool: ...

def SlopeAngle(aSlopePitch: decimal.Decimal | int | float) -> decimal.Decimal:
    """The slope angle in degrees of a pitch 1 : aSlopePitch, rounded to one decimal. A pitch of
    0 raises "division by zero".
    """

def CalcSiteCorrection(greenData: terracore.GreenData | None) -> terracore.SiteCorrection:
    """The site-condition correction of a design: c1 0.9 from a slope angle of 50.0° on, c2 0.9
    on hard rock, c3 0.8 on hard rock facing south, c4 0.7 below 1000 mm of precipitation,
    each 1.0 otherwise. Errors of the design's parts (a missing SiteCondition, a pitch of 0)
    reach the caller.
    """
Variant: typing.TypeAlias = int | float | decimal.Decimal | str | bool | NullType | None
