#!/usr/bin/env bash
# Usage: bash scripts/bench/rtl-items.sh [N...]   (default 1000 4000)
#
# RTL elaboration of module items: `hdlx2 --elaborate --top top -o F` of a unit with N items
# of each kind (always blocks with a case statement of four items, generate-loop iterations
# with an assignment each, gate instances, instances of a parameterised leaf set by
# defparams), against `yosys -p "read_verilog -sv F; hierarchy -top top; proc; flatten"` on
# the same file when yosys is installed. Prints processor seconds of the user's build
# (build/tools/hdlx2, or BENCH_HDLX2; a Release build gives the figures that count), the
# ratio against the smallest N, the peak memory of both tools, yosys' seconds and how many
# times faster hdlx2 is, and the errors. Linear growth keeps 4N within 4.4x of N. Not a test.
# BENCH_RUNS (default 3) sets the number of runs; the best is kept.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 rtl-items
BENCH_COUNT=time
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 4000)
yosys_tool=$(command -v yosys || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_rtl_items.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A top of n items of each kind; the outputs are the xor of all their results.
items() {
  awk -v n="$1" 'BEGIN {
    print "module leaf #(parameter K = 1) (input [7:0] a, output [7:0] y);"
    print "  assign y = a + K;"
    print "endmodule"
    print "module top(input clk, input [7:0] a, input [7:0] b, output [7:0] y, output [7:0] z, output [7:0] g);"
    printf "  wire [%d:0] t;\n", n - 1
    for (i = 0; i < n; i++) {
      printf "  reg [7:0] r%d;\n  wire [7:0] w%d;\n", i, i
      printf "  always @(posedge clk)\n    case (a[1:0] ^ %d)\n", i % 4
      printf "      2%sd0: r%d <= a + %d;\n      2%sd1: r%d <= b - %d;\n", "\047", i, i % 13, "\047", i, i % 11
      printf "      2%sd2: r%d <= a ^ b;\n      default: r%d <= r%d + 1;\n    endcase\n", "\047", i, i, i
      printf "  nand gt%d (t[%d], a[%d], b[%d]);\n", i, i, i % 8, (i + 3) % 8
      printf "  leaf u%d (.a(a), .y(w%d));\n  defparam u%d.K = %d;\n", i, i, i, i % 5
    }
    print "  genvar i;"
    printf "  wire [%d:0] s;\n", 8 * (n + 1) - 1
    print "  assign s[7:0] = a;"
    printf "  for (i = 0; i < %d; i = i + 1) begin : gen\n", n
    print "    assign s[8 * i + 8 +: 8] = (s[8 * i +: 8] << 1) ^ b ^ i;"
    print "  end"
    printf "  assign g = s[%d +: 8] ^ {8{^t}};\n", 8 * n
    printf "  assign y = r0"
    for (i = 1; i < n; i++) printf " ^ r%d", i
    print ";"
    printf "  assign z = w0"
    for (i = 1; i < n; i++) printf " ^ w%d", i
    print ";"
    print "endmodule"
  }' > "$2"
}

# Peak memory in KB of one run.
peak() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" > /dev/null 2>&1 || true
  tail -1 "$work/peak"
}

printf "%-8s %8s %7s %10s %9s %10s %7s %s\n" n "cpu s" ratio "peak KB" "yosys s" "yosys KB" faster errors
base=""
for n in "${counts[@]}"; do
  file="$work/items$n.sv"
  items "$n" "$file"
  run=("$tool" --elaborate --top top --set "veri_loop_limit=$((n + 1))" -o "$work/net.v" "$file")
  best=$(measure "$work" "${run[@]}")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  kb=$(peak "${run[@]}")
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
  awk -v n="$n" -v s="$best" -v b="$base" -v k="$kb" -v y="$ys" -v yk="$ykb" -v f="$faster" -v e="$errors" \
    'BEGIN {printf "%-8d %8.2f %7.2f %10s %9s %10s %7s %d\n", n, s, (b > 0 ? s / b : 0), k, y, yk, f, e}'
done
