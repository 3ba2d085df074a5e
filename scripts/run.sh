#!/usr/bin/env bash
# Sets up, builds (release) and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Without a display the window cannot open: say so, and how to see it, rather
# than run the game headless unasked.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  headless=no
  for arg in "$@"; do
    case "$arg" in
      --headless | --match | --bake-navmesh* | --help | -h) headless=yes ;;
    esac
  done
  if [ "$headless" = no ]; then
    echo "run.sh: no display (DISPLAY is not set), so the game's window cannot open; run it on a" \
         "desktop, or under a virtual X server: xvfb-run -a -s \"-screen 0 1280x720x24\"" \
         "./scripts/run.sh --frames 300 --screenshot shot.png (--headless runs it without a window)" >&2
    exit 1
  fi
fi

cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target brawler
exec build/release/app/brawler "$@"
