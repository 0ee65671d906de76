#!/usr/bin/env bash
# Usage: bash scripts/bench/tree-xmr.sh [N]   (default 5000)
#
# References across instances through the hierarchy tree: `hdlx2 --elaborate --set
# hierarchy_tree_based_elaboration=1 --top top -G W=8 -o F` of a top holding N and then 4N
# instances of one unit, each reading a register of a sibling instance and a net of the top
# by hierarchical names, against the same design with both values passed through ports.
# Prints processor seconds and peak memory (MB) of the user's build (build/tools/hdlx2, or
# BENCH_HDLX2; a Release build gives the figures that count), the ratios of 4N to N (linear
# growth keeps both within 4.4x) and of the design with references to the one without (the
# references cost no more than 2x), and the errors reported.
# Not a test. BENCH_RUNS (default 3) sets the number of runs; the best is kept.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 tree-xmr
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
n=${1:-5000}

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_tree_xmr.XXXXXX")
trap 'rm -rf "$work"' EXIT

# count instances; refs 1: each reads s0.r and top.g by name, else through ports.
design() {
  awk -v n="$1" -v refs="$2" 'BEGIN {
    print "module seed #(parameter W = 4) (input clk, input [W-1:0] d);"
    print "  reg [W-1:0] r;"
    print "  always @(posedge clk) r <= d + 1;"
    print "endmodule"
    if (refs) print "module stage #(parameter W = 4) (input clk, input [W-1:0] d, output [W-1:0] q);"
    else print "module stage #(parameter W = 4) (input clk, input [W-1:0] d, input [W-1:0] s, input [W-1:0] g, output [W-1:0] q);"
    print "  reg [W-1:0] r;"
    if (refs) print "  always @(posedge clk) r <= (d ^ s0.r) + top.g;"
    else print "  always @(posedge clk) r <= (d ^ s) + g;"
    print "  assign q = r;"
    print "endmodule"
    print "module top #(parameter W = 4) (input clk, input [W-1:0] a, output [W-1:0] y);"
    print "  wire [W-1:0] g = a ^ {W{1'"'"'b1}};"
    print "  seed #(W) s0(.clk(clk), .d(a));"
    print "  wire [W-1:0] v0 = a;"
    for (j = 0; j < n; j++) {
      printf "  wire [W-1:0] v%d;\n", j + 1
      if (refs) printf "  stage #(W) u%d(.clk(clk), .d(v%d), .q(v%d));\n", j, j, j + 1
      else printf "  stage #(W) u%d(.clk(clk), .d(v%d), .s(s0.r), .g(g), .q(v%d));\n", j, j, j + 1
    }
    printf "  assign y = v%d;\nendmodule\n", n
  }' > "$3"
}

# The best processor seconds and the peak memory (MB) of that run.
run() {
  local best="" mem="" cpu rss i
  for ((i = 0; i < ${BENCH_RUNS:-3}; i++)); do
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$tool" --elaborate --top top -G W=8 \
      --set hierarchy_tree_based_elaboration=1 -o "$work/net.v" "$1" > "$work/out" 2>&1 || true
    cpu=$(awk 'END {print $1 + $2}' "$work/time")
    rss=$(awk 'END {printf "%.1f", $3 / 1024}' "$work/time")
    if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$cpu; mem=$rss; fi
  done
  echo "$best $mem"
}

printf "%-18s %8s %8s %8s %8s %s\n" design "cpu s" ratio "MB" ratio errors
for refs in 1 0; do
  base_s="" base_m=""
  for count in "$n" $((4 * n)); do
    file="$work/d$refs-$count.v"
    design "$count" "$refs" "$file"
    read -r s m < <(run "$file")
    errors=$(grep -c ': ERROR: ' "$work/out" || true)
    [ -n "$base_s" ] || { base_s=$s; base_m=$m; }
    [ "$refs" = 1 ] && eval "refs_$count=$s"
    [ "$refs" = 0 ] && eval "plain_$count=$s"
    awk -v d="$([ "$refs" = 1 ] && echo references || echo ports) $count" -v s="$s" -v bs="$base_s" -v m="$m" -v bm="$base_m" -v e="$errors" \
      'BEGIN {printf "%-18s %8.2f %8.2f %8.1f %8.2f %d\n", d, s, (bs > 0 ? s / bs : 0), m, (bm > 0 ? m / bm : 0), e}'
  done
done
for count in "$n" $((4 * n)); do
  eval "r=\$refs_$count; p=\$plain_$count"
  awk -v c="$count" -v r="$r" -v p="$p" 'BEGIN {printf "references/ports %d: %.2f\n", c, (p > 0 ? r / p : 0)}'
done
