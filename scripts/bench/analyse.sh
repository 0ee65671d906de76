#!/usr/bin/env bash
# Usage: bash scripts/bench/analyse.sh [FILE|DIR...]
#
# Analysis speed and memory of hdlx2 (preprocess, parse, parse trees) against
# `verilator --lint-only -Wno-fatal`, in the user's build (build/tools/hdlx2, or BENCH_HDLX2).
# Not a test: it prints its figures and whether the targets are met.
#
# Without arguments the corpus is generated once, deterministically, by
# scripts/bench/corpus.py into ${XDG_CACHE_HOME:-$HOME/.cache}/hdlx2-bench (four sets of
# 50 MB of varied RTL in some 1,300 files each, a tenth of it verification code, made anew
# when the generator changes), plus the yosys simulation models; BENCH_CORPUS=rtl takes the
# sets without verification code (scripts/bench/corpus.sh). hdlx2 runs on 1, 2 and 4 sets;
# Verilator on the first set. With arguments the given files (a directory: its .v and .sv
# files) are the corpus, and the runs at 2x and 4x are left out (the same file given twice
# analyses to different work).
# Verilator runs once (it takes minutes and gigabytes; BENCH_VERILATOR_RUNS overrides that).
# Each hdlx2 figure is the best of 3 runs (BENCH_RUNS overrides the count) by processor time (user
# and system; the wall-clock time of that run is shown too), with its peak resident memory,
# as /usr/bin/time -v reports them. MB/s is source megabytes per processor second.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_hdlx2 analyse
runs=${BENCH_RUNS:-3}
verilator_runs=${BENCH_VERILATOR_RUNS:-1}
sets_mb=50

command -v /usr/bin/time > /dev/null || { echo "bench/analyse.sh: /usr/bin/time is missing" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_analyse.XXXXXX")
trap 'rm -rf "$work"' EXIT

# ---- the corpus: file lists 1x (and 2x, 4x) ----
scaled=0
if [ $# -gt 0 ]; then
  : > "$work/list1"
  for arg in "$@"; do
    if [ -d "$arg" ]; then
      find "$(cd "$arg" && pwd)" -type f \( -name '*.v' -o -name '*.sv' \) | sort >> "$work/list1"
    elif [ -f "$arg" ]; then
      echo "$(cd "$(dirname "$arg")" && pwd)/$(basename "$arg")" >> "$work/list1"
    else
      echo "bench/analyse.sh: no file or directory '$arg'" >&2
      exit 2
    fi
  done
  [ -s "$work/list1" ] || { echo "bench/analyse.sh: no .v or .sv file given" >&2; exit 2; }
  corpus_name="the given files"
else
  cache=$(bash scripts/bench/corpus.sh)
  models=()
  for m in simlib.v simcells.v; do
    [ -f "/usr/share/yosys/$m" ] && models+=("/usr/share/yosys/$m")
  done
  { printf '%s\n' "${models[@]}"; cat "$cache/set0.f"; } > "$work/list1"
  { cat "$work/list1" "$cache/set1.f"; } > "$work/list2"
  { cat "$work/list2" "$cache/set2.f" "$cache/set3.f"; } > "$work/list4"
  scaled=1
  corpus_name="generated ${BENCH_CORPUS:-mixed} code (${sets_mb} MB a set) and ${#models[@]} yosys models"
fi

bytes_of() { xargs -d '\n' cat < "$1" | wc -c; }

# Best of $runs of one command: sets best_s (processor seconds, user and system), best_wall
# and best_kb (peak resident memory) of that run. Processor time is the measure, as the
# machine may be shared. The command's output goes to $work/out; a non-zero exit is reported.
measure() {
  local label=$1; shift
  best_s="" best_wall="" best_kb=""
  for ((run = 0; run < runs; run++)); do
    local status=0
    /usr/bin/time -v -o "$work/time" "$@" > "$work/out" 2>&1 || status=$?
    if [ "$status" -ne 0 ] && [ "$run" -eq 0 ]; then
      echo "note: $label exited with status $status; first lines of its output:"
      grep -m 5 -E 'ERROR|Error' "$work/out" | sed 's/^/  /' || true
    fi
    local cpu wall kb
    cpu=$(awk -F': ' '/User time \(seconds\)|System time \(seconds\)/ {s += $2} END {print s}' "$work/time")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' "$work/time")
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
    if [ -z "$best_s" ] || awk -v a="$cpu" -v b="$best_s" 'BEGIN {exit !(a < b)}'; then
      best_s=$cpu best_wall=$wall best_kb=$kb
    fi
  done
}

declare -A secs kbs srcbytes
row() { # name bytes cpu-seconds wall-seconds kb
  awk -v n="$1" -v b="$2" -v s="$3" -v w="$4" -v k="$5" 'BEGIN {
    printf "%-14s %10.1f %8.2f %8.2f %8.2f %10.1f %13.1f\n", n, b / 1e6, s, w, b / 1e6 / s, k / 1024, k * 1024 / b }'
}

printf '\ncorpus: %s\n' "$corpus_name"
printf '%-14s %10s %8s %8s %8s %10s %13s\n' run "source MB" "cpu s" "wall s" "MB/s" "peak MB" "peak B/src B"
scales=(1)
[ "$scaled" -eq 1 ] && scales=(1 2 4)
for x in "${scales[@]}"; do
  srcbytes[$x]=$(bytes_of "$work/list$x")
  measure "hdlx2 ${x}x" "$hdlx2" -m sv2017 -f "$work/list$x"
  if grep -q ': ERROR: ' "$work/out"; then
    echo "note: hdlx2 ${x}x reported $(grep -c ': ERROR: ' "$work/out") errors, for example:"
    grep -m 3 ': ERROR: ' "$work/out" | sed 's/^/  /'
  fi
  secs[$x]=$best_s kbs[$x]=$best_kb
  row "hdlx2 ${x}x" "${srcbytes[$x]}" "$best_s" "$best_wall" "$best_kb"
done

have_verilator=0
if command -v verilator > /dev/null; then
  have_verilator=1
  runs=$verilator_runs measure "verilator 1x" verilator --lint-only -Wno-fatal -f "$work/list1"
  v_s=$best_s v_kb=$best_kb
  row "verilator 1x" "${srcbytes[1]}" "$v_s" "$best_wall" "$v_kb"
else
  echo "verilator is not installed: no comparison"
fi

# ---- the targets ----
check() { # text condition-in-awk value...
  local text=$1 cond=$2; shift 2
  if awk "BEGIN {exit !($cond)}"; then echo "  met:    $text"; else echo "  missed: $text"; fi
}
echo
echo "targets:"
rate1=$(awk -v b="${srcbytes[1]}" -v s="${secs[1]}" 'BEGIN {print b / 1e6 / s}')
per_byte=$(awk -v b="${srcbytes[1]}" -v k="${kbs[1]}" 'BEGIN {print k * 1024 / b}')
check "hdlx2 at least 13 MB/s (${rate1})" "$rate1 >= 13"
check "hdlx2 at most 40 peak bytes per source byte ($(printf %.1f "$per_byte"))" "$per_byte <= 40"
if [ "$have_verilator" -eq 1 ]; then
  speedup=$(awk -v a="${secs[1]}" -v b="$v_s" 'BEGIN {print b / a}')
  check "hdlx2 at least 10x Verilator's rate ($(printf %.1f "$speedup")x)" "$speedup >= 10"
fi
if [ "$scaled" -eq 1 ]; then
  t4=$(awk -v a="${secs[1]}" -v b="${secs[4]}" 'BEGIN {print b / a}')
  m4=$(awk -v a="${kbs[1]}" -v b="${kbs[4]}" 'BEGIN {print b / a}')
  src4=$(awk -v a="${srcbytes[1]}" -v b="${srcbytes[4]}" 'BEGIN {printf "%.2f", b / a}')
  check "time at 4x within 4.4x of 1x ($(printf %.2f "$t4")x for ${src4}x the source)" "$t4 <= 4.4"
  check "memory at 4x within 4.4x of 1x ($(printf %.2f "$m4")x)" "$m4 <= 4.4"
fi
