"""The two sample designs, built from Python, are the sample files to the
byte, and their seeding-rate table as Python computes it is greenhost's,
figure for figure."""

from datetime import date
from decimal import Decimal

import pytest

from conftest import SAMPLES, UNSET, shown_as
from sample_designs import SAMPLE_BUILDERS
from terracore import greenhost

SAMPLE_NAMES = sorted(SAMPLE_BUILDERS)


@pytest.mark.parametrize("name", SAMPLE_NAMES)
def test_a_design_built_in_python_is_the_sample_file(name):
    built = SAMPLE_BUILDERS[name]()
    assert greenhost.DesignToJson(built) == (SAMPLES / name).read_text(encoding="utf-8")


@pytest.mark.parametrize("name", SAMPLE_NAMES)
def test_the_figures_python_computes_are_greenhosts(name, run_greenhost):
    run = run_greenhost(SAMPLES / name)
    assert run.status == 0, run.stderr
    plants, totals = run.table()

    host = SAMPLE_BUILDERS[name]()
    greenhost.ApplyFactors(host)
    table = host.design.CombinationCalcTable
    thickness = host.design.VegetationWorkInfo.MaterialThickness
    per_m3 = (lambda row: row.GetWm3(thickness)) if thickness > 0 else (lambda row: UNSET)
    assert len(plants) == len(table) == 5
    for shown, row in zip(plants, table):
        assert shown["植物名"] == row.PlantName
        computed = {"A": row.A, "B": row.B, "C": row.C, "D": row.D, "E": row.E, "F": row.F, "G": row.G,
                    "W(g/m2)": row.GetWm2(), "W(B無)(g/m2)": row.GetWm2WithoutDepth(), "W(g/m3)": per_m3(row)}
        for column, value in computed.items():
            assert shown_as(shown[column], value), (row.PlantName, column, shown[column], value)
    wm3_total = table.TotalWm3(thickness) if thickness > 0 else UNSET
    for column, value in {"A": table.TotalA, "W(g/m2)": table.TotalWm2,
                          "W(B無)(g/m2)": table.TotalWm2WithoutDepth, "W(g/m3)": wm3_total}.items():
        assert shown_as(totals[column], value), ("合計", column, totals[column], value)


@pytest.mark.parametrize("name", SAMPLE_NAMES)
def test_the_host_table_from_python_is_greenhosts_report_and_print(name, run_greenhost):
    run = run_greenhost(SAMPLES / name)
    host = SAMPLE_BUILDERS[name]()
    greenhost.ApplyFactors(host)
    table = greenhost.BuildSeedTable(host)
    # The whole report, its heading facts too, made on the day greenhost made it.
    made = date.fromisoformat(next(line for line in run.csv_lines if line.startswith("作成日,"))[4:])
    assert greenhost.CsvReportLines(table, made) == run.csv_lines
    assert run.stdout.startswith(greenhost.PrintSeedTable(table))
    # The quantity basis and the order, the host's own figures, as Python reads them.
    plants, totals = run.table()
    basis = next(column for column in plants[0] if column.startswith("配合量"))
    for shown, row in zip(plants, table.rows):
        assert shown_as(shown[basis], row.mixQuantity) and shown_as(shown["発注量(kg)"], row.orderKg)
    assert shown_as(totals["発注量(kg)"], table.totalOrderKg)


def test_a_design_read_from_python_computes_as_one_built_there():
    read = greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json")
    built = SAMPLE_BUILDERS["tree-cut-slope.json"]()
    for host in (read, built):
        greenhost.ApplyFactors(host)
    assert [r.GetWm2() for r in read.design.CombinationCalcTable] == [
        r.GetWm2() for r in built.design.CombinationCalcTable]
    assert read.design.CombinationCalcTable.TotalWm3(Decimal(5)) == built.design.CombinationCalcTable.TotalWm3(5)
