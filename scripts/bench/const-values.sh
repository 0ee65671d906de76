#!/usr/bin/env bash
# Usage: bash scripts/bench/const-values.sh
#
# Benchmark of the four-state bit strings of constant evaluation: builds the driver
# const-values.cpp in the user's build (build/, or BENCH_BUILD) and prints nanoseconds per
# operation at widths 64, 1024 and 65536 and the time of a wide power. Exits 1 when a target is
# missed (Add of two 65,536-bit strings under 1 ms; a 65-bit power by a 64-bit exponent under
# 10 ms; Add, Subtract, Resize and Equal linear, Multiply and Divide at most quadratic).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program const-values
"$bench"
