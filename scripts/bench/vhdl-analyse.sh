#!/usr/bin/env bash
# Usage: bash scripts/bench/vhdl-analyse.sh [--size MB] [--ghdl-4x]
#
# Benchmark of VHDL analysis: the host program of the user's build (build/, or BENCH_BUILD;
# BENCH_HDLX2 names another) against GHDL (ghdl -a --std=08) on generated VHDL-2008 RTL (the
# driver vhdl-analyse.cpp writes it: packages, entities and architectures with processes, a
# state machine, records, for- and if-generates and instances). Figures are processor time
# (user + system, best of three) and peak memory. Targets, for a Release build: hdlx2 at
# least 10x faster than GHDL on the same files; the 4x set within 4.4x of the 1x set. Exit
# status 1 when a target is missed, 2 when something needed is missing. Without GHDL the
# comparison is skipped.
#
#   --size MB   size of the 1x set (default 25); the 4x set is four times as large
#   --ghdl-4x   also time GHDL on the 4x set (three more long runs)
set -euo pipefail
size=25
ghdl_4x=0
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;;
    --size) size="${2:?--size needs a number of MB}"; shift 2 ;;
    --ghdl-4x) ghdl_4x=1; shift ;;
    *) echo "vhdl-analyse: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
case "$size" in ''|*[!0-9]*) echo "vhdl-analyse: --size takes a whole number of MB" >&2; exit 2 ;; esac
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 vhdl-analyse
tool=$hdlx2
bench_program vhdl-analyse
[ -x /usr/bin/time ] || { echo "vhdl-analyse: /usr/bin/time is needed for processor time and peak memory" >&2; exit 2; }
have_ghdl=0
command -v ghdl > /dev/null 2>&1 && have_ghdl=1

work=$(mktemp -d "${TMPDIR:-/tmp}/vhdl_analyse.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/x1" "$work/x4"
"$bench" "$work/x1" "$size" > "$work/x1.list"
"$bench" "$work/x4" $((size * 4)) > "$work/x4.list"
bytes() { local total=0 file; while read -r file; do total=$((total + $(stat -c %s "$file"))); done < "$1"; echo "$total"; }
bytes1=$(bytes "$work/x1.list")
bytes4=$(bytes "$work/x4.list")

# Runs a command three times (after PREPARE, untimed, when set); prints "SECONDS PEAK_KB" of
# the fastest run (user + system).
PREPARE=""
best_of_three() {
  local best="" best_kb="" seconds kb
  for _ in 1 2 3; do
    [ -n "$PREPARE" ] && eval "$PREPARE"
    if ! /usr/bin/time -o "$work/time.out" -f "%U %S %M" "$@" > "$work/run.out" 2> "$work/run.err"; then
      echo "vhdl-analyse: '$1' failed:" >&2
      tail -5 "$work/run.err" "$work/run.out" >&2
      return 1
    fi
    seconds=$(tail -1 "$work/time.out" | awk '{printf "%.3f", $1 + $2}')
    kb=$(tail -1 "$work/time.out" | awk '{print $3}')
    if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
      best_kb=$kb
    fi
  done
  echo "$best $best_kb"
}

mapfile -t files1 < "$work/x1.list"
mapfile -t files4 < "$work/x4.list"
# No warning or error: the generated text is valid VHDL-2008 to hdlx2 as well.
"$tool" --vhdl-std 2008 "${files1[@]}" > "$work/check.out" 2> "$work/check.err" || { echo "vhdl-analyse: hdlx2 refuses the generated text" >&2; tail -5 "$work/check.err" >&2; exit 1; }
if grep -q "WARNING\|ERROR" "$work/check.err" "$work/check.out"; then
  echo "vhdl-analyse: hdlx2 reports problems in the generated text:" >&2
  grep -m5 "WARNING\|ERROR" "$work/check.err" "$work/check.out" >&2
  exit 1
fi

result=$(best_of_three "$tool" --vhdl-std 2008 "${files1[@]}")
read -r h1 m1 <<< "$result"
result=$(best_of_three "$tool" --vhdl-std 2008 "${files4[@]}")
read -r h4 m4 <<< "$result"
mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
rate() { awk -v b="$1" -v s="$2" 'BEGIN { printf "%.1f", (s > 0 ? b / 1048576 / s : 0) }'; }
per_byte() { awk -v kb="$1" -v b="$2" 'BEGIN { printf "%.1f", kb * 1024 / b }'; }
echo "hdlx2 1x: $(mb "$bytes1") MB in ${h1} s ($(rate "$bytes1" "$h1") MB/s), peak $((m1 / 1024)) MB, $(per_byte "$m1" "$bytes1") bytes per source byte"
echo "hdlx2 4x: $(mb "$bytes4") MB in ${h4} s ($(rate "$bytes4" "$h4") MB/s), peak $((m4 / 1024)) MB, $(per_byte "$m4" "$bytes4") bytes per source byte"
scaling=$(awk -v a="$h4" -v b="$h1" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
missed=0
# Prints "TEXT: met" when the figure v meets the awk condition, else "TEXT: MISSED".
target() {
  if awk -v v="$2" "BEGIN { exit !($3) }"; then echo "$1: met"; else echo "$1: MISSED"; missed=1; fi
}
target "4x / 1x: ${scaling}x (target at most 4.4x)" "$scaling" "v <= 4.4"

if [ "$have_ghdl" = 0 ]; then
  echo "ghdl is not installed: the comparison with GHDL is skipped"
  exit "$missed"
fi
# GHDL's library files go to a directory of their own, emptied before each run.
PREPARE='rm -rf "$work/ghdl" && mkdir "$work/ghdl"'
result=$(best_of_three ghdl -a --std=08 --workdir="$work/ghdl" "${files1[@]}")
read -r g1 gm1 <<< "$result"
echo "ghdl -a --std=08 1x: ${g1} s ($(rate "$bytes1" "$g1") MB/s), peak $((gm1 / 1024)) MB"
ratio=$(awk -v g="$g1" -v h="$h1" 'BEGIN { printf "%.1f", (h > 0 ? g / h : 0) }')
target "hdlx2 against GHDL, 1x: ${ratio}x faster (target at least 10x)" "$ratio" "v >= 10"
if [ "$ghdl_4x" = 1 ]; then
  result=$(best_of_three ghdl -a --std=08 --workdir="$work/ghdl" "${files4[@]}")
  read -r g4 gm4 <<< "$result"
  echo "ghdl -a --std=08 4x: ${g4} s ($(rate "$bytes4" "$g4") MB/s), peak $((gm4 / 1024)) MB;" \
       "hdlx2 $(awk -v g="$g4" -v h="$h4" 'BEGIN { printf "%.1f", (h > 0 ? g / h : 0) }')x faster"
fi
exit "$missed"
