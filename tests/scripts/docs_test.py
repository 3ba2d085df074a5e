#!/usr/bin/env python3
"""The README and docs/ARCHITECTURE.md against the tree they describe.

The README's layout names every top folder of the repository, and neither
document links a path outside it. The architecture document names every
layer and engine module that scripts/check_includes.py orders.

Usage: tests/scripts/docs_test.py
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import check_includes  # noqa: E402

IGNORED = {".git", "build", "out", ".cache"}


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def main():
    problems = []
    readme = read("README.md")
    architecture = read("docs/ARCHITECTURE.md")

    layout = re.search(r"## Layout\n+```\n(.*?)```", readme, re.S)
    listed = set(re.findall(r"^(\S+)/\s", layout.group(1), re.M)) if layout else set()
    for name in sorted(os.listdir(ROOT)):
        if os.path.isdir(os.path.join(ROOT, name)) and name not in IGNORED and name not in listed:
            problems.append(f"README.md: the layout leaves out {name}/")

    for doc, text in (("README.md", readme), ("docs/ARCHITECTURE.md", architecture)):
        base = os.path.dirname(os.path.join(ROOT, doc))
        for target in re.findall(r"\]\(([^)#]+)", text) + re.findall(r"`(\.\./[^`]*)`", text):
            if "://" in target:
                continue
            path = os.path.normpath(os.path.join(base, target))
            if not path.startswith(ROOT + os.sep) or not os.path.exists(path):
                problems.append(f"{doc}: '{target}' is not in the repository")

    layers = [n for e in check_includes.LAYERS for n in (e if isinstance(e, tuple) else (e,))]
    for name in layers + [m + "/" for m in check_includes.ENGINE_MODULES]:
        if f"`{name}" not in architecture:
            problems.append(f"docs/ARCHITECTURE.md: nothing on `{name}`")

    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
