#!/usr/bin/env bash
# Usage: bash scripts/bench/interface-instances.sh [SHAPE...]   (default: instances arrays)
#
# RTL elaboration of designs connected through interface instances, written by
# scripts/bench/interface-instances.py: `hdlx2 -m sv2017 --elaborate --top T -o out.v` of n and
# 4n lanes (BENCH_SIZES, default "1000 4000"; the loop limit stops at 5,000), each lane an interface instance between a producer
# and a consumer on two modports (instances), or groups of four lanes in an interface array bound
# element by element and whole to an array port (arrays). Prints per size hdlx2's processor
# seconds (best of BENCH_RUNS, default 1), peak MiB, the growth from the size before (near 4x is
# linear) and, where yosys is installed and reads the file within BENCH_YOSYS_TIMEOUT seconds
# (default 300), `yosys -p "read_verilog -sv F; hierarchy -top T; proc; flatten"`: its seconds,
# MiB and how many times faster hdlx2 is (BENCH_YOSYS=0: no yosys run). BENCH_COUNT=instructions
# counts instructions with callgrind instead (no yosys run). Not a test.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 interface-instances
BENCH_RUNS=${BENCH_RUNS:-1}
source scripts/bench/measure.sh
unit=$(measure_unit)
yosys_tool=$(command -v yosys || true)
[ "$bench_count" = time ] && [ "${BENCH_YOSYS:-1}" != 0 ] || yosys_tool=""
timeout_s=${BENCH_YOSYS_TIMEOUT:-300}

shapes=("$@")
[ ${#shapes[@]} -gt 0 ] || shapes=(instances arrays)
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_interface_instances.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Peak resident MiB, processor seconds and exit status of one run of the command.
peak_and_cpu() {
  local rc=0
  /usr/bin/time -f '%M %U %S' -o "$work/peak" "$@" > "$work/peak_out" 2>&1 || rc=$?
  awk -v rc="$rc" 'END {printf "%.0f %.2f %d\n", $1 / 1024, $2 + $3, rc}' "$work/peak"
}

printf '%-9s %7s %10s %7s %7s %4s %8s %8s %8s\n' shape size "hdlx2 $unit" MiB growth rc "yosys s" "y MiB" faster
for shape in "${shapes[@]}"; do
  before=""
  for n in ${BENCH_SIZES:-1000 4000}; do
    file="$work/${shape}_$n.sv"
    python3 scripts/bench/interface-instances.py "$shape" "$n" > "$file" || exit 2
    read -r mib cpu rc < <(cd "$work" && peak_and_cpu "$hdlx2" -m sv2017 --elaborate --top T -o out.v "$file")
    figure=$cpu
    if [ "$bench_count" != time ] || [ "$BENCH_RUNS" -gt 1 ]; then
      figure=$(cd "$work" && measure "$work" "$hdlx2" -m sv2017 --elaborate --top T -o out.v "$file")
      [ "$bench_count" = time ] && figure=$(awk -v a="$figure" -v b="$cpu" 'BEGIN {print (a < b ? a : b)}')
    fi
    growth=-
    [ -n "$before" ] && growth=$(awk -v a="$figure" -v b="$before" 'BEGIN {if (b > 0) printf "%.1fx", a / b; else print "-"}')
    before=$figure
    ysec=- ymib=- faster=-
    if [ -n "$yosys_tool" ]; then
      read -r ymib ysec _ < <(peak_and_cpu timeout "$timeout_s" "$yosys_tool" -q -p \
        "read_verilog -sv $file; hierarchy -top T; proc; flatten")
      if grep -q 'status 124' "$work/peak"; then
        ysec=">$timeout_s" ymib=- faster="(timeout)"
      elif grep -q 'ERROR' "$work/peak_out"; then
        ysec=- ymib=- faster="(refused)"
      else
        faster=$(awk -v h="$figure" -v y="$ysec" 'BEGIN {if (h > 0) printf "%.1fx", y / h; else print "-"}')
      fi
    fi
    printf '%-9s %7s %10s %7s %7s %4s %8s %8s %8s\n' "$shape" "$n" "$figure" "$mib" "$growth" "$rc" "$ysec" "$ymib" "$faster"
  done
done
