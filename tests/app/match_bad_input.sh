#!/bin/sh
# `brawler --match` refuses what it cannot run with a message and exit 2,
# before a battle begins: an unknown arena, an arena without a scene, a
# fighter count out of range, a missing data folder, --arena without --match.
set -u
brawler="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0

expect() {
    message="$1"
    shift
    "$brawler" --headless "$@" >"$dir/out" 2>"$dir/err"
    rc=$?
    if [ "$rc" != 2 ]; then
        echo "$*: exit $rc, expected 2"
        status=1
    fi
    if ! grep -qF "$message" "$dir/err"; then
        echo "$*: no \"$message\" in:"
        cat "$dir/err"
        status=1
    fi
}

expect "brawler: --match: unknown arena 'Atlantis'" --match --arena Atlantis
expect "brawler: --match: arena 'Swamp' cannot host a match" --match --arena Swamp
expect "brawler: --match: --fighters must be between 2 and 6 in Rooftop, not 0" \
    --match --arena Rooftop --fighters 0
expect "brawler: --match: --fighters must be between 2 and 6 in Factory, not 12" \
    --match --arena Factory --fighters 12
expect "brawler: no game data in '$dir/none'" --match --data "$dir/none"
expect "brawler: --arena and --fighters need --match" --arena Factory
exit $status
