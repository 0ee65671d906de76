#!/usr/bin/env bash
# Usage: bash scripts/bench/deep-processes.sh [SHAPE...]
#
# RTL elaboration of long and deep always blocks written by scripts/bench/deep-processes.py:
# `hdlx2 -m sv2017 --elaborate -o out.v` on a 1 MB stack, at the sizes BENCH_SIZES names for
# the shape (default per shape: an else-if chain of 10,000 and 40,000 branches, one of 5,000
# and 20,000 in always_ff with three targets, a case of 7,500 and 30,000 items, ifs and cases nested 250 and
# 900 deep, 10,000 and 40,000 assignments in a row to one variable, to the bits of a vector,
# of non-blocking writes to the bits of a register, as many variables with an if each, and as
# many words of a memory variable written and read; chains and cases whose branches write
# different targets: 2,500 and 10,000 bits of a vector, 10,000 and 40,000 variables, 5,000 and
# 20,000 registers in always_ff, a case of 7,500 and 30,000 items, a case writing one of
# 2,500 and 10,000 bits of a vector per item).
# Prints per size hdlx2's processor seconds (best of BENCH_RUNS, default 1), peak MiB, the
# growth of the time from the size before (a size four times the one before: near 4x is
# linear, 16x quadratic) and, where yosys is installed and finishes within
# BENCH_YOSYS_TIMEOUT seconds (default 300), `yosys -p "read_verilog -sv F; proc; opt -fast"`:
# its seconds, MiB and how many times faster hdlx2 is (BENCH_YOSYS=0: no yosys run).
# BENCH_COUNT=instructions counts instructions with callgrind instead (no yosys run). Not a
# test.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 deep-processes
BENCH_RUNS=${BENCH_RUNS:-1}
source scripts/bench/measure.sh
unit=$(measure_unit)
yosys_tool=$(command -v yosys || true)
[ "$bench_count" = time ] && [ "${BENCH_YOSYS:-1}" != 0 ] || yosys_tool=""
timeout_s=${BENCH_YOSYS_TIMEOUT:-300}

shapes=("$@")
[ ${#shapes[@]} -gt 0 ] || shapes=(elsif elsif_ff case nested nestcase seq bits vars nbabits words elsif_bits elsif_vars
  elsif_ff_vars case_vars case_bits)
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_deep_processes.XXXXXX")
trap 'rm -rf "$work"' EXIT

sizes_of() {
  if [ -n "${BENCH_SIZES:-}" ]; then echo "$BENCH_SIZES"; return; fi
  case "$1" in
    case | case_vars) echo "7500 30000" ;;
    elsif_ff | elsif_ff_vars) echo "5000 20000" ;;
    elsif_bits | case_bits) echo "2500 10000" ;;
    nested | nestcase) echo "250 900" ;;
    *) echo "10000 40000" ;;
  esac
}

# Peak resident MiB, processor seconds and exit status of one run of the command (hdlx2's on
# a 1 MB stack).
peak_and_cpu() {
  local rc=0
  /usr/bin/time -f '%M %U %S' -o "$work/peak" "$@" > "$work/peak_out" 2>&1 || rc=$?
  awk -v rc="$rc" 'END {printf "%.0f %.2f %d\n", $1 / 1024, $2 + $3, rc}' "$work/peak"
}

printf '%-9s %7s %10s %7s %7s %4s %8s %8s %8s\n' shape size "hdlx2 $unit" MiB growth rc "yosys s" "y MiB" faster
for shape in "${shapes[@]}"; do
  before=""
  for n in $(sizes_of "$shape"); do
    file="$work/${shape}_$n.sv"
    python3 scripts/bench/deep-processes.py "$shape" "$n" > "$file" || exit 2
    read -r mib cpu rc < <(cd "$work" && ulimit -s 1024 && peak_and_cpu "$hdlx2" -m sv2017 --elaborate -o out.v "$file")
    # More runs (or the instruction count) only where asked: the first run gave the figure.
    figure=$cpu
    if [ "$bench_count" != time ] || [ "$BENCH_RUNS" -gt 1 ]; then
      figure=$(cd "$work" && ulimit -s 1024 && measure "$work" "$hdlx2" -m sv2017 --elaborate -o out.v "$file")
      [ "$bench_count" = time ] && figure=$(awk -v a="$figure" -v b="$cpu" 'BEGIN {print (a < b ? a : b)}')
    fi
    growth=-
    [ -n "$before" ] && growth=$(awk -v a="$figure" -v b="$before" 'BEGIN {if (b > 0) printf "%.1fx", a / b; else print "-"}')
    before=$figure
    ysec=- ymib=- faster=-
    if [ -n "$yosys_tool" ]; then
      read -r ymib ysec _ < <(peak_and_cpu timeout "$timeout_s" "$yosys_tool" -q -p "read_verilog -sv $file; proc; opt -fast")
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
