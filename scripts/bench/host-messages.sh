#!/usr/bin/env bash
# Usage: bash scripts/bench/host-messages.sh
#
# The cost of kernel messages translated into host messages against the kernel's own console
# lines: one million kernel messages (a fixed mix of translated errors, warnings and infos with
# 0 to 5 arguments, untranslated ones and entries of the debug log, none a duplicate) through
# the kernel's printer, printed to /dev/null once by the kernel's console and once translated
# in the host's form, in the user's build (build/, or BENCH_BUILD; a Release build is the one
# to judge), best of BENCH_RUNS runs each (default 3). BENCH_MESSAGES changes the count.
# Prints its figures and whether the translation costs less than twice the console and its
# peak memory after all messages is within 10% of that after a quarter of them.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_program host-messages

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_host_messages.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bench" --runs "${BENCH_RUNS:-3}" --messages "${BENCH_MESSAGES:-1000000}" | tee "$work/out"
ratio=$(awk -F= '/translated_over_console/ {print $2}' "$work/out")
growth=$(awk -F= '/peak_growth/ {print $2}' "$work/out")
verdict() { if awk "BEGIN {exit !($1)}"; then echo "met:    $2"; else echo "missed: $2"; fi; }
verdict "$ratio < 2" "translated under 2x the console (${ratio}x)"
verdict "$growth <= 1.10" "peak memory after all within 10% of that after a quarter ($(awk -v g="$growth" 'BEGIN {printf "%+.1f%%", (g - 1) * 100}'))"
