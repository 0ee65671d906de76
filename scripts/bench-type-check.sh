#!/usr/bin/env bash
# What the expression type checks cost: two hdlx2 binaries, one built without them (BEFORE)
# and one with them (AFTER), analyse the same corpus; prints the best-of-N processor seconds
# of each, the rate in MB/s and the added share. Not a test. Both binaries should be Release
# builds (for BEFORE, e.g. `git archive <rev> | tar -x` into a scratch directory and build
# there).
#
#   bash scripts/bench-type-check.sh BEFORE AFTER [FILE|DIR...]
#
# Without files the corpus is the first set of the generated RTL of scripts/bench-corpus.sh,
# the realcode fixtures of tests/tools/data/realcode and the yosys simulation models.
# BENCH_RUNS (default 5) sets the number of runs; the target is at most 30% added time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
[ $# -ge 2 ] || { echo "usage: bench-type-check.sh BEFORE AFTER [FILE|DIR...]" >&2; exit 2; }
before=$1 after=$2
shift 2
runs=${BENCH_RUNS:-5}
command -v /usr/bin/time > /dev/null || { echo "bench-type-check: /usr/bin/time is missing" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_type_check.XXXXXX")
trap 'rm -rf "$work"' EXIT
: > "$work/list"
add() { # a file, or the .v and .sv files of a directory
  if [ -d "$1" ]; then
    find "$(cd "$1" && pwd)" -maxdepth 1 -type f \( -name '*.v' -o -name '*.sv' \) | sort >> "$work/list"
  elif [ -f "$1" ]; then
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")" >> "$work/list"
  else
    echo "bench-type-check: no file or directory '$1'" >&2
    exit 2
  fi
}
if [ $# -gt 0 ]; then
  for arg in "$@"; do add "$arg"; done
else
  cache=$(bash scripts/bench-corpus.sh)
  cat "$cache/set0.f" >> "$work/list"
  add "$root/tests/tools/data/realcode"
  for m in simlib.v simcells.v; do
    [ -f "/usr/share/yosys/$m" ] && add "/usr/share/yosys/$m"
  done
fi
bytes=$(xargs -d '\n' cat < "$work/list" | wc -c)

# Best processor time (user and system) of $runs runs of one binary over the list.
best() {
  local best_s="" cpu
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f '%U %S' -o "$work/time" "$1" -m sv2017 -I "$root/tests/tools/data/realcode/include" \
      -f "$work/list" > "$work/out" 2>&1 || true
    cpu=$(awk '{print $1 + $2}' "$work/time")
    if [ -z "$best_s" ] || awk -v a="$cpu" -v b="$best_s" 'BEGIN {exit !(a < b)}'; then best_s=$cpu; fi
  done
  echo "$best_s"
}

s_before=$(best "$before")
errors_before=$(grep -c ': ERROR: ' "$work/out" || true)
s_after=$(best "$after")
errors_after=$(grep -c ': ERROR: ' "$work/out" || true)
awk -v b="$bytes" -v s0="$s_before" -v s1="$s_after" -v e0="$errors_before" -v e1="$errors_after" 'BEGIN {
  printf "corpus: %.1f MB in %d runs each\n", b / 1e6, '"$runs"'
  printf "%-8s %8s %8s %8s\n", "run", "cpu s", "MB/s", "errors"
  printf "%-8s %8.2f %8.2f %8d\n", "before", s0, b / 1e6 / s0, e0
  printf "%-8s %8.2f %8.2f %8d\n", "after", s1, b / 1e6 / s1, e1
  added = (s1 / s0 - 1) * 100
  printf "added: %.1f%% (%s: at most 30%%)\n", added, added <= 30 ? "met" : "missed"
}'
