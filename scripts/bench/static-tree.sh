#!/usr/bin/env bash
# Usage: bash scripts/bench/static-tree.sh [N...]   (default 4000 16000)
#
# How building the instance tree of static elaboration grows: `hdlx2 --elaborate-static` of
# a top with N instances spread over 64 units that each hold a gate (so that no instance
# shares another's node), of a chain of N/10 distinct modules, and of a top with N instances
# of a parameterised stage (16 widths, each stage instantiating two parameterised leaves: 16
# copies of each, the other instances sharing them). Prints processor seconds
# of the user's build (build/tools/hdlx2, or BENCH_HDLX2), the ratio of time and peak memory
# against the smallest N and the errors. Linear growth keeps 4N within 4.4x of N. With yosys
# on the path, the param shape also shows `yosys -p "read_verilog FILE; hierarchy -top top"`
# on the same file (its seconds, and how many times as long). Not a test.
#
# BENCH_RUNS (default 3) sets the number of runs; the best is kept. BENCH_COUNT=instructions
# counts instructions with callgrind instead.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 static-tree
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(4000 16000)
unit=$(measure_unit)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_static_tree.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf "%-6s %-8s %8s %7s %9s %7s %s\n" "shape" "n" "$unit" "ratio" "peak KB" "ratio" "errors"
for shape in wide chain param; do
  base=""
  base_kb=""
  for n in "${counts[@]}"; do
    file="$work/$shape$n.v"
    if [ "$shape" = wide ]; then
      awk -v n="$n" 'BEGIN {
        for (u = 0; u < 64; u++) printf "module u%d(input a, output y); not g(y, a); endmodule\n", u
        print "module top(input a);"
        for (i = 0; i < n; i++) printf "  wire w%d; u%d i%d(a, w%d);\n", i, i % 64, i, i
        print "endmodule"
      }' > "$file"
      top=top
    elif [ "$shape" = param ]; then
      awk -v n="$n" 'BEGIN {
        print "module leaf #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y); assign y = ~a; endmodule"
        print "module stage #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y);"
        print "  wire [W-1:0] t; leaf #(.W(W)) l1 (a, t); leaf #(W) l2 (t, y);"
        print "endmodule"
        print "module top(input [15:0] a);"
        for (i = 0; i < n; i++) printf "  wire [%d:0] w%d; stage #(.W(%d)) c%d (a[%d:0], w%d);\n", i % 16, i, i % 16 + 1, i, i % 16, i
        print "endmodule"
      }' > "$file"
      top=top
    else
      awk -v n="$((n / 10))" 'BEGIN {
        for (i = 0; i < n; i++) printf "module m%d(input a); m%d u(a); endmodule\n", i, i + 1
        printf "module m%d(input a); endmodule\n", n
      }' > "$file"
      top=m0
    fi
    args=(--kernel --elaborate-static --top "$top" "$file")
    best=$(measure "$work" "$tool" "${args[@]}")
    errors=$(grep -c ': ERROR: ' "$work/out" || true)
    /usr/bin/time -f '%M' -o "$work/mem" "$tool" "${args[@]}" > /dev/null 2>&1 || true
    kb=$(cat "$work/mem")
    [ -n "$base" ] || { base=$best; base_kb=$kb; }
    other=""
    if [ "$shape" = param ] && command -v yosys > /dev/null; then
      /usr/bin/time -f '%U %S' -o "$work/ytime" yosys -q -p "read_verilog $file; hierarchy -top top" > /dev/null 2>&1 || true
      other=$(awk -v s="$best" '{y = $1 + $2; printf "  yosys %.2f (%.1fx)", y, (s > 0 ? y / s : 0)}' "$work/ytime")
    fi
    awk -v shape="$shape" -v n="$n" -v s="$best" -v b="$base" -v k="$kb" -v bk="$base_kb" -v e="$errors" -v o="$other" \
      'BEGIN {printf "%-6s %-8d %8.2f %7.2f %9d %7.2f %d%s\n", shape, n, s, (b > 0 ? s / b : 0), k, (bk > 0 ? k / bk : 0), e, o}'
  done
done
