#!/usr/bin/env bash
# Usage: bash scripts/bench/elaborate-static.sh [ITERATIONS...]   (default 10000 100000 1000000)
#
# How static elaboration grows with a generate loop: `hdlx2 --elaborate-static` of a module
# whose loop makes a wire and an assignment per iteration, with veri_loop_limit raised to
# the iteration count. Prints processor seconds of the user's build (build/tools/hdlx2, or
# BENCH_HDLX2), the time per iteration against the smallest count, the peak memory per
# iteration and the errors. With BENCH_YOSYS=1 and yosys on the path, the same file also
# goes through `yosys -p "read_verilog -sv FILE; hierarchy"` for comparison. Not a test.
#
# BENCH_RUNS (default 3) sets the number of runs; the best is kept. BENCH_COUNT=instructions
# counts instructions with callgrind instead.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 elaborate-static
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000 1000000)
unit=$(measure_unit)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_elaborate_static.XXXXXX")
trap 'rm -rf "$work"' EXIT
per_unit=$([ "$unit" = Minstr ] && echo "instr/iter" || echo "us/iter")
printf "%-9s %8s %11s %7s %10s %s\n" "iters" "$unit" "$per_unit" "ratio" "KB/iter" "errors"
base=""
for n in "${counts[@]}"; do
  file="$work/loop$n.sv"
  awk -v n="$n" 'BEGIN {
    print "module top(input [7:0] a, output [7:0] y);"
    print "  genvar i;"
    printf "  for (i = 0; i < %d; i = i + 1) begin : g\n", n
    print "    wire w;"
    print "    assign w = a[i % 8];"
    print "  end"
    print "  assign y = a;"
    print "endmodule"
  }' > "$file"
  limit=$((n > 5000 ? n : 5000))
  args=(--set "veri_loop_limit=$limit" --elaborate-static --top top "$file")
  best=$(measure "$work" "$tool" "${args[@]}")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  /usr/bin/time -f '%M' -o "$work/mem" "$tool" "${args[@]}" > /dev/null 2>&1 || true
  kb=$(awk -v m="$(cat "$work/mem")" -v n="$n" 'BEGIN {printf "%.2f", m / n}')
  per=$(awk -v s="$best" -v n="$n" 'BEGIN {printf "%.3f", s / n * 1e6}')
  [ -n "$base" ] || base=$per
  awk -v n="$n" -v s="$best" -v p="$per" -v b="$base" -v k="$kb" -v e="$errors" \
    'BEGIN {printf "%-9d %8.2f %11.3f %7.2f %10s %d\n", n, s, p, (b > 0 ? p / b : 0), k, e}'
  if [ "${BENCH_YOSYS:-0}" = 1 ] && command -v yosys > /dev/null; then
    /usr/bin/time -f '%U %S %M' -o "$work/ytime" yosys -q -p "read_verilog -sv $file; hierarchy" > /dev/null 2>&1 || true
    awk -v n="$n" '{printf "  yosys %d: %.2f cpu s, %d KB\n", n, $1 + $2, $3}' "$work/ytime"
  fi
done
