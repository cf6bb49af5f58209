#!/usr/bin/env python3
"""Computes the seeding-rate table of every variant of a design over ten
slope pitches, ten yearly precipitations, ten works months and ten spray
thicknesses (10 000 designs), with greenhost's factor derivation, and
writes one CSV line per variant: the site correction C, the totals per m²
with and without B, per m³ of sprayed material and the seed to order.

    many_designs.py DESIGN.json [OUT.csv]
"""

import csv
import itertools
import sys
from collections.abc import Iterator
from decimal import Decimal

from terracore import greenhost

Variant = tuple[Decimal, Decimal, int, int]

PITCHES = [Decimal(p) for p in ("0.3", "0.5", "0.8", "1.0", "1.2", "1.5", "1.8", "2.0", "2.5", "3.0")]
PRECIPITATIONS = [Decimal(p) for p in (700, 900, 999, 1000, 1200, 1500, 1800, 2200, 2600, 3000)]
MONTHS = range(3, 13)
THICKNESSES = range(1, 11)
COLUMNS = ["slopePitch", "precipitarion", "seedingMonth", "materialThickness", "C", "totalWm2",
           "totalWm2WithoutDepth", "totalWm3", "totalOrderKg"]


def variants() -> Iterator[Variant]:
    """Every (pitch, precipitation, month, thickness), 10 000 of them."""
    return itertools.product(PITCHES, PRECIPITATIONS, MONTHS, THICKNESSES)


def set_variant(host: greenhost.HostDesign, variant: Variant) -> None:
    pitch, precipitation, month, thickness = variant
    design = host.design
    design.SiteCondition.SlopePitch = pitch
    design.ObservationInfo.Precipitarion = precipitation
    design.SeedingMonth = month
    design.VegetationWorkInfo.MaterialThickness = thickness


def compute(host: greenhost.HostDesign, variant: Variant) -> list[Decimal | int]:
    """The figures of one variant of the design, as greenhost would show them."""
    set_variant(host, variant)
    greenhost.ApplyFactors(host)
    table = greenhost.BuildSeedTable(host)
    rows = host.design.CombinationCalcTable
    return [*variant, rows[0].C, table.totalWm2, table.totalWm2WithoutDepth, table.totalWm3,
            table.totalOrderKg]


def main(argv: list[str]) -> None:
    host = greenhost.ReadDesignFile(argv[1])
    out = open(argv[2], "w", newline="", encoding="utf-8") if len(argv) > 2 else sys.stdout
    with out:
        writer = csv.writer(out)
        writer.writerow(COLUMNS)
        for variant in variants():
            writer.writerow(greenhost.FigureText(v) if isinstance(v, Decimal) else v
                            for v in compute(host, variant))


if __name__ == "__main__":
    main(sys.argv)
