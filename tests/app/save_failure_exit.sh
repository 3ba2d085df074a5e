#!/bin/sh
# The game exits 0 when its last save reached the disk, and 1 with a message
# naming the store when it did not (a folder or a pipe where the file belongs).
set -u
brawler="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0

run() {
    "$brawler" --headless --frames 2 --save "$1" >"$dir/out" 2>"$dir/err"
    echo $?
}

rc=$(run "$dir/prefs.db")
if [ "$rc" != 0 ]; then
    echo "a save that works: exit $rc, expected 0"
    cat "$dir/err"
    status=1
fi

mkdir "$dir/folder"
mkfifo "$dir/pipe"
for target in "$dir/folder" "$dir/pipe"; do
    rc=$(run "$target")
    if [ "$rc" != 1 ]; then
        echo "$target: exit $rc, expected 1"
        status=1
    fi
    if ! grep -q "^brawler: the last save to $target failed; this run's progress is not on disk" \
        "$dir/err"; then
        echo "$target: no message naming the store"
        cat "$dir/err"
        status=1
    fi
done
exit $status
