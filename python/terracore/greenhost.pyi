# Written by python/tools/make_stubs.py from the built module; do not edit.
"""Designs as the sample host greenhost keeps them, read from and written to its JSON design
files with the same checks.
"""

import decimal
import enum
import os
import typing
from typing import Callable, Iterator, overload

import terracore


class DesignError(Exception):
    """A design file that cannot be read or written. The message names the file, then the line
    and column of a syntax error or the key path of a wrong value
    ("plants[2].properties.purity"), and says what was expected.
    """

class PlantOverrides:
    """What the user set by hand for one plant instead of the derived figures."""
    @property
    def germinatingDepth(self) -> decimal.Decimal | None:
        """The germination depth (cm) of the seeding-rate row; derived from the plant's depth
        range when not given.
        """
    @germinatingDepth.setter
    def germinatingDepth(self, value: decimal.Decimal | int | float | None) -> None: ...
    @property
    def B(self) -> decimal.Decimal | None:
        """Factor B set by hand instead of the derived one; None for the derived one."""
    @B.setter
    def B(self, value: decimal.Decimal | int | float | None) -> None: ...
    @property
    def C(self) -> decimal.Decimal | None:
        """Factor C set by hand instead of the derived one; None for the derived one."""
    @C.setter
    def C(self, value: decimal.Decimal | int | float | None) -> None: ...
    @property
    def D(self) -> decimal.Decimal | None:
        """Factor D set by hand instead of the derived one; None for the derived one."""
    @D.setter
    def D(self, value: decimal.Decimal | int | float | None) -> None: ...
    @property
    def E(self) -> decimal.Decimal | None:
        """Factor E set by hand instead of the derived one; None for the derived one."""
    @E.setter
    def E(self, value: decimal.Decimal | int | float | None) -> None: ...
    @property
    def F(self) -> decimal.Decimal | None:
        """Factor F set by hand instead of the derived one; None for the derived one."""
    @F.setter
    def F(self, value: decimal.Decimal | int | float | None) -> None: ...
    @property
    def G(self) -> decimal.Decimal | None:
        """Factor G set by hand instead of the derived one; None for the derived one."""
    @G.setter
    def G(self, value: decimal.Decimal | int | float | None) -> None: ...

class PlantOverridesList:
    """The overrides of the plants, in the order of the plants."""
    def __len__(self) -> int: ...
    def __getitem__(self, index: int) -> PlantOverrides: ...

class PlantRecord:
    """One plant of a HostDesign: the entries at the same position of its properties list,
    seeding-rate table and used plants, and its overrides. A plant that is only written needs
    no used-plant entry.
    """
    @property
    def properties(self) -> terracore.PlantProperties: ...
    @property
    def row(self) -> terracore.CombinationElement: ...
    @property
    def used(self) -> terracore.UsedPlantInfo: ...
    @property
    def overrides(self) -> PlantOverrides: ...

class HostDesign:
    """A greening design as this host keeps it: the document, the properties of its plants
    parallel to the seeding-rate table and the used plants, the user's overrides per plant,
    and the site area for the seed order.
    """
    def __init__(self) -> None:
        """An empty design with all its lists."""
    @property
    def design(self) -> terracore.GreenData: ...
    @design.setter
    def design(self, value: terracore.GreenData | None) -> None: ...
    @property
    def plantProperties(self) -> terracore.PlantPropertiesList: ...
    @plantProperties.setter
    def plantProperties(self, value: terracore.PlantPropertiesList | None) -> None: ...
    @property
    def siteArea(self) -> decimal.Decimal | None:
        """Area of the slope to be greened, in m²; absent when not given."""
    @siteArea.setter
    def siteArea(self, value: decimal.Decimal | int | float | None) -> None: ...
    @property
    def overrides(self) -> PlantOverridesList:
        """One entry per plant, parallel to the lists above."""
    def __deepcopy__(self, memo: dict[int, object]) -> HostDesign:
        """An independent copy of the design, its plant properties and overrides."""

def AddPlant(host: HostDesign | None) -> PlantRecord:
    """Appends a plant to every list of `host`, each entry with its initial values, and returns
    the new entries.
    """

def ReadDesignFile(path: str | os.PathLike[str]) -> HostDesign:
    """Reads a design file (host/samples/ shows the format; DesignFields.h holds its keys). Every
    key is checked: unknown keys, unknown enumeration names, values of the wrong type or
    outside their range are errors, and the first one in the order of the field tables is
    thrown as DesignError.
    """

@overload
def ReadDesignJson(json: bytes, fileName: str) -> HostDesign:
    """The same for the contents of a file; `fileName` only names it in errors."""
@overload
def ReadDesignJson(json: str, fileName: str) -> HostDesign:
    """The same for the contents of a file; `fileName` only names it in errors."""

def DesignToJson(host: HostDesign | None) -> str:
    """The design in the format that ReadDesignJson reads, its keys in the order of the field
    tables (DesignFields.h); values not given and enumerations at None are left out.
    """

def SaveDesignFile(host: HostDesign | None, path: str | os.PathLike[str]) -> None:
    """Saves the design to `path`: written whole to a temporary file in the same folder, flushed
    and renamed over the old file, so that a failure leaves the old file as it was. Throws
    DesignError when it cannot be written.
    """

class ReportError(Exception):
    """A report that could not be written; the message names the file."""

class FactorValues:
    """The factors B to G of one plant as the reference panels explain them, −999 where the
    design does not give what a factor needs.
    """
    @property
    def germinatingDepth(self) -> decimal.Decimal: ...
    @property
    def B(self) -> decimal.Decimal:
        """Factor B."""
    @property
    def C(self) -> decimal.Decimal:
        """Factor C."""
    @property
    def D(self) -> decimal.Decimal:
        """Factor D."""
    @property
    def E(self) -> decimal.Decimal:
        """Factor E."""
    @property
    def F(self) -> decimal.Decimal:
        """Factor F."""
    @property
    def G(self) -> decimal.Decimal:
        """Factor G."""

class SeedTableRow:
    """One plant of the seeding-rate table with the figures the host shows."""
    @property
    def plantName(self) -> str: ...
    @property
    def usedTypeName(self) -> str: ...
    @property
    def A(self) -> decimal.Decimal: ...
    @property
    def B(self) -> decimal.Decimal:
        """Factor B."""
    @property
    def C(self) -> decimal.Decimal:
        """Factor C."""
    @property
    def D(self) -> decimal.Decimal:
        """Factor D."""
    @property
    def E(self) -> decimal.Decimal:
        """Factor E."""
    @property
    def F(self) -> decimal.Decimal:
        """Factor F."""
    @property
    def G(self) -> decimal.Decimal:
        """Factor G."""
    @property
    def overridden(self) -> tuple:
        """The letters of the factors set by hand, in the order B to G."""
    @property
    def wm2(self) -> decimal.Decimal: ...
    @property
    def wm2WithoutDepth(self) -> decimal.Decimal: ...
    @property
    def wm3(self) -> decimal.Decimal: ...
    @property
    def mixQuantity(self) -> decimal.Decimal:
        """Seed quantity per quantity basis of the work method (per 100 m² or per 1.0 m³), −999
        for a method without one.
        """
    @property
    def orderKg(self) -> decimal.Decimal:
        """Seed to order for the site area in kg, −999 without an area."""

class SeedTable:
    """The seeding-rate table of a design, computed once for showing, printing and writing it."""
    @property
    def workName(self) -> str: ...
    @property
    def workMethodName(self) -> str: ...
    @property
    def thickness(self) -> decimal.Decimal:
        """Spray thickness in cm, −999 when not given."""
    @property
    def quantityBasis(self) -> str:
        """The quantity basis caption of the work method ("（100m2当り）"), empty for a method
        without one.
        """
    @property
    def siteArea(self) -> decimal.Decimal: ...
    @property
    def rows(self) -> list[SeedTableRow]: ...
    @property
    def totalA(self) -> decimal.Decimal: ...
    @property
    def totalWm2(self) -> decimal.Decimal: ...
    @property
    def totalWm2WithoutDepth(self) -> decimal.Decimal: ...
    @property
    def totalWm3(self) -> decimal.Decimal: ...
    @property
    def totalMixQuantity(self) -> decimal.Decimal: ...
    @property
    def totalOrderKg(self) -> decimal.Decimal: ...

def GerminatingDepthOf(plant: terracore.PlantProperties | None) -> decimal.Decimal:
    """The germination depth kept with a plant's seeding-rate row: the middle of its depth range,
    the one value given, or −999.
    """

def UsesThickness(vegetationWorkID: int) -> bool:
    """Whether a work method sprays a base material of a thickness (soil spraying and vegetation
    base material spraying), so that B applies.
    """

def ThicknessCorrection(design: terracore.GreenData | None, depth: decimal.Decimal | int | float) -> decimal.Decimal:
    """B = germination depth ÷ spray thickness, rounded to two decimals and at most 1.0 (a layer
    thinner than the depth the seeds germinate from loses none of them). −999 for a work
    method that sprays no base material, and when depth or thickness is missing.
    """

def SiteCorrection(design: terracore.GreenData | None) -> decimal.Decimal:
    """C from the site conditions (slope angle, soil, direction, precipitation); −999 when the
    slope pitch or the precipitation is missing.
    """

def IsInSowingSeason(plant: terracore.PlantProperties | None, month: int) -> bool:
    """Whether a works month lies in one of the plant's sowing periods (a period may run over the
    new year, 11 to 2). A plant without periods has none.
    """

def SeasonCorrection(month: int, woody: bool) -> decimal.Decimal:
    """The guideline correction for sowing in `month` outside the season, for woody or for
    herbaceous plants (3–6: 1.0/1.0, 7–8: 0.8/0.7, 9: 1.0/0.5, 10–11: 0.7/0.5, 12–2: 0.9/0.8,
    herbaceous/woody).
    """

def SeedingSeasonCorrection(design: terracore.GreenData | None, plant: terracore.PlantProperties | None) -> decimal.Decimal:
    """D: 1.0 when the design's seeding month is in the plant's season, the guideline correction
    otherwise; −999 without a month or, out of season, without a plant class.
    """

def GerminationFactor(plant: terracore.PlantProperties | None) -> decimal.Decimal:
    """E, F, G from the plant's properties: the lower germination rate and the purity, both
    percentages, as fractions; the grains per gram as given.
    """

def GrainFactor(plant: terracore.PlantProperties | None) -> decimal.Decimal:
    """E, F, G from the plant's properties: the lower germination rate and the purity, both
    percentages, as fractions; the grains per gram as given.
    """

def PurityFactor(plant: terracore.PlantProperties | None) -> decimal.Decimal:
    """E, F, G from the plant's properties: the lower germination rate and the purity, both
    percentages, as fractions; the grains per gram as given.
    """

def DeriveFactorsOf(host: HostDesign | None, index: int) -> FactorValues:
    """Every factor of plant `index` (1-based) as derived, before overrides."""

def ApplyFactors(host: HostDesign | None) -> None:
    """Derives the factors of every plant, applies the user's overrides and writes the result
    into the rows of the design's seeding-rate table (GerminatingDepth, B to G; A stays as the
    design gives it).
    """

def BuildSeedTable(host: HostDesign | None) -> SeedTable:
    """Builds the table from a design whose factors have been applied (ApplyFactors). Errors of
    the calculation (overflow) reach the caller.
    """

def OrderKilograms(gramsPerM2: decimal.Decimal | int | float, area: decimal.Decimal | int | float) -> decimal.Decimal:
    """Seed to order in kg for `area` m² at `gramsPerM2`, rounded up to 10 g; −999 when either is
    missing.
    """

def FigureText(value: decimal.Decimal | int | float, pattern: str | None = ...) -> str:
    """A figure as the table shows it: "-" when not given, otherwise plain decimal text, or
    formatted with `pattern` ("0.00").
    """

def PrintSeedTable(table: SeedTable | None) -> str:
    """Prints the seeding-rate table as text: the work outline, one line per plant with A to G (a
    factor set by hand marked with "*"), the seed per m² with and without B, per m³ of sprayed
    material, per quantity basis of the work method and to order for the site area, and the
    totals.
    """

def CsvReportLines(table: SeedTable | None) -> list[str]:
    """The lines of the CSV report of a seeding-rate table: the work outline, a header line, one
    line per plant and the totals. Fields that hold a comma, a quote or a line break are
    quoted.
    """

def WriteCsvReport(table: SeedTable | None, path: str | os.PathLike[str], progress: Callable[[int, int], bool] | None = ...) -> bool:
    """Writes the CSV report to `path`, UTF-8 with a byte order mark and CRLF line ends so that
    spreadsheet programs open it as Japanese text. The file is written whole beside its place
    and renamed over it: when the report is stopped or fails, `path` is left as it was.
    Returns false when `progress` stopped it; throws ReportError when the file cannot be
    written.
    """
