#!/usr/bin/env bash
# The generated RTL corpus of the benchmarks: scripts/bench_rtl_gen.py writes four sets of
# 50 MB once into ${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench (anew when the generator
# changes); prints that directory.
#
#   cache=$(bash scripts/bench-corpus.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
cache="${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench"
stamp="$(sha256sum scripts/bench_rtl_gen.py | cut -c1-16)-4x50"
if [ "$(cat "$cache/stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "generating the corpus in $cache (once) ..." >&2
  rm -rf "$cache"
  mkdir -p "$cache"
  python3 scripts/bench_rtl_gen.py "$cache" 4 50 >&2
  echo "$stamp" > "$cache/stamp"
fi
echo "$cache"
