#!/usr/bin/env bash
# Usage: bash scripts/bench/long-tokens.sh [path/to/hdlx2]
#
# Benchmark of the Verilog scanner on single long tokens: for one identifier, one string
# literal, one based number and one // comment of 1M, 4M and 16M characters (M = 2^20) it
# times the hdlx2 program on a generated file holding that token, subtracts the time of the
# same file with a one-character token, and prints the time per character. Scanning must be
# linear in the token length: the script fails when the time per character at 16M is more
# than twice that at 1M.
# Without a path it times the user's build (build/tools/hdlx2, or BENCH_HDLX2). RUNS (default
# 3) sets how many runs of each file are timed; the fastest counts. OPTIONS (default none) are
# passed to every run: OPTIONS=--sort times the dependency scan of the file as well.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
[ $# -eq 0 ] || BENCH_HDLX2=$1
source scripts/bench/common.sh
bench_hdlx2 long-tokens
tool=$hdlx2
runs=${RUNS:-3}
read -r -a options <<<"${OPTIONS:-}"
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_long_tokens.XXXXXX")
trap 'rm -rf "$work"' EXIT

kinds=(identifier string based comment)
sizes=(1 4 16)

# n copies of a character.
repeat_char() { head -c "$1" /dev/zero | tr '\0' "$2"; }

# Writes the file of one kind whose token is n characters long.
generate() {
  local kind=$1 n=$2 path=$3
  case $kind in
    identifier) { printf 'module t;\nwire a'; repeat_char $((n - 1)) b; printf ';\nendmodule\n'; } >"$path" ;;
    string) { printf 'module t;\ninitial $display("'; repeat_char $((n - 2)) s; printf '");\nendmodule\n'; } >"$path" ;;
    based) { printf "module t;\nwire [3:0] w = 4'h"; repeat_char "$n" f; printf ';\nendmodule\n'; } >"$path" ;;
    comment) { printf 'module t;\n// '; repeat_char $((n - 3)) c; printf '\nendmodule\n'; } >"$path" ;;
  esac
}

# Fastest of the runs, in nanoseconds; the program must exit with 0.
time_file() {
  local path=$1 best= i start end status
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    status=0
    "$tool" ${options[@]+"${options[@]}"} "$path" >/dev/null 2>"$work/stderr" || status=$?
    end=$(date +%s%N)
    if [ "$status" -ne 0 ]; then
      echo "bench/long-tokens.sh: $tool $path exited with $status:" >&2
      cat "$work/stderr" >&2
      exit 1
    fi
    if [ -z "$best" ] || [ $((end - start)) -lt "$best" ]; then best=$((end - start)); fi
  done
  echo "$best"
}

printf '%-11s %6s %10s %12s\n' kind chars seconds ns/char
failed=0
for kind in "${kinds[@]}"; do
  generate "$kind" 3 "$work/base.v"
  base=$(time_file "$work/base.v")
  first=
  for m in "${sizes[@]}"; do
    n=$((m * 1048576))
    generate "$kind" "$n" "$work/long.v"
    t=$(time_file "$work/long.v")
    per=$(awk -v t="$t" -v b="$base" -v n="$n" 'BEGIN { d = t - b; if (d < 0) d = 0; printf "%.2f", d / n }')
    printf '%-11s %5sM %10s %12s\n' "$kind" "$m" "$(awk -v t="$t" 'BEGIN { printf "%.3f", t / 1e9 }')" "$per"
    if [ -z "$first" ]; then
      first=$per
    else
      last=$per
    fi
  done
  ratio=$(awk -v a="$first" -v b="$last" 'BEGIN { if (a <= 0) a = 0.01; printf "%.2f", b / a }')
  verdict=ok
  if awk -v r="$ratio" 'BEGIN { exit !(r > 2.0) }'; then verdict=FAIL; failed=1; fi
  printf '%-11s 16M/1M time per character: %s (%s)\n' "$kind" "$ratio" "$verdict"
done
exit "$failed"
