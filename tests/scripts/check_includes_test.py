#!/usr/bin/env python3
"""Runs scripts/check_includes.py on a small tree made for the purpose.

The tree holds one file for each rule the check enforces and one for each
shape it must let through: a contract with logic, one including a higher
layer, an upward include, a detail header used outside its module; and a
contract whose record lists its fields, whose interface has one-line
defaults, whose strings and comments hold braces. Each breach must be
reported with its file and line, and nothing else.

Usage: tests/scripts/check_includes_test.py
"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

FILES = {
    # A contract with logic: its long body is a breach, the short one is not.
    "world/contracts/Player.h": """#pragma once
#include "engine/core/Thing.h"
namespace Game {
class Player {
public:
    int Short() const { return value_ + 1; }
    void Long(int a) {
        if (a > 0) {
            value_ = a;
        }
        value_ += 2;
        value_ *= 3;
        value_ -= 4;
        value_ /= 5;
    }

private:
    int value_ = 0;
};
}  // namespace Game
""",
    # A plain record and an interface: fields lists, braces in text, defaults.
    "fighters/contracts/Record.h": """#pragma once
#include <string>
#include "services/battle/Kind.h"
namespace Game {
/* { a comment with braces } */
struct Record {
    int a = 0;
    int b{1};
    std::string text = "{ not a body } (";
    Record() = default;
    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("b", b);
        v("c", a);
        v("d", b);
        v("e", a);
        v("f", b);
        v("g", a);
    }
};
class IThing {
public:
    virtual ~IThing() = default;
    virtual void Poke() {}
    virtual int Count() const = 0;
};
}  // namespace Game
""",
    # A contract that includes a higher layer's own header.
    "fighters/contracts/Upward.h": """#pragma once
#include "world/items/Weapon.h"
#include "world/contracts/Player.h"
""",
    # A lower layer reaching up past the contracts.
    "services/battle/Kind.h": """#pragma once
#include "fighters/contracts/Record.h"
#include "fighters/FighterCore.h"
""",
    # A detail header used outside its module.
    "engine/core/Thing.h": """#pragma once
#include "engine/math/detail/Hidden.h"
""",
    "engine/math/detail/Hidden.h": "#pragma once\n",
    "world/items/Weapon.h": "#pragma once\n",
    "fighters/FighterCore.h": "#pragma once\n",
}

EXPECTED = [
    "engine/core/Thing.h:2: includes engine/math/detail/Hidden.h: a detail header is used only "
    "inside engine/math/",
    "fighters/contracts/Upward.h:2: includes world/items/Weapon.h: a contract includes only "
    "contracts and lower layers",
    "services/battle/Kind.h:3: includes fighters/FighterCore.h: services is below fighters; "
    "include its contracts only",
    "world/contracts/Player.h:7: Long has a body of 7 lines: a contract holds no logic; move it "
    "to the layer of its users (or behind an interface)",
]


def main():
    with tempfile.TemporaryDirectory() as root:
        for path, text in FILES.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        result = subprocess.run(
            [sys.executable, os.path.join(ROOT, "scripts/check_includes.py"), root],
            capture_output=True, text=True)
    print(result.stdout + result.stderr)
    reported = sorted(l for l in result.stdout.splitlines() if not l.startswith("include check:"))
    ok = True
    if result.returncode != 1:
        print(f"FAIL: exit status {result.returncode}, expected 1")
        ok = False
    for line in EXPECTED:
        if line not in reported:
            print(f"FAIL: not reported: {line}")
            ok = False
    for line in reported:
        if line not in EXPECTED:
            print(f"FAIL: reported wrongly: {line}")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
