#!/usr/bin/env python3
"""Mutants made from the change, not from a list: every line of the product
(C++ and the page's scripts) added or changed since a base commit gets the
usual faults, one at a time -- a comparison or arithmetic operator replaced,
&& and || swapped, a condition negated, an integer constant moved by one, a
statement removed, a return value replaced. A sample of them, drawn with a
seed taken from the commit (a rerun of the same commit draws the same), is
run in a copy of the tree against the whole CTest suite (C++) or against the
node tests and the page tests of the touched script (JavaScript). A mutant
that does not build is no mutant: it is left out of the count.

The run fails when fewer than 90 % of the sample are caught. A mutant that
no test can tell from the program is listed once in
tools/mutation-equivalents.txt, with the reason, and never drawn again.

Run: python3 tools/mutation-test.py [--base COMMIT] [--sample N] [--seed S]
                                     [--list] [--only FILE]
The base is the commit in tools/mutation-base (the landing that the current
work starts from) unless given. Needs tools/test.sh's build tools.
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
EQUIVALENTS = SOURCE / "tools" / "mutation-equivalents.txt"
BASE_FILE = SOURCE / "tools" / "mutation-base"
KILL_GOAL = 0.90

CPP_DIRS = ("runtime", "model", "messages", "numbers", "solution", "practice", "batch", "form", "platform", "ui", "tools",
            "web")
SCRIPT_DIR = "web/site"
# The node tests and page tests that load each script.
PAGE_TESTS = {
    "page.js": ["early_window.test.js", "page.test.js", "reading_notice.test.js", "classroom.test.js",
                "fact_task.test.js"],
    "waiting_events.js": ["unit/", "early_window.test.js"],
    "regional_settings.js": ["regional_settings.test.js", "page.test.js"],
    "solution_view.js": ["page.test.js", "practice.test.js", "fact_task.test.js"],
    "practice_rules.js": ["unit/", "practice.test.js"],
    "practice.js": ["practice.test.js", "classroom.test.js"],
    "worksheet.js": ["classroom.test.js"],
    "hint_ladder.js": ["unit/", "practice.test.js"],
    "classroom_rules.js": ["unit/", "classroom.test.js"],
    "classroom.js": ["classroom.test.js"],
    "qr_picture.js": ["classroom.test.js"],
    "fact_task.js": ["unit/", "fact_task.test.js"],
}


@dataclass(frozen=True)
class Mutant:
    path: str
    line: int  # 1-based, in the tree at HEAD
    before: str
    after: str
    operator: str

    def key(self):
        return (self.path, self.before.strip(), self.after.strip())


def git(*args):
    return subprocess.run(["git", *args], cwd=SOURCE, check=True, stdout=subprocess.PIPE, text=True).stdout


def changed_lines(base):
    """The lines of product files added or changed since `base`: path -> line
    numbers at HEAD. A line moved as it was (to another place or file, its
    indentation aside) is no change: its mutants were drawn where it stood."""
    diff = git("diff", "-U0", "--no-color", base, "HEAD", "--", *[d + "/" for d in CPP_DIRS]).splitlines()
    removed = {text[1:].strip() for text in diff if text.startswith("-") and not text.startswith("---")}
    lines = {}
    path = None
    number = 0
    for text in diff:
        if text.startswith("+++ "):
            path = text[6:] if text.startswith("+++ b/") and mutable_file(text[6:]) else None
        elif text.startswith("@@"):
            number = int(re.match(r"@@ -\S+ \+(\d+)", text).group(1))
        elif text.startswith("+") and path:
            if text[1:].strip() not in removed:
                lines.setdefault(path, set()).add(number)
            number += 1
    return lines


def mutable_file(path):
    if path.endswith(".js"):
        return path.startswith(SCRIPT_DIR + "/") and Path(path).name in PAGE_TESTS
    if path.startswith("web/"):
        return Path(path).stem == "window_markup"  # the rest of web/ is built for the browser only
    return path.endswith((".cpp", ".h")) and path.split("/")[0] in CPP_DIRS


def masked(line):
    """The line with string and character literals and a trailing comment
    blanked out, so that operators are found in code only."""
    out = []
    i = 0
    quote = None
    while i < len(line):
        c = line[i]
        if quote:
            out.append(" ")
            if c == "\\":
                out.append(" ")
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'`":
            quote = c
            out.append(" ")
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)[: len(line)]


BINARY = [
    (" == ", " != ", "comparison"), (" != ", " == ", "comparison"),
    (" === ", " !== ", "comparison"), (" !== ", " === ", "comparison"),
    (" < ", " <= ", "comparison"), (" <= ", " < ", "comparison"),
    (" > ", " >= ", "comparison"), (" >= ", " > ", "comparison"),
    (" + ", " - ", "arithmetic"), (" - ", " + ", "arithmetic"),
    (" * ", " / ", "arithmetic"), (" / ", " * ", "arithmetic"),
    (" && ", " || ", "logic"), (" || ", " && ", "logic"),
]
SKIPPED = re.compile(r"^\s*(#|//|/\*|\*|static_assert|using |namespace |case |default:|'use strict')")
STATEMENT = re.compile(r"^\s*(?!return\b|break\b|continue\b|const\b|let\b|var\b|auto\b|throw\b)"
                       r"[\w.\[\]>()*:-]+(\(.*\)|\s*[-+*/|&]?=\s*.+|\+\+|--);\s*$")
RETURN = re.compile(r"^(\s*return )(.+);\s*$")


def closing(text, start):
    """The index of the bracket that closes the one at `start`, on this line."""
    depth = 0
    for i in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[i], 0)
        if depth == 0:
            return i
    return -1


def mutants_of(path, number, line):
    if not line.strip() or SKIPPED.match(line):
        return []
    code = masked(line)
    script = path.endswith(".js")
    found = []

    def add(start, end, replacement, operator):
        found.append(Mutant(path, number, line, line[:start] + replacement + line[end:], operator))

    for before, after, operator in BINARY:
        if before.strip() in (("==", "!=") if script else ("===", "!==")):
            continue  # a script compares with === and !==; C++ has no ===
        for m in re.finditer(re.escape(before), code):
            if operator == "arithmetic" and (line[m.start() - 1] in "\"'`" or line[m.end()] in "\"'`"):
                continue  # text joined to text: no arithmetic
            add(m.start(), m.end(), after, operator)
    for m in re.finditer(r"\b(if|while) \(", code):
        end = closing(code, m.end() - 1)
        if end > 0:
            add(m.end(), end, "!(" + line[m.end():end] + ")", "negated condition")
    for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.'])", code):
        value = int(m.group(1))
        add(m.start(), m.end(), str(value + 1), "constant")
        if value > 0:
            add(m.start(), m.end(), str(value - 1), "constant")
    if STATEMENT.match(code) and code.count("(") == code.count(")"):
        found.append(Mutant(path, number, line, "", "statement removed"))
    returned = RETURN.match(code)
    if returned and code.count("(") == code.count(")"):
        value = returned.group(2).strip()
        replacement = {"true": "false", "false": "true"}.get(value, "null" if script else "{}")
        if value not in ("{}", "null", "''", "std::nullopt", "nullptr"):  # already what {} makes
            found.append(Mutant(path, number, line, returned.group(1) + replacement + ";", "return value"))
    return found


def load_equivalents():
    """(path, line, mutated line) -> the reason no test can tell them apart."""
    known = {}
    if EQUIVALENTS.exists():
        for text in EQUIVALENTS.read_text().splitlines():
            if text.strip() and not text.startswith("#"):
                path, before, after, reason = text.split("\t")
                known[(path, before, after)] = reason
    return known


def run(cmd, cwd, env=None):
    # Only the exit code counts; a mutant's output may be any bytes at all
    # (half a Cyrillic letter cut off), so it is not decoded.
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          env=env, shell=isinstance(cmd, str)).returncode


class Tree:
    """A copy of the tree with its own builds, made as they are needed."""

    def __init__(self):
        self.work = Path(tempfile.mkdtemp(prefix="rt-mutants-"))
        self.root = self.work / "tree"
        shutil.copytree(SOURCE, self.root, symlinks=True,
                        ignore=shutil.ignore_patterns("build", ".git", "node_modules", ".cache"))
        modules = SOURCE / "tests" / "web" / "node_modules"
        if modules.exists():
            (self.root / "tests" / "web" / "node_modules").symlink_to(modules)
        self.env = dict(os.environ, NODE_PATH="/usr/share/nodejs:" + os.environ.get("NODE_PATH", ""),
                        QT_QPA_PLATFORM="offscreen")

    def prepare(self, preset):
        """Configures and builds the unmutated tree."""
        if run(["cmake", "--preset", preset], self.root, self.env) or not self.build(preset):
            sys.exit("the unmutated tree does not build (preset %s)" % preset)

    def build(self, preset):
        # For the page's scripts, the site alone: the page tests load nothing else.
        target = ["--target", "site"] if preset == "web" else []
        return run(["cmake", "--build", "--preset", preset, *target], self.root, self.env) == 0

    def caught_cpp(self):
        return run(["ctest", "--preset", "dev", "-j2", "--stop-on-failure", "--timeout", "300"],
                   self.root, self.env) != 0

    def caught_script(self, name):
        tests = PAGE_TESTS[name]
        return run(["node", "--test", *tests], self.root / "tests" / "web", self.env) != 0

    def check_unmutated(self, presets, scripts):
        self.prepare("dev")  # the page tests compare with the desktop's tool
        if "web" in presets:
            self.prepare("web")
        if "dev" in presets and self.caught_cpp():
            sys.exit("the unmutated tree fails its tests")
        # Each test file once, however many of the scripts it loads.
        tests = sorted({test for name in scripts for test in PAGE_TESTS[name]})
        if tests and run(["node", "--test", *tests], self.root / "tests" / "web", self.env) != 0:
            sys.exit("the unmutated tree fails the tests of %s" % ", ".join(scripts))

    def remove(self):
        shutil.rmtree(self.work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--base", help="the commit to compare with (default: tools/mutation-base)")
    parser.add_argument("--sample", type=int, default=int(os.environ.get("RT_MUTANTS", "20")))
    parser.add_argument("--seed", help="default: taken from HEAD's hash")
    parser.add_argument("--list", action="store_true", help="print every mutant and run none")
    parser.add_argument("--only", help="only mutants of this file")
    args = parser.parse_args()
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # --list into head

    base = args.base or BASE_FILE.read_text().strip()
    if run(["git", "cat-file", "-e", base + "^{commit}"], SOURCE):
        # A shallow clone: as far back as it reaches, at most twenty commits.
        base = git("rev-list", "--max-count=21", "HEAD").split()[-1]
        print("the base commit is not in this history; comparing with %s" % base[:12])
    equivalents = load_equivalents()
    mutants = []
    for path, numbers in sorted(changed_lines(base).items()):
        if args.only and path != args.only:
            continue
        lines = (SOURCE / path).read_text().split("\n")
        for number in sorted(numbers):
            for mutant in mutants_of(path, number, lines[number - 1]):
                if mutant.key() not in equivalents:
                    mutants.append(mutant)
    print("%d mutants on the lines changed since %s (past %d listed as equivalent)" %
          (len(mutants), git("rev-parse", "--short", base).strip(), len(equivalents)))
    if args.list:
        for m in mutants:
            print("%s:%d %s\n  - %s\n  + %s" % (m.path, m.line, m.operator, m.before.strip(), m.after.strip()))
        return
    seed = args.seed or git("rev-parse", "HEAD").strip()[:12]
    chosen = random.Random(int(seed, 16) if re.fullmatch(r"[0-9a-f]+", seed) else seed).sample(
        mutants, min(args.sample, len(mutants)))
    if not chosen:
        print("no mutants to run")
        return
    print("a sample of %d, drawn with seed %s" % (len(chosen), seed), flush=True)

    tree = Tree()
    try:
        scripts = sorted({Path(m.path).name for m in chosen if m.path.endswith(".js")})
        presets = {"web" if m.path.endswith(".js") else "dev" for m in chosen}
        tree.check_unmutated(presets, scripts)
        caught = viable = 0
        survivors = []
        for m in chosen:
            path = tree.root / m.path
            original = path.read_text()
            lines = original.split("\n")
            lines[m.line - 1] = m.after
            path.write_text("\n".join(lines))
            try:
                script = m.path.endswith(".js")
                if not tree.build("web" if script else "dev"):
                    verdict = "does not build"
                else:
                    viable += 1
                    killed = tree.caught_script(Path(m.path).name) if script else tree.caught_cpp()
                    caught += killed
                    verdict = "caught" if killed else "SURVIVED"
                    if not killed:
                        survivors.append(m)
            finally:
                path.write_text(original)
            print("%-14s %s:%d %s: %s" % (verdict, m.path, m.line, m.operator, m.after.strip() or "(removed)"),
                  flush=True)
    finally:
        tree.remove()
    rate = caught / viable if viable else 1.0
    print("%d of %d mutants caught (%.0f %%); %d did not build" % (caught, viable, 100 * rate, len(chosen) - viable))
    for m in survivors:
        print("survived: %s\t%s\t%s" % (m.path, m.before.strip(), m.after.strip()))
    sys.exit(0 if rate >= KILL_GOAL else 1)


if __name__ == "__main__":
    main()
