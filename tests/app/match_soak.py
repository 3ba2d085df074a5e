#!/usr/bin/env python3
"""Soak: seeded headless matches over every match arena, each run to its end.

    match_soak.py BRAWLER DATA_DIR

Runs BRAWLER_SOAK_MATCHES matches (default 100), seeds 1..N, the arenas in
turn (every arena of the arena table with a scene, the tutorial room left
out), BRAWLER_SOAK_JOBS at a time (default 3). Counts the battles that ended,
the stuck ones (no end within the game-time limit: exit 3), the crashes (a
signal or any other exit) and the sanitizer reports in each run's errors.
Fails unless every match ended cleanly.
"""

import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

REPORT = re.compile(
    r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|"
    r"SUMMARY: UndefinedBehaviorSanitizer")


def match_arenas(data):
    table = json.loads((data / "settings" / "LocationsDataInstaller.json").read_text())
    arenas = []
    for entry in table["locationsData"]["scenesDictionary"]["list"]:
        name = entry["Key"]
        scene = entry["Value"].get("locationName", "")
        if name != "TutorialRoom" and scene and (data / "scenes" / f"{scene}.json").is_file():
            arenas.append(name)
    return arenas


def run(brawler, data, arena, seed):
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    proc = subprocess.run(
        [brawler, "--headless", "--match", "--arena", arena, "--seed", str(seed),
         "--data", str(data)],
        capture_output=True, text=True, env=env)
    reports = len(REPORT.findall(proc.stderr))
    if proc.returncode == 0 and reports == 0:
        kind = "ended"
    elif proc.returncode == 3 and reports == 0:
        kind = "stuck"
    elif reports:
        kind = "report"
    else:
        kind = "crash"
    summary = [line for line in proc.stdout.splitlines() if line.startswith("match: ")]
    return arena, seed, kind, proc.returncode, reports, summary, proc.stderr


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    brawler, data = sys.argv[1], Path(sys.argv[2])
    matches = int(os.environ.get("BRAWLER_SOAK_MATCHES", "100"))
    jobs = int(os.environ.get("BRAWLER_SOAK_JOBS", "3"))
    arenas = match_arenas(data)
    if not arenas:
        print(f"soak: no match arena in {data}")
        return 1
    plan = [(arenas[(seed - 1) % len(arenas)], seed) for seed in range(1, matches + 1)]
    counts = {"ended": 0, "stuck": 0, "crash": 0, "report": 0}
    reports = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for arena, seed, kind, rc, found, summary, stderr in pool.map(
                lambda p: run(brawler, data, *p), plan):
            counts[kind] += 1
            reports += found
            print(f"soak: {arena} seed {seed}: {kind} (exit {rc})", flush=True)
            for line in summary:
                print(f"    {line}")
            if kind in ("crash", "report"):
                print("\n".join("    " + l for l in stderr.splitlines()[-40:]))
    print(f"soak: {matches} matches over {', '.join(arenas)}: {counts['ended']} ended, "
          f"{counts['stuck']} stuck, {counts['crash']} crashed, {reports} sanitizer reports "
          f"in {counts['report']} runs")
    return 0 if counts["ended"] == matches else 1


if __name__ == "__main__":
    sys.exit(main())
