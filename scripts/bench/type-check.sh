#!/usr/bin/env bash
# Usage: bash scripts/bench/type-check.sh BEFORE AFTER [FILE|DIR...]
#
# What the expression type checks cost: two hdlx2 binaries, one built without them (BEFORE)
# and one with them (AFTER), analyse the same corpus; prints the best-of-N processor seconds
# of each, the rate in MB/s and the added share. Not a test. Both binaries should be built as
# the user's build is (scripts/build.sh; for BEFORE, e.g. `git archive <rev> | tar -x` into a
# scratch directory and build there).
#
# Without files the corpus is the first set of the generated RTL of scripts/bench/corpus.sh,
# the realcode fixtures of tests/tools/data/realcode and the yosys simulation models.
# BENCH_RUNS (default 5) sets the number of runs; the target is at most 30% added time.
# BENCH_COUNT=instructions counts instructions with callgrind instead of timing (for a
# loaded machine).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
[ $# -ge 2 ] || { echo "usage: bash scripts/bench/type-check.sh BEFORE AFTER [FILE|DIR...]" >&2; exit 2; }
before=$1 after=$2
shift 2
for tool in "$before" "$after"; do
  [ -x "$tool" ] || { echo "bench/type-check.sh: no host program at $tool" >&2; exit 2; }
done
export BENCH_RUNS=${BENCH_RUNS:-5}
source scripts/bench/measure.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_type_check.XXXXXX")
trap 'rm -rf "$work"' EXIT
: > "$work/list"
add() { # a file, or the .v and .sv files of a directory
  if [ -d "$1" ]; then
    find "$(cd "$1" && pwd)" -maxdepth 1 -type f \( -name '*.v' -o -name '*.sv' \) | sort >> "$work/list"
  elif [ -f "$1" ]; then
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")" >> "$work/list"
  else
    echo "bench/type-check.sh: no file or directory '$1'" >&2
    exit 2
  fi
}
if [ $# -gt 0 ]; then
  for arg in "$@"; do add "$arg"; done
else
  cache=$(bash scripts/bench/corpus.sh)
  cat "$cache/set0.f" >> "$work/list"
  add "$root/tests/tools/data/realcode"
  for m in simlib.v simcells.v; do
    [ -f "/usr/share/yosys/$m" ] && add "/usr/share/yosys/$m"
  done
fi
bytes=$(xargs -d '\n' cat < "$work/list" | wc -c)

# One binary over the list.
best() {
  measure "$work" "$1" -m sv2017 -I "$root/tests/tools/data/realcode/include" -f "$work/list"
}

s_before=$(best "$before")
errors_before=$(grep -c ': ERROR: ' "$work/out" || true)
s_after=$(best "$after")
errors_after=$(grep -c ': ERROR: ' "$work/out" || true)
awk -v b="$bytes" -v s0="$s_before" -v s1="$s_after" -v e0="$errors_before" -v e1="$errors_after" \
  -v unit="$(measure_unit)" -v runs="$BENCH_RUNS" 'BEGIN {
  timed = unit != "Minstr"
  if (timed) printf "corpus: %.1f MB in %d runs each\n", b / 1e6, runs
  else printf "corpus: %.1f MB, instructions counted\n", b / 1e6
  printf "%-8s %8s %8s %8s\n", "run", unit, timed ? "MB/s" : "instr/B", "errors"
  printf "%-8s %8.2f %8.2f %8d\n", "before", s0, timed ? b / 1e6 / s0 : s0 * 1e6 / b, e0
  printf "%-8s %8.2f %8.2f %8d\n", "after", s1, timed ? b / 1e6 / s1 : s1 * 1e6 / b, e1
  added = (s1 / s0 - 1) * 100
  printf "added: %.1f%% (%s: at most 30%%)\n", added, added <= 30 ? "met" : "missed"
}'
