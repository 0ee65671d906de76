#!/usr/bin/env bash
# Usage: bash scripts/bench/file-sort.sh [--scan-only | --order-only | --scan-once | --order-once N]
#
# Figures of the source-file ordering: builds the driver file-sort.cpp in the user's build
# (build/, or BENCH_BUILD) and prints the scan and the ordering of 10,000 packages with 50,000
# imports given shuffled and of four times that (and the same from 40,000 packages, where the
# figures are large enough to stand above the noise), and the scanning speed over about 50 MB
# of generated RTL. --scan-only or --order-only runs one part; --scan-once and --order-once N
# run one scan or one ordering, for a profiler.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program file-sort
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_file_sort.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bench" "$work" "$@"
