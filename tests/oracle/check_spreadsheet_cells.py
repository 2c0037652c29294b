#!/usr/bin/env python3
"""Reads back what `right-triangle-solve --results` writes for a teacher's
spreadsheet, the tab-separated table and the CSV, with Python's csv module:
a student's name that a spreadsheet would take for a formula (starting with
=, +, - or @) must come back as that name behind one apostrophe, which a
spreadsheet shows as text; every other name and cell must come back as
typed.

Usage: check_spreadsheet_cells.py PATH/TO/right-triangle-solve
"""
import csv
import io
import subprocess
import sys

SET = "9SVZUC2P"
NAMES = [
    "=HYPERLINK(\"http://example.com\",\"Кликни\")",
    "+1+2",
    "-3+4",
    "@SUM(A1:A2)",
    "=1+1",
    "Иван Петров",
    "Мария-Елена",
    "О'Нийл",
    "Ива \"Ивчо\", 7а",
    "5а клас",
]
FORMULA_START = "=+-@"


def run(*args, stdin=""):
    done = subprocess.run([sys.argv[1], *args], input=stdin.encode(), capture_output=True,
                          env={"LC_ALL": "C.UTF-8"}, check=False)
    if done.returncode != 0:
        sys.exit(f"{args}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode("utf-8")


def expected(name):
    return "'" + name if name[0] in FORMULA_START else name


def main():
    code = run("--result-code", SET, "alone,hints,none:no-root").strip()
    lines = "".join(f"{name} {code}\n" for name in NAMES)
    failures = []

    table = list(csv.reader(io.StringIO(run("--results", SET, stdin=lines)), delimiter="\t",
                            quoting=csv.QUOTE_NONE))
    if table[0] != ["име", "1", "2", "3"]:
        failures.append(f"table heading {table[0]}")
    for name, row in zip(NAMES, table[1:]):
        # The tab-separated table is not quoted: quotes stay as typed.
        if row != [expected(name), "alone", "hints", "none:no-root"]:
            failures.append(f"table row of {name!r}: {row}")
    if len(table) != len(NAMES) + 1:
        failures.append(f"table has {len(table)} rows")

    text = run("--results", SET, "--csv", stdin=lines)
    if not text.startswith("\ufeff"):
        failures.append("the CSV has no byte-order mark")
    rows = list(csv.reader(io.StringIO(text.lstrip("\ufeff"), newline="")))
    if rows[0] != ["Име", "Задача 1", "Задача 2", "Задача 3"]:
        failures.append(f"CSV heading {rows[0]}")
    for name, row in zip(NAMES, rows[1:]):
        if row[0] != expected(name) or row[1:] != ["без помощ", "с подсказка", "нерешена"]:
            failures.append(f"CSV row of {name!r}: {row}")
    if rows[-1][0] != "Решили без помощ" or len(rows) != len(NAMES) + 2:
        failures.append(f"CSV last row {rows[-1]}, {len(rows)} rows")
    for row in rows:
        for cell in row:
            if cell and cell[0] in FORMULA_START + "\t\r":
                failures.append(f"CSV cell {cell!r} would start a formula")

    for failure in failures:
        print(failure)
    print(f"{len(NAMES)} names read back from the table and the CSV; {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
