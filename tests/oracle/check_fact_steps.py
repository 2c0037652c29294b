#!/usr/bin/env python3
"""The worked solution of `right-triangle-solve --given FACT FACT --steps`
read as a teacher reads it, with SymPy.

For drawn pairs of facts (as in check_given_facts.py), every line that
computes ("name = formula = value ≈ decimals") is evaluated with the exact
triangle: each formula must equal the value exactly, a "≈" must be the
exact value rounded to its digits, and a formula may use only what is given
or was found on an earlier line. In the end all six lengths must be found,
and „Проверка“ must hold.

Usage: check_fact_steps.py PATH-TO-right-triangle-solve [PAIRS]
"""

import os
import random
import re
import subprocess
import sys
from decimal import Decimal

import sympy
from sympy import Rational, pi, sqrt

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_given_facts as given  # noqa: E402

A, B = given.A, given.B
TRUTH = {
    "a": A, "b": B, "c": given.C, "hc": given.LENGTH["hc"], "a1": given.LENGTH["a1"], "b1": given.LENGTH["b1"],
    "S": A * B / 2, "P": A + B + given.C, "sinA": A / given.C, "cosA": B / given.C, "tgA": A / B,
    "sinB": B / given.C, "cosB": A / given.C, "tgB": B / A, "r": (A + B - given.C) / 2, "R": given.C / 2,
    "mc": given.C / 2,
}
# The names of the solution's lines, as they are written.
NAMES = {"sin α": "sinA", "cos α": "cosA", "tg α": "tgA", "sin β": "sinB", "cos β": "cosB", "tg β": "tgB"}
# Given facts by the tool's name: the name the solution uses for them.
GIVEN_AS = {"sin(alpha)": "sinA", "cos(alpha)": "cosA", "tg(alpha)": "tgA", "sin(beta)": "sinB",
            "cos(beta)": "cosB", "tg(beta)": "tgB"}
# Lines that name a given fact by a letter: k = a : b, s = a + b, d = c − a.
DEFINED = {"k", "s", "d", "e", "p"}


def expression(text):
    """The line's text as SymPy reads it."""
    text = text.strip().replace("−", "-").replace("·", "*").replace("₁", "1")
    text = re.sub(r"(sin|cos|tg) (\d+(?:\.\d+)?)°", lambda m: f"{m.group(1)}d({m.group(2)})", text)
    for name, symbol in NAMES.items():
        text = text.replace(name, symbol)
    text = re.sub(r"(sin|cos|tg)²([αβ])", lambda m: f"{m.group(1)}{'A' if m.group(2) == 'α' else 'B'}²", text)
    text = re.sub(r"(\d*)√(\d+)", lambda m: f"({m.group(1) or 1}*sqrt({m.group(2)}))", text)
    text = text.replace("√(", "sqrt(").replace("²", "**2")
    text = re.sub(r"(\d)([A-Za-z(])", r"\1*\2", text)
    return text


DEGREES = {"sind": lambda x: sympy.sin(x * pi / 180), "cosd": lambda x: sympy.cos(x * pi / 180),
           "tgd": lambda x: sympy.tan(x * pi / 180), "sqrt": sqrt}


def value_of(text, known):
    """The value of the text with the known names, or None where it uses
    a name not known."""
    if ":" in text:
        return None
    parsed = sympy.sympify(expression(text), locals={**DEGREES, **known}, rational=True)
    return None if parsed.free_symbols else parsed


def equal(x, y):
    return abs(sympy.N(x - y, 60)) < Rational(1, 10**40) * (1 + abs(sympy.N(y, 20)))


def check_lines(lines, truth, known, facts):
    problems = []
    stating = False  # the equations that the legs solve, before they are solved
    for line in lines:
        if line.endswith("уравнения за тях:") or line.endswith("Решението им:"):
            stating = not line.endswith("Решението им:")
            continue
        if stating and " = " in line:
            # An equation that the legs solve: it must hold for them.
            left, right = line.strip().split(" = ")
            if not equal(value_of(left, truth), value_of(right, truth)):
                problems.append(f"„{line.strip()}“ does not hold")
            continue
        if stating or not line.startswith("   ") or not re.search(r" [=≈] ", line) or line.endswith(":"):
            continue
        text = re.split(r"; дадено: |, т\.е\. ", line.strip())[0]
        for fact, value in facts.items():  # c = a₁ + b₁, the sum given
            if " + " in fact:
                text = text.replace(f" = {fact} ", f" = ({value}) ")
        parts = re.split(r" ([=≈]) ", text)
        terms, signs = parts[0::2], parts[1::2]
        target = NAMES.get(terms[0], terms[0].replace("₁", "1"))
        value = truth.get(target) if target not in DEFINED else None
        if target in DEFINED and len(terms) > 1 and terms[1] in facts:
            value = facts[terms[1]]  # k = a : b, s = a + b, d = c − a: the given
        values = []
        for i, term in enumerate(terms):
            if i == 0 and ((target in truth or target in DEFINED) and target not in known or ":" in term):
                continue
            if i > 0 and signs[i - 1] == "≈":
                continue
            v = value_of(term, known)
            if v is None:
                if target not in DEFINED or i == len(terms) - 1:
                    problems.append(f"„{line.strip()}“: {term} uses what is not known yet")
                continue
            values.append((term, v))
        if value is None:
            if not values:
                problems.append(f"„{line.strip()}“: no value")
                continue
            value = values[-1][1]
        for term, v in values:
            if not equal(v, value):
                problems.append(f"„{line.strip()}“: {term} is {sympy.N(v, 12)}, not {sympy.N(value, 12)}")
        if signs[-1] == "≈":
            try:
                shown = Decimal(terms[-1].replace("°", "").replace("−", "-"))
            except ArithmeticError:
                problems.append(f"„{line.strip()}“: {terms[-1]} after ≈ is no decimal")
                continue
            if shown != given.rounded(sympy.nsimplify(value) if value.is_Float else value):
                problems.append(f"„{line.strip()}“: {terms[-1]} is not {sympy.N(value, 15)} rounded")
        elif target not in truth and target not in DEFINED and not values:
            problems.append(f"„{line.strip()}“: nothing computed")
        if target in truth or target in DEFINED:
            known[target] = value
    missing = [name for name in ("a", "b", "c", "hc", "a1", "b1") if name not in known]
    if missing:
        problems.append(f"never found: {missing}")
    return problems


def main():
    tool = sys.argv[1]
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(20261214)
    names = [n for n in given.FACTS if n not in ("alpha", "beta")] + ["alpha", "beta"] * 6
    # Every short way from facts to lengths, then pairs drawn at random.
    lengths = ["a", "b", "c", "hc", "a1", "b1"]
    ways = [(t, x) for t in ("alpha", "beta", "sin(alpha)", "cos(alpha)", "tg(alpha)", "sin(beta)", "cos(beta)",
                             "tg(beta)") for x in lengths]
    ways += [(r, x) for r in ("a:b", "b:a", "c:a", "a:c", "c:b", "b:c") for x in ("a", "b", "c")]
    ways += [("S", x) for x in lengths] + [("r", x) for x in ("a", "b", "c")]
    ways += [("a+b", "c"), ("a+b", "a"), ("c-a", "b"), ("c-b", "a"), ("c-a", "c"), ("c-a", "a"), ("mc", "a"),
             ("R", "hc"), ("a1+b1", "hc"), ("a1+b1", "S"), ("S", "P"), ("c", "hc"), ("a", "b1"), ("b", "a1"),
             ("hc", "a1"), ("a1", "b1")]
    failures, checked = [], 0
    for n in range(len(ways) + pairs):
        a, b = given.legs(rng)
        if n < len(ways):
            first, second = ways[n]
        else:
            first, second = rng.sample(given.SYMMETRIC if n % 5 == 0 else names, 2)
        values = [sympy.simplify(given.FACTS[f].subs({A: a, B: b})) for f in (first, second)]
        facts = [f"{f}={given.typed(v)}" for f, v in zip((first, second), values)]
        done = subprocess.run([tool, "--given", *facts, "--steps"], capture_output=True, text=True,
                              env={"LC_ALL": "C.UTF-8"}, timeout=60)
        if done.returncode != 0:
            if n < len(ways):  # every short way is on a triangle that exists
                failures.append(f"{facts}: exit {done.returncode}: {done.stderr.strip()}")
            continue
        chunks = done.stdout.strip().split("\n\n")
        if len(chunks) % 2 or not all(steps.startswith("Решение\n") for steps in chunks[1::2]):
            failures.append(f"{facts}: a triangle without its worked solution")
            continue
        for block, steps in zip(chunks[0::2], chunks[1::2]):
            rows = [line.split("\t") for line in block.splitlines()]
            x, y = Rational(rows[0][2]), Rational(rows[1][2])
            # The triangle the block stands for: the drawn one, its mirror,
            # or (for two triangles) the other root, to 40 digits.
            legs = min([(a, b), (b, a)], key=lambda t: abs(sympy.N(t[0] - x)) + abs(sympy.N(t[1] - y)))
            if abs(sympy.N(legs[0] - x)) + abs(sympy.N(legs[1] - y)) > 1e-6:
                continue  # another triangle that fits: check_given_facts.py checks it
            truth = {name: sympy.simplify(v.subs({A: legs[0], B: legs[1]})) for name, v in TRUTH.items()}
            known = {}
            for f, v in zip((first, second), values):
                name = GIVEN_AS.get(f, f)
                if name in truth:
                    known[name] = truth[name]
            # The ratios, sums and differences given, as the solution names them.
            named = {re.sub(r"([+:-])", lambda m: {"+": " + ", ":": " : ", "-": " − "}[m.group(1)],
                            f.replace("1", "₁")): v for f, v in zip((first, second), values)}
            problems = check_lines(steps.splitlines(), truth, known, named)
            checked += 1
            if problems:
                failures.append(f"{facts}: {problems[:3]}")
    print(f"{checked} solutions read, line by line")
    for failure in failures[:30]:
        print(failure)
    if failures:
        print(f"{len(failures)} solutions with a false or unfounded line")
        sys.exit(1)


if __name__ == "__main__":
    main()
