#!/usr/bin/env python3
"""Reads C++ headers of the project and writes a header for the Python
bindings: the doc comment of every class, enumeration, member and function
as a string, and lists (X-macros) of the properties of each class, the
members of each enumeration and the fields of each plain struct, in the
order the headers declare them.

The bindings take their docstrings and their property lists from it, so a
property added to a header is bound, and documented as the header says,
without a second list to keep.

    header_bindings.py OUTPUT HEADER...

Recognised, as the headers are written (clang-formatted):
  /// comment lines       the doc of the declaration that follows them (of
                          each function of a group without blank lines)
  class|struct X { ... }  a scope; X_Member names its members
  enum class E : T { A = 0, ... };
  T Name() const ...      with `void SetName(` in the same class: a property
  T Name;  T Name = v;    a field of a struct
  T Name(...);            a method or, outside any class, a function
"""

import re
import sys

from replace_file import replace_file

SCOPE = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+(?:\w+_EXPORT\s+)?(\w+)\b(?!.*;\s*$)")
ENUM = re.compile(r"^\s*enum class\s+(\w+)\s*:\s*[\w:]+\s*\{?")
ENUM_MEMBER = re.compile(r"(\w+)\s*=\s*-?\d+")
CALL = re.compile(r"(?<![\w:~])([A-Za-z_]\w*)\s*\(")
GETTER = re.compile(r"(?<![\w:~])([A-Za-z_]\w*)\s*\(\s*\)\s*const\b")
FIELD = re.compile(r"^\s*[\w:<>,\s]+?[\s*&]([A-Za-z_]\w*)\s*(?:=[^;]*|\{[^;]*\})?;\s*(?://.*)?$")
NOT_NAMES = {"if", "for", "while", "switch", "return", "sizeof", "static_cast", "decltype", "operator",
             "template", "noexcept", "static_assert", "explicit", "using", "typename"}
# What a comment written for C++ readers says differently to a Python reader.
PYTHON_WORDS = [("nullptr", "None"), ("std::optional", "optional"), ("nullopt", "None")]


def python_text(lines):
    text = " ".join(line.strip() for line in lines).strip()
    for cpp, python in PYTHON_WORDS:
        text = text.replace(cpp, python)
    return text


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def code_part(line):
    """The line without its comment and string literals, for counting braces."""
    line = re.sub(r'u?"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


class Header:
    def __init__(self):
        self.docs = {}  # key -> text
        self.properties = {}  # class -> [names]
        self.enums = {}  # enum -> [member names]
        self.fields = {}  # struct -> [names]

    def read(self, path):
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        doc = []
        scopes = []  # [(name, kind, depth at which its members sit)]
        depth = 0
        pending_scope = None
        enum = None
        after_doc = False
        for raw in lines:
            stripped = raw.strip()
            if stripped.startswith("///"):
                # A comment after a declaration is the next one's, not more of
                # the same (the functions of a group share the one above them).
                if not after_doc:
                    doc = []
                doc.append(stripped[3:].lstrip("<").strip())
                after_doc = True
                continue
            after_doc = False
            code = code_part(raw)
            if enum is not None:
                self.enums[enum].extend(m.group(1) for m in ENUM_MEMBER.finditer(code))
                if "}" in code:
                    enum = None
                doc = []
                continue
            scope_name = scopes[-1][0] if scopes and scopes[-1][2] == depth else None
            match = ENUM.match(code)
            if match:
                enum = match.group(1)
                self.enums[enum] = [m.group(1) for m in ENUM_MEMBER.finditer(code.split("{", 1)[-1])]
                self.add_doc(enum, doc)
                if "}" in code:
                    enum = None
                doc = []
                continue
            match = SCOPE.match(code)
            if match and not stripped.startswith("friend"):
                pending_scope = (match.group(2), match.group(1))
                self.add_doc(match.group(2), doc)
                if pending_scope[1] == "struct":
                    self.fields.setdefault(pending_scope[0], [])
                doc = []
            elif stripped.startswith(("using ", "typedef ")):
                doc = []
            elif stripped and not stripped.startswith(("//", "#", "public:", "private:", "protected:")):
                self.member(scope_name, scopes, code, doc)
                # One comment may stand over several functions in a row.
                if scopes:
                    doc = []
            elif not stripped.startswith("//"):
                doc = []
            opened, closed = code.count("{"), code.count("}")
            if pending_scope and opened:
                scopes.append((pending_scope[0], pending_scope[1], depth + 1))
                pending_scope = None
            depth += opened - closed
            while scopes and scopes[-1][2] > depth:
                scopes.pop()

    def member(self, scope, scopes, code, doc):
        if scope is None and scopes:
            return  # inside a function body or an inner block
        getter = GETTER.search(code)
        call = CALL.search(code)
        if call and call.group(1) not in NOT_NAMES and not code.lstrip().startswith(("friend", "template")):
            name = call.group(1)
            if scope and name == scope:
                return  # constructor
            key = f"{scope}_{name}" if scope else name
            self.add_doc(key, doc)
            if scope and getter and getter.group(1) == name:
                self.properties.setdefault(scope, [])
                if name not in self.properties[scope]:
                    self.properties[scope].append(name)
            return
        field = FIELD.match(code)
        if field and scope and scopes[-1][1] == "struct" and "static" not in code:
            name = field.group(1)
            self.fields.setdefault(scope, []).append(name)
            self.add_doc(f"{scope}_{name}", doc)

    def add_doc(self, key, doc):
        if doc and key not in self.docs:
            self.docs[key] = python_text(doc)


def main():
    out, headers = sys.argv[1], sys.argv[2:]
    header = Header()
    members = set()
    for path in headers:
        header.read(path)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        members.update(re.findall(r"\bvoid\s+(Set\w+)\s*\(", text))
    lines = ["#pragma once", "", "// Written by python/tools/header_bindings.py from the public headers; do not edit.", ""]
    for scope, names in header.properties.items():
        settable = [n for n in names if "Set" + n in members]
        if not settable:
            continue
        lines.append(f"#define PYTERRACORE_PROPERTIES_{scope}(P) \\")
        lines.extend(f"    P({scope}, {n}) \\" for n in settable)
        lines.append("")
    for enum, names in header.enums.items():
        lines.append(f"#define PYTERRACORE_MEMBERS_{enum}(M) \\")
        lines.extend(f"    M({enum}, {n}) \\" for n in names)
        lines.append("")
    lines.append("#define PYTERRACORE_ENUMERATIONS(E) \\")
    lines.extend(f"    E({enum}) \\" for enum in header.enums)
    lines.append("")
    for struct, names in header.fields.items():
        if not names:
            continue
        lines.append(f"#define PYTERRACORE_FIELDS_{struct}(F) \\")
        lines.extend(f"    F({struct}, {n}) \\" for n in names)
        lines.append("")
    lines.append("namespace pyterracore::docs {")
    # Every property and enumeration gets a doc string, empty when its header has no comment.
    keys = dict(header.docs)
    for scope, names in header.properties.items():
        for n in names:
            getter = keys.get(f"{scope}_{n}", "")
            setter = keys.get(f"{scope}_Set{n}", "")
            keys[f"{scope}_{n}"] = " ".join(t for t in (getter, setter) if t)
    for name in list(header.enums) + list(header.fields):
        keys.setdefault(name, "")
    for struct, names in header.fields.items():
        for n in names:
            keys.setdefault(f"{struct}_{n}", "")
    for key in sorted(keys):
        lines.append(f"inline constexpr const char *{key} = {c_string(keys[key])};")
    lines.append("} // namespace pyterracore::docs")
    replace_file(out, "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
