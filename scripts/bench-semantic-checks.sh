#!/usr/bin/env bash
# Linearity of analysis with the semantic checks: hdlx2 on each bench design and on the
# same design replicated ten times (every unit renamed per copy, all copies in one file).
# Not a test: it prints its figures and whether the target is met.
# Target: ten times the design in at most 11 times the time.
#
#   bash scripts/bench-semantic-checks.sh [FILE...]
#
# Without arguments the bench designs are the hand-written RTL of tests/tools/data/realcode
# and the clean class-based fixtures of tests/tools/data/golden. The designs are small, so the
# "1x" run holds BENCH_COPIES (default 20) renamed copies of a design and the "10x" run ten
# times as many. Each figure is the best of 5
# runs (BENCH_RUNS overrides the count) by processor time (user and system), less the time of
# a run over an empty module, so that process start-up does not hide the growth. The binary
# is a Release build in build-release/ unless BENCH_HDLX2 names another; BENCH_OPTIONS adds
# options to every run (such as --var-usage).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${BENCH_RUNS:-5}
copies=${BENCH_COPIES:-20}
read -r -a options <<< "${BENCH_OPTIONS:-}"
command -v /usr/bin/time > /dev/null || { echo "bench-semantic-checks: /usr/bin/time is missing" >&2; exit 2; }
if [ -n "${BENCH_HDLX2:-}" ]; then
  hdlx2=$BENCH_HDLX2
else
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHDLX2_BUILD_TESTS=OFF > /dev/null
  cmake --build build-release --target hdlx2 > /dev/null
  hdlx2="$root/build-release/tools/hdlx2"
fi

if [ $# -gt 0 ]; then
  designs=("$@")
else
  designs=(tests/tools/data/realcode/*.sv tests/tools/data/realcode/*.v
           tests/tools/data/golden/cc_clean_*.sv tests/tools/data/golden/sd_clean.sv
           tests/tools/data/golden/ss_clean.sv)
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_semantic.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Best processor time in seconds of hdlx2 over the files.
best_time() {
  local best=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%U %S" -o "$work/time" "$hdlx2" -m sv2017 -I tests/tools/data/realcode/include ${options[@]+"${options[@]}"} "$@" \
      > /dev/null 2>&1 || true
    local t
    t=$(tail -n 1 "$work/time" | awk '{ printf "%.4f", $1 + $2 }')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best"
}

# A copy of the design whose units carry the suffix: every name declared as a module,
# interface, program, package or checker is renamed wherever it is written.
replicate() {
  local source=$1 suffix=$2 target=$3
  local names name
  names=$(grep -oE '^[[:space:]]*(module|macromodule|interface|program|package|checker|primitive)[[:space:]]+[A-Za-z_][A-Za-z0-9_$]*' "$source" |
          awk '{ print $2 }' | sort -u)
  local script=""
  for name in $names; do script="${script}s/\\b${name}\\b/${name}${suffix}/g;"; done
  sed -E "$script" "$source" > "$target"
}

echo "module bench_empty; endmodule" > "$work/empty.sv"
base=$(best_time "$work/empty.sv")
printf "start-up: %.4f s\n" "$base"
printf "%-28s %10s %10s %8s\n" design "1x (s)" "10x (s)" ratio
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
  one=$(best_time "$work/one.$ext")
  ten=$(best_time "$work/ten.$ext")
  ratio=$(awk -v o="$one" -v t="$ten" -v b="$base" 'BEGIN { n = o - b; if (n < 0.0005) n = 0.0005; printf "%.2f", (t - b) / n }')
  printf "%-28s %10.4f %10.4f %8s\n" "$name" "$one" "$ten" "$ratio"
  worst=$(awk -v r="$ratio" -v w="$worst" 'BEGIN { print (r > w) ? r : w }')
done
if awk -v w="$worst" 'BEGIN { exit !(w <= 11) }'; then
  echo "target met: the largest ratio is $worst (at most 11)"
else
  echo "target missed: the largest ratio is $worst (at most 11)"
fi
