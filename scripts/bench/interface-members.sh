#!/usr/bin/env bash
# Usage: bash scripts/bench/interface-members.sh [MEMBERS...]   (default 5000 20000)
#
# How RTL elaboration grows with the members of an interface: `hdlx2 --elaborate` of a top
# holding an interface instance of N one-bit members, each driven from a bit of an input, and a unit
# taking the instance through a modport port of all N members (one port per member) that
# reduces them to an output; the top has an interface port of the N members as well (N ports of
# its netlist), reduced to a second output. Prints processor seconds of the user's build (build/tools/hdlx2,
# or BENCH_HDLX2), the time per member against the smallest count, the peak memory per member
# and the errors. Not a test.
#
# BENCH_RUNS (default 3) sets the number of runs; the best is kept. BENCH_COUNT=instructions
# counts instructions with callgrind instead.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 interface-members
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(5000 20000)
unit=$(measure_unit)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_interface_members.XXXXXX")
trap 'rm -rf "$work"' EXIT
per_unit=$([ "$unit" = Minstr ] && echo "instr/member" || echo "us/member")
printf "%-9s %8s %13s %7s %12s %s\n" "members" "$unit" "$per_unit" "ratio" "KB/member" "errors"
base=""
for n in "${counts[@]}"; do
  file="$work/members$n.sv"
  awk -v n="$n" 'BEGIN {
    print "interface wide_if;"
    for (i = 0; i < n; i++) printf "  logic m%d;\n", i
    printf "  modport dst ("
    for (i = 0; i < n; i++) printf "%sinput m%d", (i ? ", " : ""), i
    print ");"
    print "endinterface"
    print "module sink (wide_if.dst b, output logic y);"
    printf "  assign y = 1'\''b0"
    for (i = 0; i < n; i++) printf " ^ b.m%d", i
    print ";"
    print "endmodule"
    print "module top (input logic [63:0] a, wide_if.dst p, output logic y, output logic z);"
    printf "  assign z = 1'\''b1"
    for (i = 0; i < n; i++) printf " ^ p.m%d", i
    print ";"
    print "  wide_if u ();"
    for (i = 0; i < n; i++) printf "  assign u.m%d = a[%d];\n", i, i % 64
    print "  sink s (.b(u.dst), .y(y));"
    print "endmodule"
  }' > "$file"
  args=(-m sv2017 --elaborate --top top -o "$work/net.v" "$file")
  best=$(measure "$work" "$tool" "${args[@]}")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  /usr/bin/time -f '%M' -o "$work/mem" "$tool" "${args[@]}" > /dev/null 2>&1 || true
  kb=$(awk -v m="$(cat "$work/mem")" -v n="$n" 'BEGIN {printf "%.2f", m / n}')
  per=$(awk -v s="$best" -v n="$n" 'BEGIN {printf "%.3f", s / n * 1e6}')
  [ -n "$base" ] || base=$per
  awk -v n="$n" -v s="$best" -v p="$per" -v b="$base" -v k="$kb" -v e="$errors" \
    'BEGIN {printf "%-9d %8.2f %13.3f %7.2f %12s %d\n", n, s, p, (b > 0 ? p / b : 0), k, e}'
done
