#!/usr/bin/env bash
# Usage: cache=$(bash scripts/bench/corpus.sh)
#
# The generated corpus of the benchmarks: scripts/bench/corpus.py writes four sets of 50 MB
# once into ${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench (anew when the generator changes);
# prints that directory. The sets are RTL with a tenth of verification code (classes,
# assertions, covergroups); with BENCH_CORPUS=rtl they are RTL only, in hdlx2-bench-rtl.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
kind=${BENCH_CORPUS:-mixed}
case "$kind" in
  mixed) cache="${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench" gen_args=() ;;
  rtl) cache="${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench-rtl" gen_args=(rtl) ;;
  *) echo "bench/corpus.sh: BENCH_CORPUS is 'mixed' or 'rtl', not '$kind'" >&2; exit 2 ;;
esac
stamp="$(sha256sum scripts/bench/corpus.py | cut -c1-16)-4x50-$kind"
if [ "$(cat "$cache/stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "generating the corpus in $cache (once) ..." >&2
  rm -rf "$cache"
  mkdir -p "$cache"
  python3 scripts/bench/corpus.py "$cache" 4 50 "${gen_args[@]}" >&2
  echo "$stamp" > "$cache/stamp"
fi
echo "$cache"
