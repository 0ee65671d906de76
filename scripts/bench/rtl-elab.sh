#!/usr/bin/env bash
# Usage: bash scripts/bench/rtl-elab.sh [N...]   (default 25000 100000)
#
# RTL elaboration of combinational designs: `hdlx2 --elaborate` of a module of N continuous
# assignments (operators at mixed widths, constant and variable selects, concatenations,
# replications, '?:', packed structures) against `yosys -p "read_verilog -sv F; hierarchy
# -top T; proc"` on the same file when yosys is installed. Prints processor seconds of the
# user's build (build/tools/hdlx2, or BENCH_HDLX2; a Release build gives the figures that
# count), the ratio against the smallest N, yosys' seconds and how many times faster hdlx2 is,
# and the errors. Then a sum of BENCH_TERMS (default 1000000) terms in one assignment: its
# seconds and peak memory. Then processes of real size: BENCH_SLICES (default "1000 4000")
# slices, each a register with an asynchronous reset and an enable, an ALU case, a 4-state
# state machine, a 16-word memory written under the clock and read by an assignment, a for
# loop and a function call, against the same yosys run. Linear growth keeps 4N within 4.4x
# of N. Not a test.
#
# BENCH_RUNS (default 3) sets the number of runs; the best is kept. BENCH_COUNT=instructions
# counts instructions with callgrind instead (hdlx2 only).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 rtl-elab
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(25000 100000)
unit=$(measure_unit)
yosys_tool=$(command -v yosys || true)
[ "$bench_count" = time ] || yosys_tool=""

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_rtl_elab.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A module of n assignments: each wire reads the inputs and the wires before it.
generate() {
  awk -v n="$1" 'BEGIN {
    print "module top(input [15:0] a, input [15:0] b, input [3:0] s, output [15:0] y);"
    print "  typedef struct packed { logic [7:0] h; logic [7:0] l; } pair_t;"
    printf "  wire [15:0] w0 = a ^ b;\n  wire [15:0] w1 = a + b;\n"
    for (i = 2; i < n; i++) {
      p = "w" (i - 1); q = "w" (i - 2); k = i % 6
      if (k == 0) printf "  wire [15:0] w%d = %s + %s - a;\n", i, p, q
      else if (k == 1) printf "  wire [15:0] w%d = {%s[7:0], %s[15:8]} ^ %s ^ {2{b[%d:%d]}};\n", i, p, p, q, i % 8 + 7, i % 8
      else if (k == 2) printf "  wire [15:0] w%d = %s[s] ? %s : %s & b;\n", i, p, q, p
      else if (k == 3) printf "  wire [15:0] w%d = %s < %s ? %s >> s : {%s[s +: 4], %s[11:0]};\n", i, p, q, p, q, p
      else if (k == 4) printf "  wire [15:0] w%d = {%s[3:0], %s[15:4]} | {16{|a}};\n", i, p, q
      else printf "  pair_t w%d;\n  assign w%d = {%s[15:8] | a[7:0], %s[7:0]};\n", i, i, p, q
    }
    printf "  assign y = w%d;\nendmodule\n", n - 1
  }' > "$2"
}

printf "%-8s %8s %7s %9s %9s %s\n" "n" "$unit" "ratio" "yosys s" "faster" "errors"
base=""
for n in "${counts[@]}"; do
  file="$work/design$n.sv"
  generate "$n" "$file"
  best=$(measure "$work" "$tool" --elaborate --top top "$file")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  [ -n "$base" ] || base=$best
  ys="-"
  faster="-"
  if [ -n "$yosys_tool" ]; then
    ys=$(measure "$work" "$yosys_tool" -q -p "read_verilog -sv $file; hierarchy -top top; proc")
    faster=$(awk -v h="$best" -v y="$ys" 'BEGIN {printf "%.1f", (h > 0 ? y / h : 0)}')
    if grep -q 'ERROR' "$work/out"; then ys="failed"; faster="-"; fi
  fi
  awk -v n="$n" -v s="$best" -v b="$base" -v y="$ys" -v f="$faster" -v e="$errors" \
    'BEGIN {printf "%-8d %8.2f %7.2f %9s %9s %d\n", n, s, (b > 0 ? s / b : 0), y, f, e}'
done

# One assignment of a long sum: the left-deep chain is walked in a loop.
terms=${BENCH_TERMS:-1000000}
file="$work/sum.v"
awk -v n="$terms" 'BEGIN {
  print "module sum(input [7:0] a, input [7:0] b, output [7:0] y);"
  printf "  assign y = a"
  for (i = 1; i < n; i++) printf (i % 2 ? " + b" : " + a")
  print ";\nendmodule"
}' > "$file"
/usr/bin/time -f '%U %S %M' -o "$work/sum" "$tool" --elaborate --top sum "$file" > "$work/out" 2>&1 || true
errors=$(grep -c ': ERROR: ' "$work/out" || true)
awk -v n="$terms" -v e="$errors" 'END {printf "sum of %d terms: %.2f cpu s, %d KB peak, %d errors\n", n, $1 + $2, $3, e}' "$work/sum"

# Slices of processes: every kind of inference once per slice, the slices in one unit.
slices() {
  awk -v n="$1" 'BEGIN {
    print "module top(input logic clk, input logic rst_n, input logic [7:0] a, input logic [1:0] op,"
    print "           input logic [7:0] en, input logic [7:0] go, input logic [7:0] we, input logic [3:0] wa,"
    printf "           input logic [3:0] ra, output logic [%d:0] y);\n", 8 * n - 1
    print "  function automatic logic [7:0] mix(input logic [7:0] x, input logic [7:0] z);"
    print "    mix = {x[3:0], z[7:4]} ^ (x >> 1);"
    print "  endfunction"
    for (i = 0; i < n; i++) {
      k = i % 8
      printf "  logic [7:0] r%d, alu%d, rd%d, mem%d [0:15];\n  logic [1:0] st%d;\n  logic [3:0] pc%d;\n", i, i, i, i, i, i
      printf "  always_ff @(posedge clk or negedge rst_n) if (!rst_n) r%d <= 8%sd%d; else if (en[%d]) r%d <= alu%d;\n", i, "\047", i % 256, k, i, i
      printf "  always_comb case (op) 2%sd0: alu%d = a + r%d; 2%sd1: alu%d = a - r%d; 2%sd2: alu%d = a & r%d; default: alu%d = a ^ r%d; endcase\n", "\047", i, i, "\047", i, i, "\047", i, i, i, i
      printf "  always_ff @(posedge clk or negedge rst_n)\n    if (!rst_n) st%d <= 2%sd0;\n", i, "\047"
      printf "    else case (st%d) 2%sd0: if (go[%d]) st%d <= 2%sd1; 2%sd1: st%d <= 2%sd2; 2%sd2: st%d <= a[%d] ? 2%sd3 : 2%sd0; default: st%d <= 2%sd0; endcase\n", i, "\047", k, i, "\047", "\047", i, "\047", "\047", i, k, "\047", "\047", i, "\047"
      printf "  always_ff @(posedge clk) if (we[%d]) mem%d[wa] <= alu%d;\n  assign rd%d = mem%d[ra];\n", k, i, i, i, i
      printf "  always_comb begin pc%d = 0; for (int k = 0; k < 8; k++) pc%d = pc%d + rd%d[k]; end\n", i, i, i, i
      printf "  assign y[%d +: 8] = mix(rd%d, r%d) ^ {pc%d, st%d, 2%sb0};\n", 8 * i, i, i, i, i, "\047"
    }
    print "endmodule"
  }' > "$2"
}

read -r -a slice_counts <<< "${BENCH_SLICES-1000 4000}"
printf "%-8s %8s %7s %9s %9s %s\n" "slices" "$unit" "ratio" "yosys s" "faster" "errors"
base=""
for n in "${slice_counts[@]}"; do
  file="$work/slices$n.sv"
  slices "$n" "$file"
  best=$(measure "$work" "$tool" -m sv2017 --elaborate --top top -o "$work/slices_net.v" "$file")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  [ -n "$base" ] || base=$best
  ys="-"
  faster="-"
  if [ -n "$yosys_tool" ]; then
    ys=$(measure "$work" "$yosys_tool" -q -p "read_verilog -sv $file; hierarchy -top top; proc")
    faster=$(awk -v h="$best" -v y="$ys" 'BEGIN {printf "%.1f", (h > 0 ? y / h : 0)}')
    if grep -q 'ERROR' "$work/out"; then ys="failed"; faster="-"; fi
  fi
  awk -v n="$n" -v s="$best" -v b="$base" -v y="$ys" -v f="$faster" -v e="$errors" \
    'BEGIN {printf "%-8d %8.2f %7.2f %9s %9s %d\n", n, s, (b > 0 ? s / b : 0), y, f, e}'
done
