#!/usr/bin/env bash
# Usage: bash scripts/bench/rtl-values.sh
#
# Benchmark of the RTL value operations: builds the driver rtl-values.cpp in the user's build
# (build/, or BENCH_BUILD) and prints the milliseconds of Addition, Equality, LessThan,
# CreateSelector and MergeNetsUnderCondition on net values of 4,096, 16,384 and 65,536 bits.
# Exits 1 when a target is missed (at most 4.4 times as long for four times the width; two
# 65,536-bit constants folded under 20 ms; 2 ** 2147483647 on integers under 1 ms).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program rtl-values
"$bench"
