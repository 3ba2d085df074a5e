#!/usr/bin/env python3
"""Runs scripts/check_odr.py on the fixture program of tests/scripts/odr/.

Its two files each define RecordingMotion, Mode and the global Settings their
own way, and read Layout of Shared.h under different macros: each must be
reported with both places (or both sizes). The shared interface, the
anonymous-namespace Helper, the function-local Local and the closures are
each file's own or one definition, and must not be.

Usage: tests/scripts/check_odr_test.py FIXTURE_PROGRAM
"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIXTURE = "tests/scripts/odr"


def line_of(file, pattern):
    with open(os.path.join(ROOT, FIXTURE, file)) as f:
        for number, text in enumerate(f, 1):
            if re.search(pattern, text):
                return f"{FIXTURE}/{file}:{number}"
    raise AssertionError(f"{pattern} not in {file}")


def main():
    result = subprocess.run(
        [sys.executable, os.path.join(ROOT, "scripts/check_odr.py"), "--root", ROOT, sys.argv[1]],
        capture_output=True, text=True)
    out = result.stdout + result.stderr
    print(out)
    reported = re.findall(r"^\S+: (?:class|struct|union|enum) (\S+)", out, re.M)

    both_places = {
        "struct Fixture::test::RecordingMotion": r"struct RecordingMotion",
        "enum Fixture::test::Mode": r"enum class Mode",
        "struct Settings": r"^struct Settings",
    }
    failures = []
    if result.returncode != 1:
        failures.append(f"exit status {result.returncode}, expected 1")
    for name, pattern in both_places.items():
        first, second = line_of("FirstFile.cpp", pattern), line_of("SecondFile.cpp", pattern)
        block = re.search(rf"^\S+: {re.escape(name)} is defined in 2 places:\n  (.*)\n  (.*)$", out, re.M)
        if not block or [block.group(1), block.group(2)] != [first, second]:
            failures.append(f"{name} not reported at {first} and {second}")
    layout = line_of("Shared.h", r"^struct Layout")
    if not re.search(rf"^\S+: struct Fixture::Layout \({re.escape(layout)}\) has 2 sizes:\n"
                     rf"  4 bytes in {FIXTURE}/FirstFile.cpp\n  8 bytes in {FIXTURE}/SecondFile.cpp$",
                     out, re.M):
        failures.append("Fixture::Layout not reported with its two sizes")
    expected = {name.split(" ")[1] for name in both_places} | {"Fixture::Layout"}
    for name in set(reported) - expected:
        failures.append(f"{name} reported, but it is defined once")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
