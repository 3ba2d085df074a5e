#!/usr/bin/env python3
"""Soak: seeded headless matches over every match arena, each run to its end.

    match_soak.py BRAWLER DATA_DIR

Runs BRAWLER_SOAK_MATCHES matches (default 100), seeds 1..N, the arenas in
turn (every arena of the arena table with a scene, the tutorial room left
out), BRAWLER_SOAK_JOBS at a time (default 3). With BRAWLER_SOAK_SEEDS=N it
runs seeds 1..N in every arena instead. Counts the battles that ended (and of
them those with no winner), the stuck ones (no end within the game-time
limit: exit 3), the crashes (a signal or any other exit) and the sanitizer
reports in each run's errors, in all and per arena. With
BRAWLER_SOAK_HASHES=FILE it writes each match's end-state hash there, or,
when FILE exists, compares the hashes with it (a second run must play every
match the same). Fails unless every match ended cleanly with its hash. BRAWLER_SOAK_ARENAS=A,B keeps only those
arenas of the table.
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
HASH = re.compile(r"end-state hash ([0-9a-f]+)")
KINDS = ("ended", "no winner", "stuck", "crash", "report")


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
    if kind == "ended" and not any("winner fighter" in line for line in summary):
        kind = "no winner"
    found = [HASH.search(line) for line in summary]
    digest = next((m.group(1) for m in found if m), "-")
    return arena, seed, kind, proc.returncode, reports, summary, proc.stderr, digest


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    brawler, data = sys.argv[1], Path(sys.argv[2])
    matches = int(os.environ.get("BRAWLER_SOAK_MATCHES", "100"))
    jobs = int(os.environ.get("BRAWLER_SOAK_JOBS", "3"))
    arenas = match_arenas(data)
    only = [a for a in os.environ.get("BRAWLER_SOAK_ARENAS", "").split(",") if a]
    if only:
        arenas = [a for a in arenas if a in only]
    if not arenas:
        print(f"soak: no match arena in {data}")
        return 1
    seeds = int(os.environ.get("BRAWLER_SOAK_SEEDS", "0"))
    if seeds > 0:
        plan = [(arena, seed) for arena in arenas for seed in range(1, seeds + 1)]
    else:
        plan = [(arenas[(seed - 1) % len(arenas)], seed) for seed in range(1, matches + 1)]
    counts = {arena: dict.fromkeys(KINDS, 0) for arena in arenas}
    reports = 0
    hashes = {}
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for arena, seed, kind, rc, found, summary, stderr, digest in pool.map(
                lambda p: run(brawler, data, *p), plan):
            counts[arena][kind] += 1
            reports += found
            hashes[f"{arena} {seed}"] = digest
            print(f"soak: {arena} seed {seed}: {kind} (exit {rc})", flush=True)
            for line in summary:
                print(f"    {line}")
            if kind in ("crash", "report"):
                print("\n".join("    " + l for l in stderr.splitlines()[-40:]))
    mismatches = compare_hashes(os.environ.get("BRAWLER_SOAK_HASHES"), hashes)
    total = {kind: sum(c[kind] for c in counts.values()) for kind in KINDS}
    for arena, c in counts.items():
        print(f"soak: {arena}: {sum(c.values())} matches, {c['ended'] + c['no winner']} ended "
              f"({c['no winner']} with no winner), {c['stuck']} stuck, {c['crash']} crashed, "
              f"{c['report']} with sanitizer reports")
    print(f"soak: {len(plan)} matches over {', '.join(arenas)}: "
          f"{total['ended'] + total['no winner']} ended ({total['no winner']} with no winner), "
          f"{total['stuck']} stuck, {total['crash']} crashed, {reports} sanitizer reports "
          f"in {total['report']} runs")
    clean = total["ended"] + total["no winner"] == len(plan)
    return 0 if clean and mismatches == 0 else 1


def compare_hashes(path, hashes):
    """Writes the hashes to `path`, or compares them with the file there;
    returns the number of matches whose hash differs."""
    if not path:
        return 0
    file = Path(path)
    if not file.is_file():
        file.write_text("".join(f"{key} {digest}\n" for key, digest in hashes.items()))
        print(f"soak: hashes written to {file}")
        return 0
    earlier = dict(line.rsplit(" ", 1) for line in file.read_text().splitlines() if line)
    differ = [key for key, digest in hashes.items() if earlier.get(key) != digest]
    for key in differ:
        print(f"soak: {key}: hash {hashes[key]}, the earlier run's {earlier.get(key, 'missing')}")
    print(f"soak: hashes compared with {file}: {len(hashes) - len(differ)} the same, "
          f"{len(differ)} differ")
    return len(differ)


if __name__ == "__main__":
    sys.exit(main())
