#!/usr/bin/env bash
# Usage: bash scripts/bench/literals.sh
#
# Benchmark of the Verilog literal reader: builds the driver literals.cpp in the user's build
# (build/, or BENCH_BUILD) and prints the times of reading hexadecimal and decimal literals.
# Targets: 1,000,000 hexadecimal digits under 50 ms, 100,000 decimal digits of size 400,000
# under 0.5 s, and times that grow linearly with the number of digits.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program literals
"$bench"
