#!/usr/bin/env bash
# Usage: bash scripts/bench/rtl-hier.sh [N...]   (default 1000 4000; deep: BENCH_DEEP, default
# 100 400; items: BENCH_ITEMS, default 1000 4000)
#
# RTL elaboration of hierarchies and module items: `hdlx2 --elaborate --top top -o F` of
# three designs, against `yosys -p "read_verilog -sv F; hierarchy -top top; proc; flatten"`
# on the same file when yosys is installed:
#   wide  a top of N instances of one parameterised unit, under eight parameter sets, one in
#         eight of them an instance array of four elements;
#   deep  a chain of D units, each instantiating the next, for each D of BENCH_DEEP (a D at or
#         above the default hierarchy depth limit of 1000 raises veri_max_hierarchy_depth;
#         yosys' flattening of a chain grows with its square, hence the smaller sizes);
#   items a unit with N items of each kind, for each N of BENCH_ITEMS: always blocks with a
#         case statement of four items, generate-loop iterations with an assignment each,
#         gate instances, instances of a parameterised leaf set by defparams; BENCH_ITEM_KINDS
#         (default "always generate gates leaves") keeps only the kinds it names, so that the
#         growth of each kind can be measured alone.
# Prints processor seconds of the user's build (build/tools/hdlx2, or BENCH_HDLX2; a Release
# build gives the figures that count), the ratio against the smallest N, the peak memory of
# both tools, yosys' seconds and how many times faster hdlx2 is, and the errors. Linear
# growth keeps 4N within 4.4x of N. Not a test. BENCH_RUNS (default 3) sets the number of
# runs; the best is kept.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 rtl-hier
BENCH_COUNT=time
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 4000)
yosys_tool=$(command -v yosys || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_rtl_hier.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A top of n instances of leaf, eight parameter sets, every eighth an array of four.
wide() {
  awk -v n="$1" 'BEGIN {
    print "module leaf #(parameter W = 8, parameter K = 1) (input [W-1:0] a, input [W-1:0] b, output [W-1:0] y);"
    print "  reg [W-1:0] r;"
    print "  always @(*) r = (a + K) ^ b;"
    print "  assign y = r & {W{a[0]}};"
    print "endmodule"
    print "module top(input [7:0] a, input [7:0] b, output [7:0] y);"
    printf "  wire [7:0] w0 = a;\n"
    for (i = 1; i <= n; i++) {
      p = "w" (i - 1)
      if (i % 8 == 0) printf "  wire [7:0] w%d;\n  leaf #(.W(2), .K(%d)) u%d[3:0] (.a(%s), .b(b), .y(w%d));\n", i, i % 3, i, p, i
      else printf "  wire [7:0] w%d;\n  leaf #(.K(%d)) u%d(.a(%s), .b(b), .y(w%d));\n", i, i % 7, i, p, i
    }
    printf "  assign y = w%d;\nendmodule\n", n
  }' > "$2"
}

# A chain of n units m0 .. m(n-1): each adds to its input and instantiates the next.
deep() {
  awk -v n="$1" 'BEGIN {
    for (i = 0; i + 1 < n; i++)
      printf "module m%d(input [7:0] a, output [7:0] y);\n  m%d u(.a(a + 8'\''d%d), .y(y));\nendmodule\n", i, i + 1, i % 5 + 1
    printf "module m%d(input [7:0] a, output [7:0] y);\n  assign y = ~a;\nendmodule\n", n - 1
    print "module top(input [7:0] a, output [7:0] y);\n  m0 u(.a(a), .y(y));\nendmodule"
  }' > "$2"
}

# A top of n items of each kind of BENCH_ITEM_KINDS; the outputs are the xor of all their results.
items() {
  awk -v n="$1" -v kinds=" ${BENCH_ITEM_KINDS:-always generate gates leaves} " 'BEGIN {
    A = index(kinds, " always "); G = index(kinds, " generate "); N = index(kinds, " gates "); L = index(kinds, " leaves ")
    print "module leaf #(parameter K = 1) (input [7:0] a, output [7:0] y);"
    print "  assign y = a + K;"
    print "endmodule"
    print "module top(input clk, input [7:0] a, input [7:0] b, output [7:0] y, output [7:0] z, output [7:0] g);"
    printf "  wire [%d:0] t;\n", n - 1
    for (i = 0; i < n; i++) {
      printf "  reg [7:0] r%d;\n  wire [7:0] w%d;\n", i, i
      if (A) {
        printf "  always @(posedge clk)\n    case (a[1:0] ^ %d)\n", i % 4
        printf "      2%sd0: r%d <= a + %d;\n      2%sd1: r%d <= b - %d;\n", "\047", i, i % 13, "\047", i, i % 11
        printf "      2%sd2: r%d <= a ^ b;\n      default: r%d <= r%d + 1;\n    endcase\n", "\047", i, i, i
      }
      if (N) printf "  nand gt%d (t[%d], a[%d], b[%d]);\n", i, i, i % 8, (i + 3) % 8
      if (L) printf "  leaf u%d (.a(a), .y(w%d));\n  defparam u%d.K = %d;\n", i, i, i, i % 5
    }
    print "  genvar i;"
    printf "  wire [%d:0] s;\n", 8 * (n + 1) - 1
    print "  assign s[7:0] = a;"
    if (G) {
      printf "  for (i = 0; i < %d; i = i + 1) begin : gen\n", n
      print "    assign s[8 * i + 8 +: 8] = (s[8 * i +: 8] << 1) ^ b ^ i;"
      print "  end"
    }
    printf "  assign g = s[%d +: 8] ^ {8{^t}};\n", 8 * n
    if (A) {
      printf "  assign y = r0"
      for (i = 1; i < n; i++) printf " ^ r%d", i
      print ";"
    }
    if (L) {
      printf "  assign z = w0"
      for (i = 1; i < n; i++) printf " ^ w%d", i
      print ";"
    }
    print "endmodule"
  }' > "$2"
}

# Peak memory in KB of one run.
peak() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" > /dev/null 2>&1 || true
  tail -1 "$work/peak"
}

printf "%-6s %-8s %8s %7s %10s %9s %10s %7s %s\n" design n "cpu s" ratio "peak KB" "yosys s" "yosys KB" faster errors
read -r -a deep_counts <<< "${BENCH_DEEP:-100 400}"
read -r -a item_counts <<< "${BENCH_ITEMS:-1000 4000}"
for design in wide deep items; do
  base=""
  sizes=("${counts[@]}")
  [ "$design" = deep ] && sizes=("${deep_counts[@]}")
  [ "$design" = items ] && sizes=("${item_counts[@]}")
  for n in "${sizes[@]}"; do
    file="$work/$design$n.v"
    "$design" "$n" "$file"
    extra=()
    if [ "$design" = deep ] && [ "$n" -ge 1000 ]; then extra=(--set "veri_max_hierarchy_depth=$((n + 2))"); fi
    if [ "$design" = items ]; then extra=(--set "veri_loop_limit=$((n + 1))"); fi
    run=("$tool" --elaborate --top top "${extra[@]}" -o "$work/net.v" "$file")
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
    awk -v d="$design" -v n="$n" -v s="$best" -v b="$base" -v k="$kb" -v y="$ys" -v yk="$ykb" -v f="$faster" -v e="$errors" \
      'BEGIN {printf "%-6s %-8d %8.2f %7.2f %10s %9s %10s %7s %d\n", d, n, s, (b > 0 ? s / b : 0), k, y, yk, f, e}'
  done
done
