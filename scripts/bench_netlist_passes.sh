#!/usr/bin/env bash
# Benchmark of the post-elaboration netlist passes: builds the benchmark program without
# sanitizers in build-bench/ and runs it for 10k, 100k and 1M cells, with the default
# settings and with set/reset and wide-operator inference on. Each run is its own process,
# so the peak memory belongs to one size. A size runs RUNS times (default 5) and its figures
# are those of the run of median processor time: a 10k run lasts a tenth of a second, and
# single runs of it on a shared machine vary twofold. Prints the figures and the
# largest-to-smallest ratio of the time per cell (linear passes keep it at most 2), elapsed
# and processor time.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHDLX2_SANITIZE=OFF > /dev/null
cmake --build build-bench --target db_passes_bench > /dev/null
bench=build-bench/tests/dravik/database/db_passes_bench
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
