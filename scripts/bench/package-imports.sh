#!/usr/bin/env bash
# Usage: bash scripts/bench/package-imports.sh
#
# Analysis time of package imports and exports in hdlx2, in the user's build
# (build/tools/hdlx2, or BENCH_HDLX2). Not a test: it prints its figures and whether the
# target is met.
#
# The design at scale k: a package of 20,000*k names; 200*k packages that import it by
# wildcard and re-export 20 of its names each; 500*k modules that import the package and one
# re-exporting package by wildcard and read 20 names through each. It is analysed at 1x, 4x
# and 16x (BENCH_SCALES overrides the list), best of 3 runs (BENCH_RUNS) by processor time.
# Target: the time per source line at each scale within 20% of the time per line at 1x.
# BENCH_COUNT=instructions counts instructions with callgrind instead of timing (for a
# loaded machine; smaller scales suit it, e.g. BENCH_SCALES="1 2 4").
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_hdlx2 package-imports
scales=${BENCH_SCALES:-"1 4 16"}

source scripts/bench/measure.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_imports.XXXXXX")
trap 'rm -rf "$work"' EXIT

generate() {
  python3 - "$1" "$2" <<'EOF'
import sys
k, path = int(sys.argv[1]), sys.argv[2]
names, exporters, modules = 20000 * k, 200 * k, 500 * k
with open(path, "w") as f:
    f.write("package p;\n")
    for i in range(names):
        f.write(f"  localparam logic [7:0] n{i} = 8'd{i % 256};\n")
    f.write("endpackage\n")
    for r in range(exporters):
        f.write(f"package r{r};\n  import p::*;\n")
        for j in range(20):
            f.write(f"  export p::n{(r * 20 + j) % names};\n")
        f.write("endpackage\n")
    for m in range(modules):
        r = m % exporters
        f.write(f"module m{m}(output logic [7:0] o, output logic [7:0] q);\n  import p::*;\n  import r{r}::*;\n")
        own = " ^ ".join(f"n{(m * 37 + j * 101) % names}" for j in range(20))
        passed = " ^ ".join(f"n{(r * 20 + j) % names}" for j in range(20))
        f.write(f"  assign o = {own};\n  assign q = {passed};\nendmodule\n")
EOF
}

unit=$(measure_unit)
per_unit=$([ "$unit" = Minstr ] && echo "instr per line" || echo "us per line")
printf "%-6s %10s %12s %14s %10s\n" scale lines "$unit" "$per_unit" ratio
base=""
status=0
for k in $scales; do
  src="$work/design_$k.sv"
  generate "$k" "$src"
  lines=$(wc -l < "$src")
  best=$(measure "$work" "$hdlx2" -m sv2017 "$src")
  if grep -q ': ERROR: ' "$work/out"; then
    echo "bench/package-imports.sh: hdlx2 reported errors at ${k}x:" >&2
    head -20 "$work/out" >&2
    exit 1
  fi
  per_line=$(awk -v t="$best" -v n="$lines" 'BEGIN { printf "%.3f", t * 1e6 / n }')
  [ -n "$base" ] || base=$per_line
  ratio=$(awk -v a="$per_line" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
  printf "%-6s %10d %12.2f %14s %10s\n" "${k}x" "$lines" "$best" "$per_line" "$ratio"
  awk -v r="$ratio" 'BEGIN { exit !(r > 1.2) }' && status=1
done
if [ "$status" -eq 0 ]; then echo "target met: time per line within 20% of 1x"; else echo "target missed: time per line grows more than 20%"; fi
