#!/usr/bin/env bash
# Usage: bash scripts/bench/vhdl-scan.sh [--size MB]
#
# Benchmark of the VHDL scanner: builds the driver vhdl-scan.cpp in the user's build (build/, or
# BENCH_BUILD) and runs it. Targets: generated VHDL-2008 text (50 MB by default) scanned at
# 50 MB/s or more on one core; single tokens (identifier, string, comment, based literal) of 1M,
# 4M and 16M characters within 2x of each other in time per character; the same text in a
# translate_off region and in an excluded conditional-analysis branch skipped at least at
# scanning speed; 1M kept comments at most 2x the time of the same file without comment
# capture; the last three linear (n to 4n within 4.4x). Exit status 1 when a target is missed.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program vhdl-scan
work=$(mktemp -d "${TMPDIR:-/tmp}/vhdl_scan.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bench" --dir "$work" "$@"
