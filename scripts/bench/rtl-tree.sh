#!/usr/bin/env bash
# Usage: bash scripts/bench/rtl-tree.sh [N...]   (default 10000 40000)
#
# RTL elaboration through the hierarchy tree: `hdlx2 --elaborate --set
# hierarchy_tree_based_elaboration=1 --top top -o F` of a design of N leaf instances under
# N/100 middle units of 100 instances each, the leaves under ten parameter sets (each
# (unit, signature) is compiled once), against the unit-by-unit road of the same program and
# `yosys -p "read_verilog -sv F; hierarchy -top top; proc; flatten"` when yosys is installed.
# Prints processor seconds of the user's build (build/tools/hdlx2, or BENCH_HDLX2; a Release
# build gives the figures that count), the ratio against the smallest N, the peak memory,
# the unit road's seconds, yosys' seconds and peak memory, how many times faster the tree
# road is than yosys, the compilations reported and the errors. Linear growth keeps 4N within
# 4.4x of N. Not a test. BENCH_RUNS (default 3) sets the number of runs; the best is kept.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 rtl-tree
BENCH_COUNT=time
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 40000)
yosys_tool=$(command -v yosys || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_rtl_tree.XXXXXX")
trap 'rm -rf "$work"' EXIT

# n leaf instances: n/100 middle units of 100 leaves each (ten parameter sets), the top
# chaining the middle units.
design() {
  awk -v n="$1" 'BEGIN {
    print "module leaf #(parameter K = 1) (input [7:0] a, input [7:0] b, output [7:0] y);"
    print "  assign y = (a + K) ^ b;"
    print "endmodule"
    m = int(n / 100)
    for (j = 0; j < m; j++) {
      printf "module mid%d(input [7:0] a, input [7:0] b, output [7:0] y);\n  wire [7:0] w0 = a;\n", j
      for (i = 1; i <= 100; i++)
        printf "  wire [7:0] w%d;\n  leaf #(.K(%d)) u%d(.a(w%d), .b(b), .y(w%d));\n", i, i % 10, i, i - 1, i
      print "  assign y = w100;\nendmodule"
    }
    print "module top(input [7:0] a, input [7:0] b, output [7:0] y);"
    print "  wire [7:0] v0 = a;"
    for (j = 0; j < m; j++) printf "  wire [7:0] v%d;\n  mid%d m%d(.a(v%d), .b(b), .y(v%d));\n", j + 1, j, j, j, j + 1
    printf "  assign y = v%d;\nendmodule\n", m
  }' > "$2"
}

# Peak memory in KB of one run.
peak() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" > /dev/null 2>&1 || true
  tail -1 "$work/peak"
}

printf "%-8s %8s %7s %10s %8s %9s %10s %7s %8s %s\n" n "tree s" ratio "peak KB" "unit s" "yosys s" "yosys KB" faster compiled errors
base=""
for n in "${counts[@]}"; do
  file="$work/tree$n.v"
  design "$n" "$file"
  run=("$tool" --elaborate --top top --set hierarchy_tree_based_elaboration=1 -o "$work/net.v" "$file")
  best=$(measure "$work" "${run[@]}")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  compiled=$(grep -c "compiling module 'leaf'" "$work/out" || true)
  kb=$(peak "${run[@]}")
  unit=$(measure "$work" "$tool" --elaborate --top top --set hierarchy_tree_based_elaboration=0 -o "$work/net_unit.v" "$file")
  [ -n "$base" ] && [ "$base" != 0.00 ] || base=$best
  ys="-"
  ykb="-"
  faster="-"
  if [ -n "$yosys_tool" ]; then
    yrun=("$yosys_tool" -q -p "read_verilog -sv $file; hierarchy -top top; proc; flatten")
    ys=$(measure "$work" "${yrun[@]}")
    if grep -q 'ERROR' "$work/out"; then
      ys="failed"
    else
      ykb=$(peak "${yrun[@]}")
      faster=$(awk -v h="$best" -v y="$ys" 'BEGIN {printf "%.1f", (h > 0 ? y / h : 0)}')
    fi
  fi
  awk -v n="$n" -v s="$best" -v b="$base" -v k="$kb" -v u="$unit" -v y="$ys" -v yk="$ykb" -v f="$faster" -v c="$compiled" -v e="$errors" \
    'BEGIN {printf "%-8d %8.2f %7.2f %10s %8s %9s %10s %7s %8d %d\n", n, s, (b > 0 ? s / b : 0), k, u, y, yk, f, c, e}'
done
