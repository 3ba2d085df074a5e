#!/usr/bin/env bash
# Sets up, builds and runs every test (the build CI uses).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Layer order, marked contracts, engine module order and detail/ headers.
python3 scripts/check_includes.py
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
# Every test, and scripts/check_odr.py on each test program (OneDefinitionRule.*).
ctest --preset ci
