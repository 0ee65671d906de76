#!/usr/bin/env bash
# Usage: bash scripts/bench/netlist-passes.sh
#
# Benchmark of the post-elaboration netlist passes: builds the driver netlist-passes.cpp in the
# user's build (build/, or BENCH_BUILD) and runs it for 10k, 100k and 1M cells, with the
# default settings and with set/reset and wide-operator inference on. Each run is its own
# process, so the peak memory belongs to one size. A size runs RUNS times (default 5) and its
# figures are those of the run of median processor time: a 10k run lasts a tenth of a second,
# and single runs of it on a shared machine vary twofold. Prints the figures and the
# largest-to-smallest ratio of the time per cell (linear passes keep it at most 2), elapsed
# and processor time.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program netlist-passes
for mode in defaults inference; do
  first=""
  first_cpu=""
  for cells in 10000 100000 1000000; do
    line=$(for ((run = 0; run < ${RUNS:-5}; run++)); do "$bench" "$cells" "$mode"; done |
      sed 's/.*cpu_per_cell_ns=\([0-9.]*\).*/\1 &/' | sort -n | awk '{ l[NR] = $0 } END { print l[int((NR + 1) / 2)] }' |
      cut -d' ' -f2-)
    echo "$line"
    ns=$(echo "$line" | sed -n 's/.*ns_per_cell=\([0-9.]*\).*/\1/p')
    cpu=$(echo "$line" | sed -n 's/.*cpu_per_cell_ns=\([0-9.]*\).*/\1/p')
    [ -z "$first" ] && first=$ns
    [ -z "$first_cpu" ] && first_cpu=$cpu
    last=$ns
    last_cpu=$cpu
  done
  awk -v a="$first" -v b="$last" -v c="$first_cpu" -v d="$last_cpu" -v m="$mode" \
    'BEGIN { printf "%s: largest/smallest time per cell = %.2f (processor time %.2f)\n", m, b / a, d / c }'
done
