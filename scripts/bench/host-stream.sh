#!/usr/bin/env bash
# The cost of reading source files through the host's input stream (HDLX2_ISTREAM) against the
# kernel's own stream: the yosys simulation models (simlib.v, simcells.v) and the first 50 MB
# set of the generated corpus (scripts/bench-corpus.sh) analysed both ways in one process, in
# a Release build (build-release/), best of BENCH_RUNS runs each (default 5). Not a test: it
# prints its figures and whether the host's stream costs at most 2% more.
#
#   bash scripts/bench/host-stream.sh [FILE...]
#
# With files, they are the corpus instead.
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
cd "$(dirname "$0")/../.."
root=$(pwd)
build=${BUILD_DIR:-build-release}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null ||
    { echo "host-stream: cannot configure the Release build in $build" >&2; exit 2; }
fi
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
  { echo "host-stream: $build is not a Release build" >&2; exit 2; }
cmake --build "$build" -j 4 --target bench_host_stream > /dev/null ||
  { echo "host-stream: building bench_host_stream in $build failed" >&2; exit 2; }
bench="$root/$build/tools/bench_host_stream"
[ -x "$bench" ] || { echo "host-stream: $bench is missing" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_host_stream.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ $# -gt 0 ]; then
  for f in "$@"; do
    [ -f "$f" ] || { echo "host-stream: no file '$f'" >&2; exit 2; }
    echo "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")"
  done > "$work/list"
  corpus="the given files"
else
  cache=$(bash scripts/bench-corpus.sh)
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
