"""The type stubs agree with the module in every name and type stubtest can
check, and type-check the examples."""

import os
import pathlib
import re
import subprocess
import sys

import terracore
from conftest import HERE


# What stubtest says of every pybind11 module, and what a stub cannot say.
EXPECTED_DIFFERENCES = [
    re.compile(r"^terracore[.\w]* is inconsistent, metaclass differs"),  # pybind11's own metaclass
    # A class without a constructor refuses every argument at run time.
    re.compile(r"^terracore[.\w]*\.__init__ is inconsistent, stub does not have \*args argument"),
    re.compile(r"^terracore\.\w+\.None is not present in stub"),  # a keyword; the stub has None_
]


def test_stubtest_finds_no_other_difference():
    done = subprocess.run([sys.executable, "-m", "mypy.stubtest", "--concise", "terracore"],
                          capture_output=True, text=True)
    lines = [line for line in done.stdout.splitlines() if line.strip()]
    assert lines, done.stderr
    unexpected = [line for line in lines if not any(p.search(line) for p in EXPECTED_DIFFERENCES)]
    assert unexpected == []


def test_the_examples_type_check(tmp_path):
    examples = sorted(str(p) for p in (HERE.parent / "examples").glob("*.py"))
    done = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--cache-dir", str(tmp_path), *examples],
                          capture_output=True, text=True,
                          env=dict(os.environ, MYPYPATH=str(pathlib.Path(terracore.__file__).parents[1])))
    assert done.returncode == 0, done.stdout
