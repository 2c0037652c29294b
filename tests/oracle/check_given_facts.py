#!/usr/bin/env python3
"""`right-triangle-solve --given FACT FACT` against SymPy.

Triangles are drawn (whole, decimal, special-angle and isosceles legs);
two of their facts of every kind are given, exactly as SymPy writes them
("5*sqrt(2)") or, for an angle with no exact degrees, to 45 digits. The
tool must find the triangle (or its mirror, where SymPy finds both facts
symmetric in the legs), print every quantity's seven decimals as the exact
value rounds, and every exact form equal to the value. Facts of which one
follows from the other (a zero Jacobian, by SymPy) and facts that no right
triangle can have (chosen so by a reason of geometry) must get exit 2.

Usage: check_given_facts.py PATH-TO-right-triangle-solve [PAIRS]
"""

import random
import re
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction

import sympy
from sympy import Rational, atan, pi, sqrt

A, B = sympy.symbols("A B", positive=True)
C = sqrt(A**2 + B**2)
LENGTH = {"a": A, "b": B, "c": C, "hc": A * B / C, "a1": A**2 / C, "b1": B**2 / C}
ALPHA = atan(A / B) * 180 / pi

# Every fact kind as the tool reads it, and its value in the legs.
FACTS = dict(LENGTH)
FACTS.update({
    "S": A * B / 2, "P": A + B + C, "alpha": ALPHA, "beta": 90 - ALPHA,
    "sin(alpha)": A / C, "cos(alpha)": B / C, "tg(alpha)": A / B,
    "sin(beta)": B / C, "cos(beta)": A / C, "tg(beta)": B / A,
    "mc": C / 2, "r": (A + B - C) / 2, "R": C / 2,
})
NAMES = list(LENGTH)
for x in NAMES:
    for y in NAMES:
        if x != y:
            FACTS[f"{x}:{y}"] = LENGTH[x] / LENGTH[y]
            FACTS[f"{x}-{y}"] = LENGTH[x] - LENGTH[y]
            if x < y:
                FACTS[f"{x}+{y}"] = LENGTH[x] + LENGTH[y]

SYMMETRIC = ["c", "hc", "S", "P", "mc", "r", "R", "a+b", "a1+b1", "c:hc", "hc:c", "c-hc"]

# The printed quantities, in the tool's order.
PRINTED = [("a", A), ("b", B), ("c", C), ("hc", LENGTH["hc"]), ("a1", LENGTH["a1"]), ("b1", LENGTH["b1"]),
           ("S", A * B / 2), ("P", A + B + C), ("alpha", ALPHA), ("beta", 90 - ALPHA),
           ("sin(alpha)", A / C), ("cos(alpha)", B / C), ("tg(alpha)", A / B),
           ("sin(beta)", B / C), ("cos(beta)", A / C), ("tg(beta)", B / A),
           ("r", (A + B - C) / 2), ("R", C / 2), ("mc", C / 2)]


def legs(rng):
    kind = rng.randrange(5)
    if kind == 0:  # whole legs
        return Rational(rng.randint(1, 40)), Rational(rng.randint(1, 40))
    if kind == 1:  # a Pythagorean triple, scaled
        m = rng.randint(2, 8)
        n = rng.randint(1, m - 1)
        k = Rational(rng.randint(1, 30), rng.choice([1, 2, 5, 10]))
        return k * (m * m - n * n), k * 2 * m * n
    if kind == 2:  # 30° and 60°
        k = Rational(rng.randint(1, 50), rng.choice([1, 2, 10]))
        return (k, k * sqrt(3)) if rng.random() < 0.5 else (k * sqrt(3), k)
    if kind == 3:  # isosceles
        k = Rational(rng.randint(1, 50), rng.choice([1, 2, 10]))
        return k, k
    return Rational(rng.randint(1, 999), 10), Rational(rng.randint(1, 999), 10)


def typed(value):
    """The value as the tool is given it: exact, or an angle to 45 digits."""
    text = str(sympy.simplify(value))
    if "atan" in text or "pi" in text:
        return sympy.N(value, 45).__str__()
    return text


def rounded(value):
    """Half away from zero to seven decimals, as the exact value lies."""
    if value.is_Rational:
        f = Fraction(int(value.p), int(value.q))
        q = (abs(f) * 10**7 + Fraction(1, 2)).__floor__()
        return Decimal(q if f >= 0 else -q).scaleb(-7)
    return Decimal(str(sympy.N(value, 60))).quantize(Decimal("1e-7"), rounding=ROUND_HALF_UP)


def form_value(text):
    text = text.replace("−", "-").replace("°", "")
    text = re.sub(r"(\d*)√(\d+)", lambda m: f"({m.group(1) or 1}*sqrt({m.group(2)}))", text)
    return sympy.sympify(text)


def run(tool, facts):
    done = subprocess.run([tool, "--given", *facts], capture_output=True, text=True,
                          env={"LC_ALL": "C.UTF-8"}, timeout=60)
    blocks = [[line.split("\t") for line in block.splitlines()] for block in done.stdout.strip().split("\n\n")]
    return done.returncode, [b for b in blocks if b and b[0] != [""]], done.stderr


def matches(block, a, b):
    """Whether the block is the triangle with legs a, b: every decimal the
    exact value rounded, every exact form equal."""
    problems = []
    for (name, expr), row in zip(PRINTED, block):
        value = sympy.simplify(expr.subs({A: a, B: b}))
        if row[0] != name:
            return [f"row {row[0]} where {name} stands"]
        if Decimal(row[2]) != rounded(value):
            problems.append(f"{name} = {row[2]}, exactly {value} ≈ {rounded(value)}")
        if row[1] and abs(sympy.N(form_value(row[1]) - value, 60)) > Rational(1, 10**45):
            problems.append(f"{name} written {row[1]}, but it is {value}")
    return problems


def main():
    tool = sys.argv[1]
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 600
    rng = random.Random(20261213)
    names = list(FACTS)
    failures, seen = [], {"solved": 0, "dependent": 0, "mirror": 0, "two": 0, "impossible": 0, "exact": 0}
    for n in range(pairs):
        a, b = legs(rng)
        # One pair in five of facts that do not tell the legs apart.
        first, second = rng.sample(SYMMETRIC if n % 5 == 0 else names, 2)
        f1, f2 = FACTS[first], FACTS[second]
        v1, v2 = (sympy.simplify(f.subs({A: a, B: b})) for f in (f1, f2))
        # X − Y = 0 says X : Y = 1, which only the shape fixes.
        g1, g2 = (FACTS[name.replace("-", ":")] if "-" in name and v == 0 else f
                  for name, f, v in ((first, f1, v1), (second, f2, v2)))
        jacobian = sympy.simplify(sympy.diff(g1, A) * sympy.diff(g2, B) - sympy.diff(g1, B) * sympy.diff(g2, A))
        facts = [f"{first}={typed(v1)}", f"{second}={typed(v2)}"]
        code, blocks, err = run(tool, facts)
        if jacobian == 0:
            seen["dependent"] += 1
            if code != 2:
                failures.append(f"{facts}: one follows from the other, yet exit {code}")
            continue
        if code != 0:
            failures.append(f"{facts} (a = {a}, b = {b}): exit {code}: {err.strip()}")
            continue
        symmetric = sympy.simplify(f1 - f1.subs({A: B, B: A}, simultaneous=True)) == 0 and \
            sympy.simplify(f2 - f2.subs({A: B, B: A}, simultaneous=True)) == 0
        candidates = [(a, b), (b, a)] if symmetric else [(a, b)]
        found = any(not matches(block, x, y) for block in blocks for x, y in candidates)
        if not found:
            detail = matches(blocks[0], *candidates[-1] if symmetric and a > b else candidates[0])
            failures.append(f"{facts} (a = {a}, b = {b}): {detail[:3]}")
        if symmetric and a != b and "разменени" not in err:
            failures.append(f"{facts}: the mirror fits, and the tool does not say so")
        if len(blocks) == 2:
            seen["two"] += 1
            for block in blocks:  # the other triangle must fit both facts too
                x, y = Rational(block[0][2]), Rational(block[1][2])
                for f, v in ((f1, v1), (f2, v2)):
                    if abs(sympy.N(f.subs({A: x, B: y}) - v)) > 1e-5 * (1 + abs(sympy.N(v))):
                        failures.append(f"{facts}: the triangle {x}, {y} does not fit")
        seen["solved"] += 1
        seen["mirror"] += symmetric
        seen["exact"] += any(row[1] for row in blocks[0])
    # Facts that no right triangle has, each for a reason of geometry.
    impossible = [["c=10", "S=25.0001"], ["a=5", "c=5"], ["c=10", "hc=5.01"], ["alpha=90", "c=3"],
                  ["beta=0", "a=1"], ["sin(alpha)=1", "c=2"], ["cos(beta)=1.5", "a=1"], ["r=1", "R=2.4142"],
                  ["P=24.2", "c=10"], ["a1=3", "a=3"], ["a:c=1", "b=2"], ["tg(alpha)=-1", "c=1"],
                  ["a+b=10", "c=10"], ["c-a=0", "b=1"], ["S=-4", "c=3"], ["a=4", "a=5"]]
    for facts in impossible:
        code, _, err = run(tool, facts)
        seen["impossible"] += 1
        if code != 2 or not err.strip():
            failures.append(f"{facts}: no right triangle has them, yet exit {code}")
    print(f"{pairs} pairs: {seen}")
    for failure in failures[:40]:
        print("FAIL", failure)
    if pairs >= 100 and seen["solved"] < pairs // 2 or seen["dependent"] < 5 or seen["mirror"] < pairs // 20 or seen["exact"] < pairs // 4:
        print("FAIL: too few of some kind to mean anything")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
