#!/usr/bin/env bash
# Usage: bash scripts/bench/const-eval.sh
#
# Benchmark of constant evaluation: builds the driver const-eval.cpp in the user's build
# (build/, or BENCH_BUILD) and prints the times of evaluating parameters as
# `hdlx2 --param-values` does: a constant function of 10^4, 10^5 and 10^6 loop passes and a
# chain of 10^4 and 10^5 parameters, each using the one before. Exits 1 when a target is
# missed: 10 times the size within 11 times the time, and a loop pass no dearer than one of
# iverilog elaborating the same function (compared only when iverilog is installed).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program const-eval
"$bench"
