#!/usr/bin/env bash
# Usage: bash scripts/bench/param-chain.sh [LENGTH...]     (default lengths 10000 30000 100000)
#
# How analysis time grows with a chain of untyped parameters, each defined by the one before
# (`parameter p0 = 1; parameter p1 = p0 + 1; ...` in one module): processor seconds of the
# user's build (build/tools/hdlx2, or BENCH_HDLX2) at each length and the time per link
# against the shortest. The chain is typed once per link, so the time per link stays flat.
# BENCH_SHAPE=forward takes the chain the other way round (`parameter p0 = p1 + 1; ...`,
# the last one 1) and elaborates it (--elaborate): each link is evaluated once, from the far
# end, so the time per link stays flat too. Not a test.
#
# BENCH_RUNS (default 3) sets the number of runs; the best is kept. BENCH_COUNT=instructions
# counts instructions with callgrind instead (for a loaded machine; shorter lengths suit it).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_hdlx2 param-chain
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
lengths=("$@")
[ ${#lengths[@]} -gt 0 ] || lengths=(10000 30000 100000)
unit=$(measure_unit)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_param_chain.XXXXXX")
trap 'rm -rf "$work"' EXIT
per_unit=$([ "$unit" = Minstr ] && echo "instr/link" || echo "us/link")
printf "%-8s %8s %12s %8s %s\n" "links" "$unit" "$per_unit" "ratio" "errors"
base=""
for n in "${lengths[@]}"; do
  file="$work/chain$n.sv"
  options=()
  if [ "${BENCH_SHAPE:-}" = forward ]; then
    options=(--elaborate)
    awk -v n="$n" 'BEGIN {
      print "module chain;"
      for (i = 0; i < n - 1; i++) printf "  parameter p%d = p%d + 1;\n", i, i + 1
      printf "  parameter p%d = 1;\n", n - 1
      print "  localparam int last = p0;"
      print "endmodule"
    }' > "$file"
  else
    awk -v n="$n" 'BEGIN {
      print "module chain;"
      print "  parameter p0 = 1;"
      for (i = 1; i < n; i++) printf "  parameter p%d = p%d + 1;\n", i, i - 1
      printf "  localparam int last = p%d;\n", n - 1
      print "endmodule"
    }' > "$file"
  fi
  best=$(measure "$work" "$tool" -m sv2017 "${options[@]}" "$file")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  per=$(awk -v s="$best" -v n="$n" 'BEGIN {printf "%.2f", s / n * 1e6}')
  [ -n "$base" ] || base=$per
  awk -v n="$n" -v s="$best" -v p="$per" -v b="$base" -v e="$errors" \
    'BEGIN {printf "%-8d %8.2f %12.2f %8.2f %d\n", n, s, p, (b > 0 ? p / b : 0), e}'
done
