#!/usr/bin/env bash
# Usage: bash scripts/bench/slow-designs.sh [FILE...]
#
# RTL elaboration and writing of the slowest designs of the test data: `hdlx2 -m sv2017
# --elaborate -o out.v FILE` on each file (by default the realistic designs crypto_path,
# cache_assoc, kq_l1d_plru_wb_sv, nor_flash_behav_v2k and kq_icache_v2005 and the golden
# neg_s37_declared_ranges), against `yosys -p "read_verilog -sv FILE; hierarchy -auto-top;
# proc"` when yosys is installed and reads the file. Prints per file the processor seconds of
# hdlx2 (the best of BENCH_RUNS, default 1), its peak memory in MiB, the size of the netlist
# written, yosys' seconds and MiB and how many times faster hdlx2 is. BENCH_COUNT=instructions
# counts hdlx2's instructions with callgrind instead (no yosys run). Not a test.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 slow-designs
BENCH_RUNS=${BENCH_RUNS:-1}
source scripts/bench/measure.sh
unit=$(measure_unit)
yosys_tool=$(command -v yosys || true)
[ "$bench_count" = time ] || yosys_tool=""

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  realistic=tests/tools/data/conformance/realistic
  files=("$realistic/crypto_path.sv" "$realistic/cache_assoc.sv" "$realistic/kq_l1d_plru_wb_sv.sv"
    "$realistic/nor_flash_behav_v2k.v" "$realistic/kq_icache_v2005.v" tests/tools/data/golden/neg_s37_declared_ranges.sv)
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_slow_designs.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Peak resident MiB and processor seconds of one run of the command.
peak_and_cpu() {
  /usr/bin/time -f '%M %U %S' -o "$work/peak" "$@" > "$work/peak_out" 2>&1 || true
  awk 'END {printf "%.0f %.2f\n", $1 / 1024, $2 + $3}' "$work/peak"
}

printf '%-32s %10s %8s %9s %8s %8s %8s\n' file "hdlx2 $unit" MiB "netlist" "yosys s" "y MiB" faster
for file in "${files[@]}"; do
  [ -f "$file" ] || { echo "bench/slow-designs.sh: no file $file" >&2; exit 2; }
  abs=$(cd "$(dirname "$file")" && pwd)/$(basename "$file")
  rm -f "$work/out.v"
  figure=$(cd "$work" && measure "$work" "$hdlx2" -m sv2017 --elaborate -o out.v "$abs")
  mib=-
  [ "$bench_count" = time ] && mib=$(cd "$work" && peak_and_cpu "$hdlx2" -m sv2017 --elaborate -o out.v "$abs" | cut -d' ' -f1)
  size=$( [ -f "$work/out.v" ] && du -m "$work/out.v" | cut -f1 || echo 0)M
  ysec=- ymib=- faster=-
  if [ -n "$yosys_tool" ]; then
    read -r ymib ysec < <(peak_and_cpu "$yosys_tool" -q -p "read_verilog -sv $abs; hierarchy -auto-top; proc")
    if grep -q 'ERROR' "$work/peak_out"; then ysec=- ymib=- faster="(yosys refuses)"; else
      faster=$(awk -v h="$figure" -v y="$ysec" 'BEGIN {if (h > 0) printf "%.1fx", y / h; else print "-"}'); fi
  fi
  printf '%-32s %10s %8s %9s %8s %8s %8s\n' "$(basename "$file")" "$figure" "$mib" "$size" "$ysec" "$ymib" "$faster"
done
