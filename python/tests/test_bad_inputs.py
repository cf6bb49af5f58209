"""Bad input from a script: each case and the error it gives. Errors of the
run time are terracore.Error with the run time's number, the raising class
and its Japanese text; values Python cannot hand over as the C++ type are
Python's own errors; design files fail as they fail in greenhost."""

from decimal import Decimal

import pytest

import terracore as tc
from conftest import SAMPLES
from terracore import greenhost

# HRESULT and text of each error of the run time the cases reach.
RUN_TIME = {
    "overflow": (0x800A0006, "オーバーフローしました。"),
    "subscript": (0x800A0009, "インデックスが有効範囲にありません。"),
    "division by zero": (0x800A000B, "0 で除算しました。"),
    "type mismatch": (0x800A000D, "型が一致しません。"),
    "object not set": (0x800A005B, "オブジェクト変数または With ブロック変数が設定されていません。"),
    "invalid use of Null": (0x800A005E, "Null の使い方が不正です。"),
    "cannot create": (0x800A01AD, "ActiveX コンポーネントはオブジェクトを作成できません。"),
}


def a_row(**factors):
    row = tc.CombinationElement()
    for letter, value in (dict(A=100, B=Decimal("0.5"), C=1, D=1, E=Decimal("0.8"), F=500,
                               G=Decimal("0.9")) | factors).items():
        setattr(row, letter, value)
    return row


def host_without(part):
    host = greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json")
    setattr(host.design, part, None)
    return host


def table_of(*rows):
    table = tc.CombinationCalcTable()
    for row in rows:
        table.Add(row)
    return table


def overflowing_table():
    return table_of(*[a_row(A=Decimal("900000000000000"), B=1, C=1, D=1, E=1, F=1, G=1)] * 2)


def design_of_pitch(pitch):
    design = tc.GreenData()
    design.SiteCondition.SlopePitch = pitch
    design.ObservationInfo.Precipitarion = 1000
    return design


def tree_table():
    host = greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json")
    greenhost.ApplyFactors(host)
    return greenhost.BuildSeedTable(host)


def host_of(design):
    host = greenhost.HostDesign()
    host.design = design
    return host


def assign(obj, name, value):
    return lambda: setattr(obj, name, value)


# (case, what the script does, error expected: a run time error and its
# source, or a Python exception class).
CASES = [
    ("currency past four places", assign(tc.CombinationElement(), "A", Decimal("0.00005")), ValueError),
    ("float past four places", assign(tc.CombinationElement(), "B", 0.1 + 0.2), ValueError),
    ("currency as text", assign(tc.CombinationElement(), "A", "100"), TypeError),
    ("currency as bool", assign(tc.CombinationElement(), "A", True), TypeError),
    ("currency as None", assign(tc.CombinationElement(), "A", None), TypeError),
    ("currency past its range", assign(tc.CombinationElement(), "A", 10**15), ("overflow", "")),
    ("currency 1E+15", assign(tc.SiteCondition(), "SlopePitch", Decimal("1E+15")), ("overflow", "")),
    ("currency NaN", assign(tc.SiteCondition(), "SlopePitch", float("nan")), ("type mismatch", "")),
    ("currency infinity", assign(tc.SiteCondition(), "SlopePitch", Decimal("-Infinity")), ("type mismatch", "")),
    ("16 bits past the top", assign(tc.GreenData(), "SeedingMonth", 32768), ("overflow", "")),
    ("16 bits past the bottom", assign(tc.YearMonth(), "Year", -32769), ("overflow", "")),
    ("16 bits as float", assign(tc.GreenData(), "SeedingMonth", 7.0), TypeError),
    ("16 bits as text", assign(tc.VegetationWorkInfo(), "MaterialThickness", "5"), TypeError),
    ("32 bits past the top", assign(tc.UsedPlantInfo(), "PlantID", 2**31), ("overflow", "")),
    ("colour below 0", assign(tc.ColorSet(), "ForeColor", -1), ("overflow", "")),
    ("text as number", assign(tc.CombinationElement(), "PlantName", 5), TypeError),
    ("text with a lone surrogate", assign(tc.WorkInfo(), "WorkName", "\ud800"), TypeError),
    ("part of another class", assign(tc.GreenData(), "SiteCondition", tc.ObservationInfo()), TypeError),
    ("copy into nothing", lambda: tc.GreenData().Copy(None), ("object not set", "GreenData")),
    ("clone without a part", lambda: host_without("SiteCondition").design.GetClone(),
     ("object not set", "GreenData")),
    ("None added to a list", lambda: tc.CombinationCalcTable().Add(None), TypeError),
    ("thickness 0", lambda: a_row().GetWm3(0), ("division by zero", "CombinationElement")),
    ("thickness Empty", lambda: a_row().GetWm3(None), ("division by zero", "CombinationElement")),
    ("thickness Null", lambda: a_row().GetWm3(tc.Null), ("invalid use of Null", "CombinationElement")),
    ("thickness not a number", lambda: a_row().GetWm3("五"), ("type mismatch", "CombinationElement")),
    ("thickness of no variant type", lambda: a_row().GetWm3([5]), TypeError),
    ("quotient past the range", lambda: a_row(A=Decimal("900000000000000"), B=Decimal("0.0001")).GetWm2(),
     ("overflow", "CombinationElement")),
    ("total past the range", lambda: overflowing_table().TotalWm2, ("overflow", "CombinationCalcTable")),
    ("Item(0)", lambda: tc.CombinationCalcTable().Item(0), ("subscript", "CombinationCalcTable")),
    ("Item past 16 bits", lambda: tc.CombinationCalcTable().Item(40000), ("overflow", "")),
    ("[0] of an empty list", lambda: tc.MaterialInfoList()[0], IndexError),
    ("Remove(1) of an empty list", lambda: tc.IntegerList().Remove(1), ("subscript", "IntegerList")),
    ("Add past 16 bits", lambda: tc.IntegerList().Add(32768), ("overflow", "")),
    ("Chapter(12)", lambda: tc.ReportInfo().Chapter(12), ("subscript", "ReportInfo")),
    ("Chapter(-1)", lambda: tc.ReportInfo().Chapter(-1), ("subscript", "ReportInfo")),
    ("SetChapter(12)", lambda: tc.ReportInfo().SetChapter(12, 1), ("subscript", "ReportInfo")),
    ("unknown identifier", lambda: tc.CreateObject("Terracore.Nothing"), ("cannot create", "Terracore.Nothing")),
    ("site correction at pitch 0", lambda: tc.CalcSiteCorrection(design_of_pitch(0)), ("division by zero", "")),
    ("site correction without a site", lambda: tc.CalcSiteCorrection(host_without("SiteCondition").design),
     ("object not set", "")),
    ("factors without a site", lambda: greenhost.ApplyFactors(host_without("SiteCondition")),
     ("object not set", "HostDesign")),
    ("table without a work method part", lambda: greenhost.BuildSeedTable(host_without("VegetationWorkInfo")),
     ("object not set", "HostDesign")),
    ("file of a design without a document", lambda: greenhost.DesignToJson(host_of(None)),
     ("object not set", "HostDesign")),
    ("report made on a text", lambda: greenhost.CsvReportLines(tree_table(), "2026-05-01"), TypeError),
    ("report into a folder that is a file",
     lambda: greenhost.WriteCsvReport(tree_table(), SAMPLES / "tree-cut-slope.json" / "report.csv"),
     greenhost.ReportError),
    ("factor A checked as B to G", lambda: greenhost.CheckFactor("A", "1"), ValueError),
    ("plant removed from a design without a document", lambda: greenhost.RemovePlant(host_of(None), 1),
     ("object not set", "HostDesign")),
    ("plant moved past 16 bits", lambda: greenhost.MovePlant(greenhost.HostDesign(), 1, 40000), ("overflow", "")),
    ("factors of plant 9 of 5",
     lambda: greenhost.DeriveFactorsOf(greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json"), 9),
     ("subscript", "PlantPropertiesList")),
]


@pytest.mark.parametrize("case, action, expected", CASES, ids=[c[0] for c in CASES])
def test_bad_input(case, action, expected):
    if isinstance(expected, type):
        with pytest.raises(expected):
            action()
        return
    kind, source = expected
    with pytest.raises(tc.Error) as raised:
        action()
    number, text = RUN_TIME[kind]
    error = raised.value
    assert (error.number & 0xFFFFFFFF, error.source, error.description) == (number, source, text)
    assert str(error).endswith(f"{text} (0x{number:08X})")


def test_a_refused_value_leaves_the_property_as_it_was():
    row = a_row()
    for bad in (Decimal("0.12345"), "1", 10**15):
        with pytest.raises((ValueError, TypeError, tc.Error)):
            row.B = bad
    assert row.B == Decimal("0.5") and row.GetWm2() == Decimal("0.56")


def test_values_that_convert_exactly_are_taken():
    row = a_row(B=0.5, E="0.8" and Decimal("0.80000"), F=Decimal("5E+2"))
    assert (row.B, row.E, row.F) == (Decimal("0.5"), Decimal("0.8"), Decimal(500))
    assert row.GetWm3("5") == Decimal("11.2")  # numeric text, as a variant converts it


# Design files greenhost refuses, and where it says the fault is.
BAD_FILES = {
    "syntax.json": '{\n  "work": {\n    "workName": "x",\n  }\n}\n',
    "unknown-key.json": '{"color": 1}',
    "japanese-key.json": '{"工事": {}}',
    "enumeration.json": '{"site": {"soilType": "Granite"}}',
    "purity.json": '{"plants": [{}, {"properties": {"purity": 120}}]}',
    "month-as-text.json": '{"seedingMonth": "July"}',
    "month-fraction.json": '{"seedingMonth": 7.5}',
    "plant-id-16-bits.json": '{"plants": [{"plantID": 40000}]}',
    "factor-zero.json": '{"plants": [{"overrides": {"G": 0}}]}',
    "not-an-object.json": "[]",
    "empty.json": "",
}


@pytest.mark.parametrize("name", sorted(BAD_FILES))
def test_a_bad_design_file_fails_as_in_greenhost(name, tmp_path, run_greenhost):
    path = tmp_path / name
    path.write_text(BAD_FILES[name], encoding="utf-8")
    with pytest.raises(greenhost.DesignError) as raised:
        greenhost.ReadDesignFile(str(path))
    run = run_greenhost(path)
    assert run.status == 1
    assert run.stderr == f"greenhost: {raised.value}\n"
    assert str(raised.value).startswith(f"{path}:" if name in ("syntax.json", "empty.json") else f"{path}: ")
    with pytest.raises(greenhost.DesignError) as from_text:
        greenhost.ReadDesignJson(BAD_FILES[name], str(path))
    assert str(from_text.value) == str(raised.value)


def a_folder(path):
    path.mkdir()


def a_file_past_the_limit(path):
    # Sparse: the size is there without the bytes being written.
    with open(path, "wb") as f:
        f.truncate(greenhost.MaxDesignFileBytes + 1)


@pytest.mark.parametrize("make", [a_folder, a_file_past_the_limit], ids=["folder", "past 64 MiB"])
def test_what_is_no_design_file_is_refused_as_in_greenhost(make, tmp_path, run_greenhost):
    path = tmp_path / "design.json"
    make(path)
    with pytest.raises(greenhost.DesignError) as raised:
        greenhost.ReadDesignFile(path)
    assert str(raised.value).startswith(f"{path}: ")
    run = run_greenhost(path)
    assert (run.status, run.stderr) == (1, f"greenhost: {raised.value}\n")


def test_a_design_without_a_work_method_is_refused_as_greenhost_refuses_it(tmp_path, run_greenhost):
    path = tmp_path / "no-method.json"
    path.write_text("{}", encoding="utf-8")
    host = greenhost.ReadDesignFile(path)
    with pytest.raises(greenhost.DesignError) as raised:
        greenhost.RequireWorkMethod(host, str(path))
    assert str(raised.value).startswith(f"{path}: vegetationWork.vegetationWorkID: 植生工法が選ばれていません。")
    assert run_greenhost(path).stderr == f"greenhost: {raised.value}\n"


def test_a_missing_design_file_fails_as_in_greenhost(tmp_path, run_greenhost):
    path = tmp_path / "missing.json"
    with pytest.raises(greenhost.DesignError) as raised:
        greenhost.ReadDesignFile(path)
    assert run_greenhost(path).stderr == f"greenhost: {raised.value}\n"
