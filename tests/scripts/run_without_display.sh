#!/bin/sh
# scripts/run.sh on a machine without a display: one line saying so and how to
# see the window, a failing status, and no game started headless unasked.
set -u
root="$1"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY bash "$root/scripts/run.sh" >/dev/null 2>"$err"
rc=$?
status=0
[ "$rc" = 1 ] || { echo "exit $rc, expected 1"; status=1; }
[ "$(wc -l <"$err")" = 1 ] || { echo "not one line:"; cat "$err"; status=1; }
grep -q "no display.*xvfb-run" "$err" || { echo "no hint:"; cat "$err"; status=1; }
exit $status
