#!/usr/bin/env bash
# Usage: bash scripts/bench/netlist-dump.sh
#
# Benchmark of the binary dump of the netlist database and of RAM blasting: builds the driver
# netlist-dump.cpp in the user's build (build/, or BENCH_BUILD) and runs it on the generated
# netlists of the passes benchmark (10k, 100k and 1M cells: dump and restore) and on RAMs of
# 1k, 16k and 64k bits (two write and two read ports: blasting). Each run is its own process.
# Prints the figures and, per series, the largest-to-smallest ratio of the time per cell or
# bit (a linear step keeps it at most 2).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program netlist-dump
file=$(mktemp "${TMPDIR:-/tmp}/netlist_dump.XXXXXX")
trap 'rm -f "$file"' EXIT
ratio() { awk -v a="$2" -v b="$3" -v m="$1" 'BEGIN { printf "%s: largest/smallest = %.2f\n", m, b / a }'; }
first_dump=""; first_restore=""
for cells in 10000 100000 1000000; do
  line=$("$bench" dump "$cells" "$file")
  echo "$line"
  dump=$(echo "$line" | sed -n 's/.*dump_ns_per_cell=\([0-9.]*\).*/\1/p')
  restore=$(echo "$line" | sed -n 's/.*restore_ns_per_cell=\([0-9.]*\).*/\1/p')
  [ -z "$first_dump" ] && first_dump=$dump && first_restore=$restore
  last_dump=$dump; last_restore=$restore
done
ratio "dump time per cell" "$first_dump" "$last_dump"
ratio "restore time per cell" "$first_restore" "$last_restore"
first=""
for bits in 1024 16384 65536; do
  line=$("$bench" blast "$bits")
  echo "$line"
  ns=$(echo "$line" | sed -n 's/.*ns_per_bit=\([0-9.]*\).*/\1/p')
  [ -z "$first" ] && first=$ns
  last=$ns
done
ratio "blasting time per RAM bit" "$first" "$last"
