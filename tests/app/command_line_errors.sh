#!/bin/sh
# What the command line cannot serve ends the run with a clear message and
# status 2, in every mode: a frame count that is not a whole number or
# too large for one, a data folder that is missing, not a folder, unreadable
# or without the game scene, and in a window a start scene that cannot be
# loaded. The window cases run under a virtual X server when one is installed.
set -u
brawler="$1"
data="$2"
dir=$(mktemp -d)
trap 'chmod -R u+rwx "$dir"; rm -rf "$dir"' EXIT
status=0

# expect STATUS MESSAGE COMMAND...: the run exits with STATUS and prints MESSAGE.
expect() {
    want="$1"
    message="$2"
    shift 2
    timeout 60 "$@" >"$dir/out" 2>&1
    rc=$?
    if [ "$rc" != "$want" ]; then
        echo "$*: exit $rc, expected $want"
        status=1
    fi
    if ! grep -qF -- "$message" "$dir/out"; then
        echo "$*: no \"$message\" in:"
        cat "$dir/out"
        status=1
    fi
}

mkdir -p "$dir/empty/scenes" "$dir/locked/scenes"
: >"$dir/file"
run="$brawler --headless --save $dir/prefs.db"
expect 2 "--frames: '99999999999999999999999' is too large" $run --frames 99999999999999999999999 --data "$data"
expect 2 "--frames: '18446744073709551616' is too large" $run --frames 18446744073709551616 --data "$data"
expect 2 "--frames: must be a whole number ≥ 0, not '-5'" $run --frames -5 --data "$data"
expect 2 "--frames: must be a whole number ≥ 0, not '2.5'" $run --frames 2.5 --data "$data"
expect 2 "brawler: no game data in '$dir/none' (there is no such folder)" $run --data "$dir/none"
expect 2 "brawler: no game data in '$dir/none' (there is no such folder)" \
    $run --data "$dir/none" --window WardrobeCanvasWindow
expect 2 "brawler: no game data in '$dir/none' (there is no such folder)" \
    $run --data "$dir/none" --bake-navmesh Factory
expect 2 "brawler: no game data in '$dir/file' (it is not a folder)" $run --data "$dir/file"
expect 2 "brawler: the game scene cannot be loaded from '$dir/empty'" $run --data "$dir/empty"
if [ "$(id -u)" != 0 ]; then
    chmod 000 "$dir/locked"
    expect 2 "brawler: no game data in '$dir/locked' (it cannot be read)" $run --data "$dir/locked"
fi

if command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null; then
    window="xvfb-run -a env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1"
    window="$window $brawler --windowed 320x180 --frames 5 --save $dir/prefs.db"
    expect 2 "brawler: the scene 'Nowhere' cannot be loaded from '$data'" \
        $window --scene Nowhere --data "$data"
    expect 2 "brawler: no game data in '$dir/none' (there is no such folder)" $window --data "$dir/none"
else
    echo "the window cases are skipped: xvfb-run is not installed"
fi
exit $status
