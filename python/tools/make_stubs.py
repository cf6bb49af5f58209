#!/usr/bin/env python3
"""Writes the type stubs of the terracore package from the built module: a
class, function, property and enumeration member for each the module has,
with the types of the signatures that pybind11 writes into the docstrings
and the docstrings themselves (which come from the C++ headers).

    make_stubs.py OUTPUT_DIR        writes __init__.pyi, greenhost.pyi, errors.pyi

The build runs it with the built package first on the path.
"""

import enum
import inspect
import os
import re
import sys
import textwrap

from replace_file import replace_file

import terracore
from terracore import errors, greenhost

HEADER = "# Written by python/tools/make_stubs.py from the built module; do not edit."
ENUMS = {name for name, value in vars(terracore).items() if isinstance(value, type) and issubclass(value, enum.IntEnum)}
SIGNATURE = re.compile(r"^(?:\d+\. )?(\w+)?\((.*)\) -> (.+)$")

# What pybind11 names a type, as a stub writes it.
TYPE_WORDS = [
    (re.compile(r"\bOptional\[(.+)\]"), r"\1 | None"),
    (re.compile(r"\bList\["), "list["),
    (re.compile(r"\bTuple\["), "tuple["),
    (re.compile(r"\bos\.PathLike\b"), "str | os.PathLike[str]"),
    (re.compile(r"\bdict\b"), "dict[int, object]"),
    (re.compile(r"(?<![\w.])list(?!\[)"), "list[object]"),
]

# The members that terracore/__init__.py gives the lists from
# collections.abc.Sequence.
SEQUENCE_MEMBERS = {
    "index": "def index(self, value: object, start: int = 0, stop: int | None = None) -> int: ...",
    "count": "def count(self, value: object) -> int: ...",
    "__contains__": "def __contains__(self, value: object) -> bool: ...",
    "__reversed__": "def __reversed__(self) -> Iterator[{element}]: ...",
    "__iter__": "def __iter__(self) -> Iterator[{element}]: ...",
}


def accepted_type(text, none=True):
    """What a parameter takes: a currency value also as int or float, and an
    object also as None (no object), except where `none` says otherwise."""
    text = re.sub(r"\bdecimal\.Decimal\b", "decimal.Decimal | int | float", text)
    if none and re.fullmatch(r"(terracore\.)?[A-Z]\w*", text) and text.split(".")[-1] not in ENUMS:
        text += " | None"
    return text


def python_type(text, here):
    for pattern, replacement in TYPE_WORDS:
        text = pattern.sub(replacement, text)
    # Names of the module being written need no qualification, except where
    # a property of a class has the name of a type (SiteCondition.SoilType).
    if here != "terracore":
        text = re.sub(rf"\b{re.escape(here)}\.(\w+)", r"\1", text)
    return text


def docstring(text, indent):
    text = inspect.cleandoc(text).replace("\\", "\\\\").replace('"""', '\\"\\"\\"')
    if not text:
        return []
    lines = []
    for paragraph in text.split("\n\n"):
        lines += ([""] if lines else []) + textwrap.wrap(paragraph, 100 - len(indent) - 6)
    if len(lines) == 1:
        return [f'{indent}"""{lines[0]}"""']
    return [f'{indent}"""{lines[0]}'] + [f"{indent}{line}" for line in lines[1:]] + [f'{indent}"""']


def signatures(function):
    """(name, parameters, result, doc) of each overload in a pybind11 docstring."""
    doc = function.__doc__ or ""
    lines = doc.splitlines()
    overloaded = len(lines) > 1 and lines[1] == "Overloaded function."
    found = []
    for i, line in enumerate(lines):
        match = SIGNATURE.match(line)
        if not match or (overloaded and not re.match(r"^\d+\. ", line)):
            continue
        if not overloaded and i != 0:
            continue
        body = []
        for follow in lines[i + 1:]:
            if re.match(r"^\d+\. \w+\(", follow):
                break
            body.append(follow)
        found.append((match.group(1), match.group(2), match.group(3), " ".join(body).strip()))
        if not overloaded:
            break
    return found


def split_parameters(text):
    depth, start, parts = 0, 0, []
    for i, c in enumerate(text):
        if c in "[(":
            depth += 1
        elif c in "])":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    if text[start:].strip():
        parts.append(text[start:].strip())
    return parts


def parameters(text, here, method, none=True):
    out = []
    for k, part in enumerate(split_parameters(text)):
        name, _, rest = part.partition(": ")
        if method and k == 0:
            out.append("self")
            continue
        annotation, _, default = rest.partition(" = ")
        annotation = accepted_type(python_type(annotation, here), none)
        if default:
            if default == "None" and "None" not in annotation:
                annotation += " | None"
            out.append(f"{name}: {annotation} = ...")
        else:
            out.append(f"{name}: {annotation}")
    return ", ".join(out)


def function_stub(name, function, here, indent, method):
    found = signatures(function)
    lines = []
    for _, params, result, doc in found:
        if len(found) > 1:
            lines.append(f"{indent}@overload")
        # A list takes objects only.
        accepted = parameters(params, here, method, none=name not in ("Add", "append"))
        head = f"{indent}def {name}({accepted}) -> {python_type(result, here)}:"
        body = docstring(doc, indent + "    ")
        lines.extend([head] + body if body else [head + " ..."])
    return lines


def property_stub(name, prop, here, indent):
    result = python_type(signatures_of_accessor(prop.fget)[1], here)
    lines = [f"{indent}@property", f"{indent}def {name}(self) -> {result}:"]
    body = docstring(prop.__doc__ or "", indent + "    ")
    lines.extend(body if body else [])
    if not body:
        lines[-1] += " ..."
    if prop.fset is not None:
        params = split_parameters(signatures_of_accessor(prop.fset)[0])
        value = accepted_type(python_type(params[1].partition(": ")[2], here))
        lines += [f"{indent}@{name}.setter", f"{indent}def {name}(self, value: {value}) -> None: ..."]
    return lines


def signatures_of_accessor(accessor):
    match = re.match(r"^\((.*)\) -> (.+)$", (accessor.__doc__ or "").splitlines()[0])
    return match.group(1), match.group(2)


def enum_stub(cls):
    lines = [f"class {cls.__name__}(enum.IntEnum):"] + docstring(cls.__doc__ or "", "    ")
    for member_name, member in cls.__members__.items():
        if member_name.isidentifier() and member_name not in ("None",):
            lines.append(f"    {member_name} = {int(member)}")
    return lines


def class_stub(cls, here, sequences):
    lines = [f"class {cls.__name__}:"] + docstring(cls.__doc__ or "", "    ")
    element = None
    for name, value in vars(cls).items():
        if isinstance(value, property):
            lines += property_stub(name, value, here, "    ")
        elif (name in SEQUENCE_MEMBERS or name == "__iter__") and cls in sequences:
            if element is None:
                element = python_type(signatures(cls.__getitem__)[0][2], here)
            lines.append("    " + SEQUENCE_MEMBERS[name].format(element=element))
        elif name == "__eq__":
            lines.append("    def __eq__(self, other: object) -> bool: ...")
        elif callable(value) and (not name.startswith("_") or name in DUNDERS) and value.__doc__:
            if inspect.isfunction(value):
                continue  # added in Python (__repr__)
            lines += function_stub(name, value, here, "    ", method=True)
    return lines


DUNDERS = {"__init__", "__len__", "__getitem__", "__iter__", "__next__", "__deepcopy__", "__copy__", "__eq__",
           "__ne__"}


def module_stub(module, here, sequences=()):
    lines = [HEADER] + docstring(module.__doc__ or "", "")
    lines += ["", "import datetime", "import decimal", "import enum", "import os", "import typing",
              "from typing import Callable, Iterator, overload", "", "import terracore", ""]
    lines += [f"from . import {name} as {name}" for name, value in vars(module).items() if inspect.ismodule(value)
              and not name.startswith("_")]
    for name, value in vars(module).items():
        if name.startswith("_") or inspect.ismodule(value):
            continue
        if name == "Variant":
            lines.append("Variant: typing.TypeAlias = int | float | decimal.Decimal | str | bool | NullType | None")
        elif isinstance(value, type) and issubclass(value, enum.IntEnum):
            lines += [""] + enum_stub(value)
        elif isinstance(value, type) and issubclass(value, BaseException):
            lines += [""] + exception_stub(value)
        elif isinstance(value, type):
            lines += [""] + class_stub(value, here, sequences)
        elif callable(value) and not inspect.isfunction(value):
            lines += [""] + function_stub(name, value, here, "", method=False)
        elif isinstance(value, bool) or isinstance(value, int):
            lines.append(f"{name}: int")
        elif value is terracore.Null:
            lines.append(f"{name}: NullType")
    return "\n".join(lines) + "\n"


def exception_stub(cls):
    lines = [f"class {cls.__name__}(Exception):"] + docstring(cls.__doc__ or "", "    ")
    if cls is terracore.Error:
        lines += ["    number: int", "    source: str", "    description: str",
                  "    def __init__(self, number: int, source: str, description: str) -> None: ..."]
    return lines


def stubs():
    sequences = terracore._LISTS
    return {
        "__init__.pyi": module_stub(terracore, "terracore", sequences),
        "greenhost.pyi": module_stub(greenhost, "terracore.greenhost"),
        "errors.pyi": module_stub(errors, "terracore.errors"),
    }


def main():
    for name, text in stubs().items():
        replace_file(os.path.join(sys.argv[1], name), text)


if __name__ == "__main__":
    main()
