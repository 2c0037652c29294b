#!/usr/bin/env python3
"""Result codes written and read by a second, independent implementation of
their format, against the program's tool.

The format: the set's six characters; today a seventh, 2·version (+1 for a
set with every task a triangle), where codes made before it had none (or
the older set code's seventh character, 1); then each task's outcome (two
bits) and first mistake (four bits, by its fixed wire number), five bits a
character; then two check characters c such that Σ cᵢ·αⁱ = Σ cᵢ·α²ⁱ = 0
over GF(32) from x⁵ + x² + 1.

Usage: check_result_codes.py PATH-TO-right-triangle-solve
"""

import random
import subprocess
import sys

ALPHABET = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ"
OUTCOMES = ["alone", "mistakes", "hints", "none"]
# The wire numbers, for good: a later mistake takes 11, then 12, ...
WIRE = {"-": 0, "swapped-projection": 1, "hypotenuse-as-leg": 2, "no-root": 3,
        "altitude-without-c": 4, "sum-for-root": 5, "other-length": 6, "other-root": 7,
        "early-rounding": 8, "truncated": 9, "decimal-slip": 10}
NEWER = "Кодът е от по-нова версия на програмата и тази версия не може да го прочете."

# Sets made by the tool (`--practice new`), with their counts.
SETS = [("E5VWXU2W", 1, False), ("ZNEYJQ2B", 2, False), ("3JGZ3M2F", 5, False), ("YFBJ9626", 7, False),
        ("JMBDTE2Q", 11, False), ("PKAD2M2Q", 16, False), ("WTSWA73Q", 9, True), ("8U7FC72R", 4, False),
        ("9SVZUC2P", 3, False), ("YZSW4Y2N", 6, False)]


def gf_tables():
    exp, log = [0] * 62, [0] * 32
    x = 1
    for i in range(31):
        exp[i] = exp[i + 31] = x
        log[x] = i
        x <<= 1
        if x & 32:
            x ^= 0x25
    return exp, log


EXP, LOG = gf_tables()


def mul(a, b):
    return 0 if a == 0 or b == 0 else EXP[LOG[a] + LOG[b]]


def power(n):
    return EXP[n % 31]


def syndromes(symbols):
    s1 = s2 = 0
    for i, c in enumerate(symbols):
        s1 ^= mul(c, power(i))
        s2 ^= mul(c, power(2 * i))
    return s1, s2


def with_check(symbols):
    """The two check characters, found by trying all 1024 pairs."""
    for p in range(32):
        for q in range(32):
            if syndromes(symbols + [p, q]) == (0, 0):
                return symbols + [p, q]
    raise AssertionError("no check characters")


def encode(set_part, tasks):
    """tasks: (outcome index, wire number) pairs."""
    bits = "".join(format(o, "02b") + format(w, "04b") for o, w in tasks)
    bits += "0" * (-len(bits) % 5)
    payload = [int(bits[i:i + 5], 2) for i in range(0, len(bits), 5)]
    symbols = with_check([ALPHABET.index(c) for c in set_part] + payload)
    rest = "".join(ALPHABET[s] for s in symbols[len(set_part):])
    return set_part + "".join("-" + rest[i:i + 4] for i in range(0, len(rest), 4))


def run(tool, *args, stdin=""):
    done = subprocess.run([tool, *args], input=stdin, capture_output=True, text=True,
                          env={"LC_ALL": "C.UTF-8"})
    return done.returncode, done.stdout, done.stderr


def item(outcome, tag):
    return OUTCOMES[outcome] + ("" if tag == "-" else ":" + tag)


def main():
    tool = sys.argv[1]
    rng = random.Random(20261213)
    failures = []
    checked = 0
    tags = list(WIRE)
    for code, count, every in SETS:
        mark = ALPHABET[2 + (1 if every else 0)]
        for _ in range(30):
            outcomes = [rng.randrange(4) for _ in range(count)]
            chosen = ["-" if o == 0 else rng.choice(tags) for o in outcomes]
            items = [item(o, t) for o, t in zip(outcomes, chosen)]
            wires = [(o, WIRE[t]) for o, t in zip(outcomes, chosen)]
            # Today's codes, written by the tool, as this file writes them.
            want = encode(code[:6] + mark, wires)
            rc, out, err = run(tool, "--result-code", code, ",".join(items))
            checked += 1
            if rc != 0 or out != want + "\n":
                failures.append(f"--result-code {code} {','.join(items)}: {out.strip()!r}, want {want}")
            # Codes from before the version character read as they did.
            older = encode(code[:6] + ("3" if every else ""), wires)
            line = "\t".join(["Ана"] + items)
            rc, out, err = run(tool, "--results", code, stdin=f"Ана {older}\nБорис {want}\n")
            checked += 1
            if rc != 0 or out.splitlines()[1:] != [line, line.replace("Ана", "Борис")]:
                failures.append(f"--results {code} of {older} and {want}: {out!r} {err!r}")
        # A mistake that a later version adds, and a later format: named as
        # such, not as a forged or mistyped code.
        for later in range(11, 16):
            tasks = [(1, later)] + [(0, 0)] * (count - 1)
            newer = encode(code[:6] + mark, tasks)
            rc, out, err = run(tool, "--results", code, stdin=f"Вера {newer}\n")
            checked += 1
            if NEWER not in err:
                failures.append(f"a mistake numbered {later} in {newer}: {err!r}")
        for version in (2, 3, 7, 15):
            # Within the 31 characters that the checks cover.
            newer = encode(code[:6] + ALPHABET[2 * version], [(0, 0)] * min(count + version, 18))
            rc, out, err = run(tool, "--results", code, stdin=f"Вера {newer}\n")
            checked += 1
            if NEWER not in err:
                failures.append(f"version {version} in {newer}: {err!r}")
    print(f"{checked} codes checked, {len(failures)} failures")
    for failure in failures[:20]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
