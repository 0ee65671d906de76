#!/usr/bin/env bash
# The generated corpus of the benchmarks: scripts/bench_rtl_gen.py writes four sets of 50 MB
# once into ${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench (anew when the generator changes);
# prints that directory. The sets are RTL with a tenth of verification code (classes,
# assertions, covergroups); with BENCH_CORPUS=rtl they are RTL only, in hdlx2-bench-rtl.
#
#   cache=$(bash scripts/bench-corpus.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${BENCH_CORPUS:-mixed}
case "$kind" in
  mixed) cache="${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench" gen_args=() ;;
  rtl) cache="${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench-rtl" gen_args=(rtl) ;;
  *) echo "bench-corpus: BENCH_CORPUS is 'mixed' or 'rtl', not '$kind'" >&2; exit 2 ;;
esac
stamp="$(sha256sum scripts/bench_rtl_gen.py | cut -c1-16)-4x50-$kind"
if [ "$(cat "$cache/stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "generating the corpus in $cache (once) ..." >&2
  rm -rf "$cache"
  mkdir -p "$cache"
  python3 scripts/bench_rtl_gen.py "$cache" 4 50 "${gen_args[@]}" >&2
  echo "$stamp" > "$cache/stamp"
fi
echo "$cache"
