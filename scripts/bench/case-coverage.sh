#!/usr/bin/env bash
# Usage: bash scripts/bench/case-coverage.sh
#
# Benchmark of case item coverage (full and parallel analysis): builds the driver
# case-coverage.cpp in the user's build (build/, or BENCH_BUILD) and prints the times.
# Target: a 256-bit selector with 256 one-hot casez items in under 10 ms.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program case-coverage
"$bench"
