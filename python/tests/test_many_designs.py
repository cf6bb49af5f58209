"""A script computes 10 000 variants of a design, and the variants it
computes are what greenhost computes for them."""

import csv
import os
import pathlib
import subprocess
import sys

import pytest

from conftest import HERE, SAMPLES, shown_as
from terracore import greenhost

EXAMPLES = pathlib.Path(os.environ.get("EXAMPLES_DIR", HERE.parent / "examples"))
sys.path.insert(0, str(EXAMPLES))
import many_designs  # noqa: E402


def test_the_script_computes_ten_thousand_designs(tmp_path):
    out = tmp_path / "variants.csv"
    subprocess.run([sys.executable, str(EXAMPLES / "many_designs.py"), str(SAMPLES / "tree-cut-slope.json"),
                    str(out)], check=True, timeout=240)
    with open(out, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    assert len(rows) == 10_000
    assert len({tuple(r[c] for c in many_designs.COLUMNS[:4]) for r in rows}) == 10_000
    # Each variant has its figures: those of the sample's plants, all derivable.
    assert all(r["totalWm2"] != "-" and r["totalOrderKg"] != "-" for r in rows)


@pytest.mark.parametrize("index", [0, 3_456, 7_891, 9_999])
def test_a_variant_is_what_greenhost_computes_for_it(index, tmp_path, run_greenhost):
    variant = list(many_designs.variants())[index]
    host = greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json")
    figures = dict(zip(many_designs.COLUMNS, many_designs.compute(host, variant)))
    path = tmp_path / "variant.json"
    greenhost.SaveDesignFile(host, path)
    run = run_greenhost(path)
    assert run.status == 0, run.stderr
    plants, totals = run.table()
    assert shown_as(plants[0]["C"], figures["C"])
    for column, key in (("W(g/m2)", "totalWm2"), ("W(B無)(g/m2)", "totalWm2WithoutDepth"),
                        ("W(g/m3)", "totalWm3"), ("発注量(kg)", "totalOrderKg")):
        assert shown_as(totals[column], figures[key]), (variant, column)
