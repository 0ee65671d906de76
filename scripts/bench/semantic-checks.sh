#!/usr/bin/env bash
# Usage: bash scripts/bench/semantic-checks.sh [FILE...]
#
# Linearity of analysis with the semantic checks: hdlx2 on each bench design and on the
# same design replicated ten times (every unit renamed per copy, all copies in one file).
# Not a test: it prints its figures and whether the target is met.
# Target: ten times the design in at most 11 times the cost.
#
# Without arguments the bench designs are the hand-written RTL of tests/tools/data/realcode
# and the clean class-based fixtures of tests/tools/data/golden. The designs are small, so the
# "1x" run holds BENCH_COPIES (default 20) renamed copies of a design and the "10x" run ten
# times as many. The cost is the count of instructions executed (valgrind's cachegrind
# without cache simulation), less the count of a run over an empty module, so that start-up
# does not hide the growth: a count does not depend on the load of the machine or on the
# resolution of a clock, and one run of each input suffices. The binary is the user's build
# (build/tools/hdlx2) unless BENCH_HDLX2 names another; BENCH_OPTIONS adds options to every
# run (such as --var-usage).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_hdlx2 semantic-checks
copies=${BENCH_COPIES:-20}
read -r -a options <<< "${BENCH_OPTIONS:-}"
command -v valgrind > /dev/null || { echo "bench/semantic-checks.sh: valgrind is missing" >&2; exit 2; }
bench_designs "$@"

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_semantic.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Instructions hdlx2 executes over the files.
instructions() {
  valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
    "$hdlx2" -m sv2017 -I tests/tools/data/realcode/include ${options[@]+"${options[@]}"} "$@" \
    > /dev/null 2> "$work/valgrind" || true
  local count
  count=$(grep -E 'I[[:space:]]+refs:' "$work/valgrind" | tail -n 1 | awk '{ gsub(",", "", $NF); print $NF }')
  [ -n "$count" ] || { echo "bench/semantic-checks.sh: no instruction count from valgrind" >&2; exit 2; }
  echo "$count"
}

# A copy of the design whose units carry the suffix: every name declared as a module,
# interface, program, package or checker is renamed wherever it is written ('interface class'
# declares a class, which lives in the renamed package, not a unit).
replicate() {
  local source=$1 suffix=$2 target=$3
  local names name
  names=$(grep -oE '^[[:space:]]*(module|macromodule|interface|program|package|checker|primitive)[[:space:]]+[A-Za-z_][A-Za-z0-9_$]*' "$source" |
          awk '$2 != "class" { print $2 }' | sort -u)
  local script=""
  for name in $names; do script="${script}s/\\b${name}\\b/${name}${suffix}/g;"; done
  sed -E "$script" "$source" > "$target"
}

echo "module bench_empty; endmodule" > "$work/empty.sv"
base=$(instructions "$work/empty.sv")
printf "start-up: %d instructions\n" "$base"
printf "%-28s %16s %16s %8s\n" design "1x (instr)" "10x (instr)" ratio
worst=0
for design in "${designs[@]}"; do
  [ -f "$design" ] || continue
  name=$(basename "$design")
  ext="${name##*.}"
  : > "$work/one.$ext"
  : > "$work/ten.$ext"
  for i in $(seq 1 $((copies * 10))); do
    replicate "$design" "_r$i" "$work/copy.$ext"
    [ "$i" -le "$copies" ] && cat "$work/copy.$ext" >> "$work/one.$ext"
    cat "$work/copy.$ext" >> "$work/ten.$ext"
  done
  one=$(instructions "$work/one.$ext")
  ten=$(instructions "$work/ten.$ext")
  ratio=$(awk -v o="$one" -v t="$ten" -v b="$base" 'BEGIN { n = o - b; if (n < 1) n = 1; printf "%.2f", (t - b) / n }')
  printf "%-28s %16d %16d %8s\n" "$name" "$((one - base))" "$((ten - base))" "$ratio"
  worst=$(awk -v r="$ratio" -v w="$worst" 'BEGIN { print (r > w) ? r : w }')
done
if awk -v w="$worst" 'BEGIN { exit !(w <= 11) }'; then
  echo "target met: the largest ratio is $worst (at most 11)"
else
  echo "target missed: the largest ratio is $worst (at most 11)"
fi
