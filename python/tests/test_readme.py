"""The example in python/README.md runs and prints what it says."""

import contextlib
import io
import re

from conftest import HERE, SAMPLES


def test_the_readme_example_prints_what_it_says():
    readme = (HERE.parent / "README.md").read_text(encoding="utf-8")
    code = re.search(r"```python\n(.*?)```", readme, re.S).group(1)
    code = code.replace("/usr/share/greenhost/samples", str(SAMPLES))
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        exec(compile(code, "README.md", "exec"), {})
    lines = out.getvalue().splitlines()
    assert lines[0] == "0.56 0.28 11.2"
    assert lines[2].startswith("工事名: ")
    assert lines[-1] == "Unusual G: 60 は 1 を超えています。割合は小数で入れます（60 % なら 0.6）。"
