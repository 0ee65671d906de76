#!/usr/bin/env bash
# Usage: bash scripts/bench/param-copies.sh [COUNT...]   (default 4000 16000)
#
# How static elaboration grows with parameterised instances: `hdlx2 --elaborate-static` of a
# top with COUNT instances of a cell, each given a value of its own and one of 16 widths in
# turn (COUNT copies of the cell), each cell instantiating two parameterised leaves (32 copies). Prints processor seconds of the user's build
# (build/tools/hdlx2, or BENCH_HDLX2), the time per instance against the smallest count, the
# peak memory and the errors; with yosys on the path (BENCH_YOSYS=0 skips it), the processor
# seconds of `yosys -p "read_verilog FILE; hierarchy -top top"` on the same file. Not a test.
#
# BENCH_RUNS (default 3) sets the number of runs; the best is kept. BENCH_COUNT=instructions
# counts instructions with callgrind instead.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 param-copies
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(4000 16000)
unit=$(measure_unit)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_param_copies.XXXXXX")
trap 'rm -rf "$work"' EXIT
per_unit=$([ "$unit" = Minstr ] && echo "instr/inst" || echo "us/inst")
printf "%-8s %8s %11s %7s %9s %6s %s\n" "insts" "$unit" "$per_unit" "ratio" "peak KB" "errors" "yosys s"
base=""
for n in "${counts[@]}"; do
  file="$work/cells$n.v"
  awk -v n="$n" 'BEGIN {
    print "module leaf #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y);"
    print "  assign y = ~a;"
    print "endmodule"
    print "module pcell #(parameter W = 1, parameter [31:0] ID = 0) (input [W-1:0] a, output [2*W-1:0] y);"
    print "  leaf #(.W(W)) l1 (.a(a), .y(y[W-1:0]));"
    print "  leaf #(W + W) l2 (.a({a, a}), .y());"
    print "  assign y[2*W-1:W] = a ^ ID[W-1:0];"
    print "endmodule"
    print "module top(input [15:0] a, output [31:0] y);"
    for (i = 0; i < n; i++) printf "  pcell #(.W(%d), .ID(%d)) c%d (.a(a[%d:0]), .y());\n", i % 16 + 1, i, i, i % 16
    print "  assign y = {a, a};"
    print "endmodule"
  }' > "$file"
  args=(--elaborate-static --top top "$file")
  best=$(measure "$work" "$tool" "${args[@]}")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  /usr/bin/time -f '%M' -o "$work/mem" "$tool" "${args[@]}" > /dev/null 2>&1 || true
  per=$(awk -v s="$best" -v n="$n" 'BEGIN {printf "%.3f", s / n * 1e6}')
  [ -n "$base" ] || base=$per
  ys="-"
  if [ "${BENCH_YOSYS:-1}" = 1 ] && command -v yosys > /dev/null; then
    /usr/bin/time -f '%U %S' -o "$work/ytime" yosys -q -p "read_verilog $file; hierarchy -top top" > /dev/null 2>&1 || true
    ys=$(awk '{printf "%.2f", $1 + $2}' "$work/ytime")
  fi
  awk -v n="$n" -v s="$best" -v p="$per" -v b="$base" -v k="$(cat "$work/mem")" -v e="$errors" -v y="$ys" \
    'BEGIN {printf "%-8d %8.2f %11.3f %7.2f %9s %6d %s\n", n, s, p, (b > 0 ? p / b : 0), k, e, y}'
done
