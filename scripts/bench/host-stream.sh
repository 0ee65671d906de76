#!/usr/bin/env bash
# Usage: bash scripts/bench/host-stream.sh [FILE...]
#
# The cost of reading source files through the host's input stream (HDLX2_ISTREAM) against the
# kernel's own stream: the yosys simulation models (simlib.v, simcells.v) and the first 50 MB
# set of the generated corpus (scripts/bench/corpus.sh) analysed both ways in one process, in
# the user's build (build/, or BENCH_BUILD), best of BENCH_RUNS runs each (default 5). With
# files, they are the corpus instead. Prints its figures and whether the host's stream costs at
# most 2% more.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_program host-stream

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_host_stream.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ $# -gt 0 ]; then
  for f in "$@"; do
    [ -f "$f" ] || { echo "host-stream: no file '$f'" >&2; exit 2; }
    echo "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")"
  done > "$work/list"
  corpus="the given files"
else
  cache=$(bash scripts/bench/corpus.sh)
  : > "$work/list"
  for m in simlib.v simcells.v; do
    [ -f "/usr/share/yosys/$m" ] && echo "/usr/share/yosys/$m" >> "$work/list"
  done
  cat "$cache/set0.f" >> "$work/list"
  corpus="yosys models and generated set 0"
fi
bytes=$(xargs -d '\n' cat < "$work/list" | wc -c)
echo "corpus: $corpus, $(wc -l < "$work/list") files, $(awk -v b="$bytes" 'BEGIN {printf "%.1f", b / 1e6}') MB"
"$bench" --runs "${BENCH_RUNS:-5}" -f "$work/list" | tee "$work/out"
ratio=$(awk -F= '/host_over_kernel/ {print $2}' "$work/out")
if awk -v r="$ratio" 'BEGIN {exit !(r <= 1.02)}'; then
  echo "met:    host stream within 2% of the kernel's ($(awk -v r="$ratio" 'BEGIN {printf "%+.1f%%", (r - 1) * 100}'))"
else
  echo "missed: host stream within 2% of the kernel's ($(awk -v r="$ratio" 'BEGIN {printf "%+.1f%%", (r - 1) * 100}'))"
fi
