#!/usr/bin/env bash
# Usage: bash scripts/bench/wide-data.sh [W...]   (default 2500 10000)
#
# RTL elaboration of wide data: `hdlx2 --elaborate -o F` of designs whose width is W bits:
#   param-table  a constant table of 44 records holding a W-bit mask, read in loops and by a
#                variable index (the constant's bits are read one by one);
#   wide-port    an instance of a unit with a W-bit output port left unconnected (the writer
#                looks at each port bus once);
#   wide-index   bytes of four lanes picked by W-bit offsets (the wide adders and compares of
#                the index are simplified away piece by piece: a wide instance touched at each
#                deletion near it marks its readers again only when one of them settled).
# Prints processor seconds of the user's build (build/tools/hdlx2, or BENCH_HDLX2) per design
# and width and the ratio against the smallest W: linear growth keeps 4W within 4.4x of W.
# BENCH_RUNS (default 3) sets the runs; the best is kept. Not a test.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 wide-data
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
widths=("$@")
[ ${#widths[@]} -gt 0 ] || widths=(2500 10000)
unit=$(measure_unit)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_wide_data.XXXXXX")
trap 'rm -rf "$work"' EXIT

generate() {
  local kind=$1 w=$2
  case "$kind" in
    param-table)
      awk -v w="$w" 'BEGIN {
        print "module top(input logic clk, input logic [11:0] addr, input logic [" w - 1 ":0] wdata,"
        print "           input logic wr, output logic [" w - 1 ":0] q, output logic hit);"
        print "  typedef struct packed { logic [11:0] addr; logic [" w - 1 ":0] mask; } desc_t;"
        printf "  localparam desc_t DESC [44] = '\''{"
        for (i = 0; i < 44; i++) printf "%s'\''{12'\''d%d, {%d{1'\''b%d}}}", i ? ", " : "", i * 4, w, i % 2
        print "};"
        print "  logic [5:0] idx;"
        print "  always_comb begin"
        print "    hit = 0; idx = 0;"
        print "    for (int i = 0; i < 44; i++) if (DESC[i].addr == addr) begin hit = 1; idx = 6'\''(i); end"
        print "  end"
        print "  always_ff @(posedge clk) if (wr && hit) q <= (q & ~DESC[idx].mask) | (wdata & DESC[idx].mask);"
        print "endmodule"
      }' ;;
    wide-port)
      printf 'module leaf(input logic clk, input logic [3:0] d, output logic [%d:0] q, output logic p);\n' $((w - 1))
      printf '  always_ff @(posedge clk) begin q <= d; p <= ^d; end\nendmodule\n'
      printf 'module top(input logic clk, input logic [3:0] d, output logic p);\n  leaf u(.clk, .d(d), .q(), .p(p));\nendmodule\n' ;;
    wide-index)
      printf 'module top(input logic clk, input logic [3:0][3:0][7:0] words_i,\n'
      printf '           input logic [3:0][%d:0] offset_i, output logic [3:0][3:0][7:0] words_o);\n' $((w - 1))
      printf '  logic [3:0][3:0][7:0] prev_q;\n  always_ff @(posedge clk) prev_q <= words_i;\n'
      printf '  always_comb\n    for (int l = 0; l < 4; l++) begin\n      logic [7:0][7:0] both;\n'
      printf '      both = {words_i[l], prev_q[l]};\n'
      printf '      for (int b = 0; b < 4; b++) words_o[l][b] = both[b + offset_i[l]];\n    end\nendmodule\n' ;;
  esac
}

printf "%-12s %8s %8s %7s %s\n" design W "$unit" ratio errors
for kind in param-table wide-port wide-index; do
  base=""
  for w in "${widths[@]}"; do
    file="$work/$kind$w.sv"
    generate "$kind" "$w" > "$file"
    best=$(measure "$work" "$tool" -m sv2017 --elaborate --top top -o "$work/net.v" "$file")
    errors=$(grep -c ': ERROR: ' "$work/out" || true)
    [ -n "$base" ] || base=$best
    ratio=$(awk -v a="$best" -v b="$base" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')
    printf "%-12s %8s %8s %7s %s\n" "$kind" "$w" "$best" "$ratio" "$errors"
  done
done
