"""What the tests of the terracore package share: where the sample designs
and the greenhost program are, running greenhost on a design, and reading
the seeding-rate table out of its CSV report."""

import csv
import os
import pathlib
import subprocess
from decimal import ROUND_HALF_UP, Decimal

import pytest

HERE = pathlib.Path(__file__).resolve().parent
SAMPLES = pathlib.Path(os.environ.get("SAMPLES_DIR", HERE.parents[1] / "host" / "samples"))
UNSET = Decimal(-999)


def greenhost_program():
    program = os.environ.get("GREENHOST")
    if not program:
        pytest.skip("GREENHOST names no greenhost program (ctest sets it)")
    return program


class GreenhostRun:
    """greenhost --headless on one design: its exit status, what it printed
    and, when it wrote one, its CSV report."""

    def __init__(self, design, folder):
        report = folder / "report.csv"
        # No session bus (the report is written directly, without the wait
        # window), no display, and a runtime folder of its own for Qt.
        environment = {k: v for k, v in os.environ.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
        runtime = folder / "runtime"
        runtime.mkdir(mode=0o700)
        environment.update(QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(runtime))
        # Under the sanitizers the program looks for leaks, as the suite does.
        environment.pop("LD_PRELOAD", None)
        if "GREENHOST_ASAN_OPTIONS" in environment:
            environment["ASAN_OPTIONS"] = environment["GREENHOST_ASAN_OPTIONS"]
        done = subprocess.run(
            [greenhost_program(), "--headless", "--csv", str(report), "--png", str(folder / "panels"), str(design)],
            capture_output=True, text=True, env=environment, timeout=120)
        self.status = done.returncode
        self.stdout = done.stdout
        self.stderr = done.stderr
        # Lines end in CRLF: the bytes are split, not Python's text lines.
        text = report.read_bytes().decode("utf-8-sig") if report.exists() else ""
        self.csv_lines = text.split("\r\n")[:-1]

    def table_lines(self):
        """The lines of the table: from its header line to its totals."""
        start = next(i for i, line in enumerate(self.csv_lines) if line.startswith("No,"))
        return self.csv_lines[start:]

    def table(self):
        """The plants' rows and the totals row, each a dict by column title."""
        rows = list(csv.DictReader(self.table_lines()))
        return rows[:-1], rows[-1]


@pytest.fixture
def run_greenhost(tmp_path):
    count = iter(range(1_000_000))

    def run(design):
        folder = tmp_path / f"run{next(count)}"
        folder.mkdir()
        return GreenhostRun(design, folder)

    return run


def shown_as(figure, value):
    """Whether `figure`, as the table shows it ("-" or a decimal text), is
    `value` at the precision the table shows it with."""
    if figure == "-":
        return value == UNSET
    shown = Decimal(figure)
    return value != UNSET and value.quantize(shown, rounding=ROUND_HALF_UP) == shown
