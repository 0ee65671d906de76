#!/usr/bin/env bash
# Usage: bash scripts/bench/tree-copies.sh [N...]   (default 500 2000)
#
# RTL elaboration through the hierarchy tree by copies: `hdlx2 --elaborate --set
# hierarchy_tree_based_elaboration=1 --top top -o F` of a top holding N instances of a unit
# of 50 assignments, each with its own parameter value (N copies, each compiled once), against
# the unit-by-unit road of the same program; then 10 and 1,000 instances of one signature
# (one copy). Prints processor seconds of the user's build (build/tools/hdlx2, or BENCH_HDLX2;
# a Release build gives the figures that count), the ratio against the first N (linear growth
# keeps 4N within 4.4x of N), the unit road's seconds, the compilations reported and the
# errors; for the identical instances the ratio of 1,000 to 10 (one compilation: under 3x).
# Not a test. BENCH_RUNS (default 3) sets the number of runs; the best is kept.
# BENCH_COUNT=instructions counts instructions with callgrind instead (figures that do not
# depend on the load of a shared machine; the distinct designs then take minutes).
# BENCH_IDENTICAL_ONLY=1 measures the identical instances alone.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 tree-copies
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(500 2000)
[ "${BENCH_IDENTICAL_ONLY:-0}" != 1 ] || counts=()

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_tree_copies.XXXXXX")
trap 'rm -rf "$work"' EXIT

# n instances of the unit; distinct 1: each its own parameter value, else all one value.
design() {
  awk -v n="$1" -v distinct="$2" 'BEGIN {
    print "module leaf #(parameter K = 1) (input [15:0] a, input [15:0] b, output [15:0] y);"
    for (i = 0; i < 50; i++) printf "  wire [15:0] t%d = %s;\n", i, (i ? sprintf("(t%d + K) ^ (b >> %d)", i - 1, i % 16) : "a + K")
    print "  assign y = t49;"
    print "endmodule"
    print "module top(input [15:0] a, input [15:0] b, output [15:0] y);"
    print "  wire [15:0] v0 = a;"
    for (j = 0; j < n; j++)
      printf "  wire [15:0] v%d;\n  leaf #(.K(%d)) u%d(.a(v%d), .b(b), .y(v%d));\n", j + 1, distinct ? j + 2 : 7, j, j, j + 1
    printf "  assign y = v%d;\nendmodule\n", n
  }' > "$3"
}

figures=$(measure_unit)
printf "%-14s %8s %7s %8s %9s %s\n" design "tree" ratio "unit" compiled errors
echo "(figures in $figures)"
base=""
for n in ${counts[@]+"${counts[@]}"}; do
  file="$work/distinct$n.v"
  design "$n" 1 "$file"
  best=$(measure "$work" "$tool" --elaborate --top top --set hierarchy_tree_based_elaboration=1 -o "$work/net.v" "$file")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  compiled=$(grep -c "compiling module 'leaf'" "$work/out" || true)
  unit=$(measure "$work" "$tool" --elaborate --top top --set hierarchy_tree_based_elaboration=0 -o "$work/net_unit.v" "$file")
  [ -n "$base" ] && [ "$base" != 0.00 ] || base=$best
  awk -v d="distinct $n" -v s="$best" -v b="$base" -v u="$unit" -v c="$compiled" -v e="$errors" \
    'BEGIN {printf "%-14s %8.3f %7.2f %8s %9d %d\n", d, s, (b > 0 ? s / b : 0), u, c, e}'
done
base=""
for n in 10 1000; do
  file="$work/same$n.v"
  design "$n" 0 "$file"
  best=$(measure "$work" "$tool" --elaborate --top top --set hierarchy_tree_based_elaboration=1 -o "$work/net.v" "$file")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  compiled=$(grep -c "compiling module 'leaf'" "$work/out" || true)
  unit=$(measure "$work" "$tool" --elaborate --top top --set hierarchy_tree_based_elaboration=0 -o "$work/net_unit.v" "$file")
  [ -n "$base" ] && [ "$base" != 0.00 ] || base=$best
  awk -v d="identical $n" -v s="$best" -v b="$base" -v u="$unit" -v c="$compiled" -v e="$errors" \
    'BEGIN {printf "%-14s %8.3f %7.2f %8s %9d %d\n", d, s, (b > 0 ? s / b : 0), u, c, e}'
done
