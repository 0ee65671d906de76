#!/usr/bin/env bash
# Usage: bash scripts/bench/copy.sh [FILE...]
#
# Benchmark of the Verilog tree copy: builds the driver copy.cpp in the user's build (build/,
# or BENCH_BUILD) and prints, for simlib.v and simcells.v of the installed Yosys (or the files
# given), the analysis time, the time of copying every unit and their ratio.
# Target: copying every unit takes at most half the time the analysis took.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program copy
if [ $# -eq 0 ]; then
  set -- /usr/share/yosys/simlib.v /usr/share/yosys/simcells.v
fi
"$bench" "$@"
