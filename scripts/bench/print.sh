#!/usr/bin/env bash
# Usage: bash scripts/bench/print.sh
#
# Figures of the Verilog printer against analysis, in the user's build (build/tools/hdlx2, or
# BENCH_HDLX2): simlib.v and simcells.v of the installed Yosys and a generated design of about
# 200,000 lines, each analysed alone and analysed then printed (--print into a file); the
# printing time is the difference of the processor times (best of three each). Not a test: it
# prints its figures.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_hdlx2 print
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_print.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0

# A generated design: 2,000 modules of about 100 lines each.
gen="$work/generated.v"
for ((m = 0; m < 2000; m++)); do
  echo "module gen_$m (input clk, input rst, input [7:0] a, input [7:0] b, output reg [7:0] q, output [7:0] y);"
  echo "  wire [7:0] s = a + b;"
  echo "  assign y = (a & b) | (s ^ {a[3:0], b[7:4]});"
  echo "  always @(posedge clk or posedge rst)"
  echo "    if (rst) q <= 8'h00;"
  for ((k = 0; k < 46; k++)); do
    echo "    else if (a == 8'd$k) q <= s + 8'd$k;"
    echo "    // case $k"
  done
  echo "    else q <= q;"
  echo "endmodule"
done > "$gen"

best() {  # best of three processor seconds (user and system) of a command: the machine may be shared
  local best=
  for _ in 1 2 3; do
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" > /dev/null 2>&1 || true
    best=$(awk -v b="$best" 'END { s = $1 + $2; if (b == "" || s < b) print s; else print b }' "$work/time")
  done
  echo "$best"
}

printf '%-14s %8s %12s %12s %12s %8s\n' file lines analyse_s print_s printed_MB ratio
for file in /usr/share/yosys/simlib.v /usr/share/yosys/simcells.v "$gen"; do
  [ -f "$file" ] || continue
  mode=v2001
  "$hdlx2" -m $mode "$file" > /dev/null 2>&1 || mode=sv2017
  a=$(best "$hdlx2" -m $mode "$file")
  ap=$(best "$hdlx2" -m $mode --print "$work/out.v" "$file")
  p=$(echo "$ap - $a" | bc -l)
  size=$(stat -c %s "$work/out.v")
  printf '%-14s %8d %12.3f %12.3f %12.2f %8.2f\n' "$(basename "$file")" "$(wc -l < "$file")" "$a" "$p" \
    "$(echo "$size / 1000000" | bc -l)" "$(echo "$p / $a" | bc -l)"
done
