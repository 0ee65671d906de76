#!/usr/bin/env bash
# Usage: bash scripts/bench/items.sh
#
# Benchmark of module-item construction with comment capture: builds the driver items.cpp in
# the user's build (build/, or BENCH_BUILD) and prints the times.
# Target: 100,000 declarations with comment capture on build, take their comments and delete
# in under 1 s, within 2x of the same body without comments.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program items
"$bench"
