#!/bin/sh
# A first headless run from an empty store: the player's fighter (under the
# autopilot) plays the tutorial battle to its end, the tutorial victory window
# is continued, the main menu shows, and the fight tutorial's completion and
# its gems are stored. The autopilot carries as a computer fighter does, and
# not every throw lands in the pit: the tutorial battle runs for about a
# minute of game time (the menu shows near frame 4300); the frame limit leaves
# room for longer battles.
set -u
brawler="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$brawler" --headless --frames 30000 --save "$dir/progress.db" >"$dir/out" 2>"$dir/err"
rc=$?
summary=$(grep '^brawler: ' "$dir/out")
status=0
[ "$rc" = 0 ] || { echo "exit $rc"; status=1; }
case "$summary" in
*"1 result window continued"*"main menu shown"*) ;;
*) echo "unexpected summary: $summary"; status=1 ;;
esac
python3 - "$dir/progress.db" <<'PY' || status=1
import sqlite3, sys
rows = dict(sqlite3.connect(sys.argv[1]).execute("select key, value from prefs"))
assert str(rows.get("TutorialBehavior : StandartFightTutorial")) == "1", rows.keys()
assert '"value":300.0' in rows.get("Currency_Gems", ""), rows.get("Currency_Gems")
PY
[ "$status" = 0 ] || cat "$dir/err"
exit $status
