#!/usr/bin/env python3
"""Checks the project's include rules; exits 1 and lists every breach.

1. Layers: a file includes only headers of its own layer, of layers below it,
   and contract headers. Order, bottom to top (ARCHITECTURE.md's layer table):
   engine, library, services, fighters, world, ai, ui/framework, ui/screens,
   analytics and ads, devtools, app. tests/ and bench/ sit on top.
2. Contracts: a header in a `contracts/` folder of a layer (`world/contracts/`,
   `fighters/contracts/` ...) may be included from any layer. It is an
   interface, enum or plain record: header-only, it includes only other
   contracts and headers of layers below its own, and none of its function
   bodies is longer than CONTRACT_BODY_LINES lines (a record's `Fields` list
   aside). Logic goes to the layer where its users sit, or stays above behind
   an interface in contracts/.
3. Engine modules: a file of engine/<module>/ includes only modules at or
   below its own in ENGINE_MODULES. Files directly in engine/ (the engine's
   type list) may include every module.
4. detail/: a header in <module>/detail/ is included only from inside
   <module>/ (and from the tests mirroring it, tests/<module>/).
5. Engine internals: an engine module keeps its internals in engine::detail;
   no other namespace of engine/ is named "<something>detail".

Only quoted includes are checked; <...> includes are the system's and the
packages'.

Usage: scripts/check_includes.py [source root]   (default: the repository)
"""

import os
import re
import sys

LAYERS = [
    "engine",
    "library",
    "services",
    "fighters",
    "world",
    "ai",
    "ui/framework",
    "ui/screens",
    ("analytics", "ads"),  # side by side: either may include the other
    "devtools",
    "app",
    ("tests", "bench"),
]

# Bottom to top; a module may include the modules listed before it.
ENGINE_MODULES = [
    "log",
    "reflect",
    "math",
    "calendar",
    "json",
    "sync",
    "core",
    "jobs",
    "prefs",
    "platform",
    "net",
    "assets",
    "scene",
    "di",
    "tween",
    "anim",
    "render",
    "profiling",
    "physics",
    "navigation",
    "audio",
    "fx",
    "input",
    "ui",
    "localization",
    "overlay",
    # The windowed front end: CPU-side draw lists, the OpenGL renderer, and
    # the SDL window with its devices on top.
    "draw",
    "gl",
    "window",
]

# Includes of detail/ headers from outside their module that are known and
# meant: includer -> the detail folder it may reach.
DETAIL_ALLOWED = {
    # The bare-Bullet half of the benchmark builds the engine's own joint
    # solver and drive rows, so both halves do the same physics work.
    "bench/PhysicsRagdollBench.cpp": "engine/physics/detail",
    # The match benchmark times the joint solver's vectorised rows against
    # the scalar ones in the same run as the match.
    "bench/MatchBench.cpp": "engine/physics/detail",
}

# The longest function body a contract header may define, in non-blank lines.
CONTRACT_BODY_LINES = 6
# Bodies of these names list a record's fields (or its members' names) and are
# data, not logic.
CONTRACT_DATA_FUNCTIONS = {"Fields"}

SOURCE_DIRS = [
    "engine", "library", "services", "fighters", "world", "ai", "ui", "analytics",
    "ads", "devtools", "app", "tests", "bench",
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
NAMESPACE = re.compile(r'^\s*namespace\s+([\w:]+)\s*\{')


def rank_table():
    ranks = {}
    for rank, entry in enumerate(LAYERS):
        for name in entry if isinstance(entry, tuple) else (entry,):
            ranks[name] = rank
    return ranks


RANKS = rank_table()


def layer_of(path):
    """The layer name of a repository-relative path, or None outside the layers."""
    parts = path.split("/")
    if parts[0] == "ui":
        # Files directly in ui/ (the layer's type list) and ui/contracts rank
        # with the screens, the top of the ui layer.
        if len(parts) > 2 and parts[1] == "framework":
            return "ui/framework"
        return "ui/screens"
    return parts[0] if parts[0] in RANKS else None


def is_contract(path):
    return "contracts" in path.split("/")[:-1]


def engine_module(path):
    parts = path.split("/")
    if parts[0] != "engine":
        return None
    return parts[1] if len(parts) > 2 else ""  # "" = a file directly in engine/


def detail_owner(path):
    """For a header inside a detail/ folder: the module folder that owns it."""
    parts = path.split("/")
    if "detail" not in parts[:-1]:
        return None
    return "/".join(parts[: parts.index("detail")])


def strip_code(text):
    """The text with comments, string and character literals and preprocessor
    lines blanked out; line breaks are kept so that line numbers still hold."""
    out = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text.startswith('R"', i) and re.match(r'R"[^(\s]*\(', text[i:]):
            delim = re.match(r'R"([^(\s]*)\(', text[i:]).group(1)
            j = text.find(")" + delim + '"', i)
            j = n if j < 0 else j + len(delim) + 2
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif text[i] in "\"'":
            quote, j = text[i], i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(quote * 2)
            i = j + 1
        elif text[i] == "#" and (i == 0 or text[i - 1] == "\n" or text[:i].split("\n")[-1].strip() == ""):
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            out.append("\n" * text.count("\n", i, k))
            i = k
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


SCOPE_KEYWORD = re.compile(r"\b(class|struct|union|enum|namespace|extern)\b")


def function_bodies(text):
    """(line, name, non-blank lines) of each outermost function body: a brace
    block whose declaration has a parameter list, outside other bodies."""
    code = strip_code(text)
    bodies = []
    stack = []  # (name or None, start) per open brace; a name marks a body
    since = 0  # where the current declaration began
    for i, c in enumerate(code):
        if c == "{":
            head = code[since:i]
            name = None
            if (not any(n for n, _ in stack) and ")" in head
                    and not SCOPE_KEYWORD.search(head.split("(")[0])
                    and not re.search(r"=\s*$", head)):
                found = re.search(r"([~\w]+)\s*\(", head)
                name = found.group(1) if found else "?"
            stack.append((name, i))
            since = i + 1
        elif c == "}":
            if stack:
                name, start = stack.pop()
                if name:
                    length = sum(1 for l in code[start + 1:i].split("\n") if l.strip())
                    bodies.append((code.count("\n", 0, start) + 1, name, length))
            since = i + 1
        elif c == ";":
            since = i + 1
    return bodies


def check_file(root, path, errors):
    layer = layer_of(path)
    rank = RANKS[layer]
    contract = is_contract(path)
    module = engine_module(path)
    if module and module not in ENGINE_MODULES:
        errors.append(f"{path}: engine module '{module}' is not in the module order")
        module = None
    if contract and not path.endswith(".h"):
        errors.append(f"{path}: contracts are header-only; move the source out of contracts/")
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    lines = text.splitlines(keepends=True)
    if contract:
        for line, name, length in function_bodies(text):
            if length > CONTRACT_BODY_LINES and name not in CONTRACT_DATA_FUNCTIONS:
                errors.append(f"{path}:{line}: {name} has a body of {length} lines: a contract "
                              "holds no logic; move it to the layer of its users (or behind an "
                              "interface)")
    for number, line in enumerate(lines, 1):
        if module is not None:
            ns = NAMESPACE.match(line)
            if ns and any(p.endswith("detail") and p != "detail" for p in ns.group(1).split("::")):
                errors.append(f"{path}:{number}: namespace {ns.group(1)}: engine internals "
                              "live in engine::detail")
        match = INCLUDE.match(line)
        if not match:
            continue
        target = match.group(1)
        where = f"{path}:{number}: includes {target}"
        target_layer = layer_of(target)
        if target_layer is None:
            continue  # a generated or outside header
        target_rank = RANKS[target_layer]
        target_contract = is_contract(target)

        if contract:
            if not target_contract and target_rank >= rank:
                errors.append(f"{where}: a contract includes only contracts and lower layers")
        elif target_rank > rank and not target_contract:
            errors.append(f"{where}: {layer} is below {target_layer}; include its contracts only")

        target_module = engine_module(target)
        if module and target_module and target_module != module:
            if target_module not in ENGINE_MODULES:
                errors.append(f"{where}: engine module '{target_module}' is not in the module order")
            elif ENGINE_MODULES.index(target_module) > ENGINE_MODULES.index(module):
                errors.append(f"{where}: engine/{module} is below engine/{target_module}")

        owner = detail_owner(target)
        if owner and not (path.startswith(owner + "/") or path.startswith("tests/" + owner + "/")):
            if DETAIL_ALLOWED.get(path) != owner + "/detail":
                errors.append(f"{where}: a detail header is used only inside {owner}/")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    errors = []
    count = 0
    for top in SOURCE_DIRS:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                count += 1
                check_file(root, path, errors)
    for error in errors:
        print(error)
    if errors:
        print(f"include check: {len(errors)} breach(es) in {count} files")
        return 1
    print(f"include check: {count} files, no breach")
    return 0


if __name__ == "__main__":
    sys.exit(main())
