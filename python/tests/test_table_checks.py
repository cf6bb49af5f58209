"""What a script checks and reads of the host's seeding-rate table: figures
typed for A to G as the table takes them, what a design lacks for its
factors, the seed quantities of every row in one call, the questions of the
selection, and plants removed and moved with their overrides."""

from decimal import Decimal

import pytest

from conftest import SAMPLES
from terracore import greenhost

Accepted, Unusual, Refused = greenhost.Verdict.Accepted, greenhost.Verdict.Unusual, greenhost.Verdict.Refused

# (column, typed text, verdict, figure taken, message). A accepts 0 to
# 1 000 000; a factor must be above zero; B, E and G are fractions, so above
# 1 they are taken with a warning (a percentage typed for a fraction).
ENTRIES = [
    ("A", "", Accepted, None, ""),
    ("A", "150", Accepted, Decimal(150), ""),
    ("A", "１２０", Accepted, Decimal(120), ""),
    ("A", "多い", Refused, None, "A: 「多い」は数値ではありません。"),
    ("A", "2000000", Refused, None, "A: 2000000 は使えません（0 以上 1000000 以下の数値）。"),
    ("B", " 0.5 ", Accepted, Decimal("0.5"), ""),
    ("C", "1.2", Accepted, Decimal("1.2"), ""),
    ("E", "0", Refused, None, "E: 0 は使えません（0 より大きく 10000000 以下の数値）。"),
    ("G", "60", Unusual, Decimal(60), "G: 60 は 1 を超えています。割合は小数で入れます（60 % なら 0.6）。"),
    ("F", "", Accepted, None, ""),
]


@pytest.mark.parametrize("column, text, verdict, value, message", ENTRIES)
def test_a_typed_figure_is_checked_as_the_table_checks_it(column, text, verdict, value, message):
    entry = greenhost.CheckExpectedCount(text) if column == "A" else greenhost.CheckFactor(column, text)
    assert (entry.verdict, entry.value, entry.message) == (verdict, value, message)
    assert isinstance(entry.verdict, greenhost.Verdict)


@pytest.mark.parametrize("text, figure", [("0.9", Decimal("0.9")), ("１．２", Decimal("1.2")), ("九", None)])
def test_a_typed_figure_is_read_as_the_table_reads_it(text, figure):
    assert greenhost.ParseFigure(text) == figure


def tree():
    return greenhost.ReadDesignFile(SAMPLES / "tree-cut-slope.json")


def test_what_a_design_lacks_for_its_factors_is_said_plant_by_plant():
    host = tree()
    assert greenhost.MissingFactors(host) == []
    host.design.SiteCondition.SlopePitch = -999
    host.plantProperties[1].Purity = -999
    assert greenhost.MissingFactors(host) == [
        "C: のり面勾配（site.slopePitch）がありません",
        "植物 2「ヤマハンノキ」: G: 純度（properties.purity）がありません",
    ]
    # A figure set by hand is not lacking.
    host.overrides[1].G = Decimal("0.5")
    assert greenhost.MissingFactors(host) == ["C: のり面勾配（site.slopePitch）がありません"]


def test_the_quantities_of_every_row_come_in_one_call():
    host = tree()
    greenhost.ApplyFactors(host)
    table = greenhost.BuildSeedTable(host)
    quantities = table.Quantities()
    assert quantities == [(r.wm2, r.wm2WithoutDepth, r.wm3, r.mixQuantity, r.orderKg) for r in table.rows]
    # ヤシャブシ: W = 20 ÷ (0.15 × 0.45 × 0.7 × 0.3 × 1200 × 0.6) = 1.95963 g/m², without B 0.29;
    # per m³ of a 5 cm layer 1.96 × 20; per 1.0 m³ from the unrounded W 39.1926; for 1200 m²
    # 2351.6 g, ordered as 2.36 kg.
    assert quantities[0] == (Decimal("1.96"), Decimal("0.29"), Decimal("39.2"), Decimal("39.1926"),
                             Decimal("2.36"))


def test_the_selection_asks_the_questions_of_a_woody_target_on_a_cut_slope():
    design = tree().design
    answers = greenhost.SelectionAnswers(design)
    assert [a.caption for a in answers] == [
        "勾配", "土壌硬度", "切盛区分", "緑化目標", "岩質", "風化の程度", "亀裂間隔", "浸食を受けやすいか",
        "肥沃な土か", "木本類導入工法", "主構成種"]
    assert (answers[0].value, answers[1].value) == ("1 : 0.8", "30 mm")
    steps = greenhost.WorkFlowOf(design)
    assert len(steps) == len(answers) and steps[0].Key() == "Work1Form/0"


def names(host):
    return [p.PlantName for p in host.plantProperties], [r.PlantName for r in host.design.CombinationCalcTable]


def test_plants_are_moved_and_removed_in_every_list_with_their_overrides():
    host = tree()
    host.overrides[4].G = Decimal("0.7")
    greenhost.MovePlant(host, 5, 1)
    moved = ["メドハギ", "ヤシャブシ", "ヤマハンノキ", "コマツナギ", "ヨモギ"]
    assert names(host) == (moved, moved)
    assert (host.overrides[0].G, host.overrides[4].G) == (Decimal("0.7"), None)
    greenhost.RemovePlant(host, 2)
    kept = ["メドハギ", "ヤマハンノキ", "コマツナギ", "ヨモギ"]
    assert names(host) == (kept, kept) and len(host.overrides) == 4
    greenhost.RemovePlant(host, 9)  # no such plant: nothing
    assert names(host) == (kept, kept)
