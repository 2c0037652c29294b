#!/usr/bin/env bash
# The checks that prove what the tests cannot show alone, as CI runs them:
#   1. the whole test suite, window tests included, under AddressSanitizer
#      and UndefinedBehaviorSanitizer;
#   2. each fuzz target for FUZZ_SECONDS (default 30) from its seed corpus;
#   3. the monkey test with a seed of this commit's own;
#   4. clang-tidy with zero findings (on the sources a change reaches) and
#      clang-format with no change;
#   5. mutants of the C++ and the page's scripts generated on the lines that
#      changed since the last landing, a sample of them, at least 90 % caught;
#   6. StrykerJS over the page's pure parts, at least 90 % caught.
# Run tools/test.sh first: the lint step reads its compile database.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh

echo "== Sanitizers: the whole suite under ASan and UBSan"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== Fuzzing: ${FUZZ_SECONDS:-30} s a target"
tools/fuzz.sh

# The ordinary suite runs fixed seeds. Here each commit tries a seed of its
# own, taken from its hash, so that a rerun of the same commit gives the same
# answer; RT_MONKEY_SEED=random takes one from the clock. The seed is printed,
# and RT_MONKEY_SEED=<seed> build/dev/tests/monkey_tests replays a failure.
monkey_seed=${RT_MONKEY_SEED:-$((16#$(git rev-parse --short=12 HEAD)))}
echo "== Monkey: seed ${monkey_seed} against the real window"
RT_MONKEY_SEED=$monkey_seed RT_MONKEY_EVENTS=50000 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  build/dev/tests/monkey_tests

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Every source landed with no findings, so only those that read a file
# changed since the landing (tools/mutation-base) are looked at again: all
# of them where the checks changed or the landing is not in the history.
echo "== clang-tidy: the sources that read a file changed since the landing"
python3 tools/changed-sources.py build/dev "$(cat tools/mutation-base)" >"$work/changed.sources"
{ grep -E "^$(pwd)/(runtime|model|messages|numbers|form|solution|batch|practice|platform|ui|tools|tests|bench|web)/.*\.cpp$" \
    "$work/changed.sources" || true; } | sed 's/[.+]/\\&/g; s/.*/^&$/' >"$work/tidy.sources"
echo "$(wc -l <"$work/tidy.sources") sources"
if [ -s "$work/tidy.sources" ]; then
  xargs -a "$work/tidy.sources" -d '\n' run-clang-tidy-14 -p build/dev -quiet >"$work/tidy.log" 2>&1 ||
    { sed 's/\x1b\[[0-9;]*m//g' "$work/tidy.log" | grep -E -A3 '(error|warning): '; exit 1; }
fi
echo "clang-tidy: no findings"

echo "== Mutants of the change: at least 90 % of a sample caught"
# Mutants of the lines changed since the landing that the work started from
# (tools/mutation-base), a sample drawn with a seed from this commit: about a
# minute a mutant, so 20 keep this step near a quarter of an hour.
# `python3 tools/mutation-test.py --list` shows them all.
python3 tools/mutation-test.py --sample "${RT_MUTANTS:-20}"

echo "== StrykerJS: the page's pure parts"
# StrykerJS from the npm registry, test-only, installed again only when its
# lock file changes; its sandbox holds the pure parts and their node tests.
(
  cd tests/web/mutation
  if ! cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.installed-lock.json
  fi
)
tests/web/mutation/node_modules/.bin/stryker run tests/web/mutation/stryker.config.json --reporters clear-text
