#!/bin/sh
# A first headless run whose tutorial arena scene is damaged: the battle's
# set-up fails (the player is back on the main menu) and the run stops at
# once with exit 1 and the reason, instead of running its frames out. It
# keeps its own save, so that it is a first run whatever the machine played.
set -u
brawler="$1"
data="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -R "$data" "$dir/data"
printf '{"objects": [' >"$dir/data/scenes/TutorialRoom.json"

"$brawler" --headless --frames 100000 --data "$dir/data" --save "$dir/progress.db" >"$dir/out" 2>"$dir/err"
rc=$?
status=0
[ "$rc" = 1 ] || { echo "exit $rc, expected 1"; status=1; }
expected="brawler: Battle set-up failed: the scene of arena TutorialRoom was not loaded, so the battle cannot begin; back on the main menu"
grep -qxF "$expected" "$dir/err" || { echo "no line: $expected"; status=1; }
# It stopped in the frame of the failure, not at the frame limit.
frames=$(sed -n 's/^brawler: .*, \([0-9]*\) frames, .*/\1/p' "$dir/out")
[ -n "$frames" ] && [ "$frames" -lt 100 ] || { echo "ran $frames frames"; status=1; }
[ "$status" = 0 ] || { cat "$dir/out"; cat "$dir/err"; }
exit $status
