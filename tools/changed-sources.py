#!/usr/bin/env python3
"""The sources of a build whose compilation reads a file changed since a
commit: those that clang-tidy must look at again, since every other one
read the same text when the commit landed with no findings. Prints one
absolute path a line. Every source of the build where the commit is not in
the history, or where the checks themselves changed.

Run after a build (ninja keeps what each object read):
    python3 tools/changed-sources.py BUILD_DIR COMMIT
"""

import json
import subprocess
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
# A change to the checks changes what clang-tidy says of any file. (A new
# compiler flag could too; the flags change rarely, and the next change to
# a file shows it there.)
LINT_CONFIG = {".clang-tidy"}


def run(*args, cwd=SOURCE):
    return subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def main():
    build, base = Path(sys.argv[1]).resolve(), sys.argv[2]
    sources = {entry["file"] for entry in json.loads((build / "compile_commands.json").read_text())}
    changed = run("git", "diff", "--name-only", base, "HEAD")
    names = set(changed.stdout.split())
    if changed.returncode != 0 or names & LINT_CONFIG:
        print("\n".join(sorted(sources)))
        return
    changed_paths = {str(SOURCE / name) for name in names}
    # ninja -t deps: an object's line, then the files it read, indented,
    # relative to the build directory; the source is among them.
    picked = set()
    read = []
    for line in run("ninja", "-C", str(build), "-t", "deps", cwd=build).stdout.splitlines() + [""]:
        if line.startswith("    "):
            read.append(str((build / line.strip()).resolve()))
            continue
        if any(path in changed_paths for path in read):
            picked.update(path for path in read if path in sources)
        read = []
    print("\n".join(sorted(picked)))


if __name__ == "__main__":
    main()
