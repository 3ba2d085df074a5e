"""Writes what a data generator made, or checks it against what is committed.

`write_or_check(files, root, script, check)`: `files` maps paths to the bytes
they must hold. Writing rewrites only the files that differ and names them;
checking (a generator's `--check`) writes nothing and returns 1, naming the
files that differ, so that a test can tell committed data from stale data.
"""

import os


def write_or_check(files, root, script, check):
    stale = []
    for path, data in sorted(files.items()):
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            continue
        stale.append(os.path.relpath(path, root))
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if check:
        if stale:
            print("These files differ from what %s writes; run it again:" % script)
            for p in stale:
                print("  " + p)
            return 1
        return 0
    for p in stale:
        print("wrote " + p)
    return 0
