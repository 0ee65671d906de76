#!/usr/bin/env bash
# Usage: bash scripts/bench/vhdl-visit.sh [--size MB] [--keys N]
#
# Benchmark of the VHDL visitor and of the host's string map, with the driver vhdl-visit.cpp of
# the user's build (build/, or BENCH_BUILD). A walk with a visitor that overrides nothing goes
# over every unit of GHDL's VHDL-2008 IEEE sources and of the generated VHDL-2008 text of the
# analysis benchmark (vhdl-analyse.cpp writes it). Figures are processor time (best of three).
# Targets, for a Release build: each walk takes at most a tenth of the analysis of the same
# files; the walk of the 4x set within 4.4x of the 1x set; N and 4N find_or_insert calls on the
# string map holding message ids within 4.4x of each other. The figures of N and 4N new keys
# (a table that grows to them) and of their look-ups are shown beside, with no target: past the
# processor's caches every entry costs more. Exit status 1 when a target is missed, 2 when
# something needed is missing. Without GHDL's sources their walk is skipped.
#
#   --size MB   size of the generated 1x set (default 25); the 4x set is four times as large
#   --keys N    keys of the string map's 1x run (default 1000000)
set -euo pipefail
size=25
keys=1000000
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;;
    --size) size="${2:?--size needs a number of MB}"; shift 2 ;;
    --keys) keys="${2:?--keys needs a number}"; shift 2 ;;
    *) echo "vhdl-visit: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
case "$size$keys" in *[!0-9]*) echo "vhdl-visit: --size and --keys take whole numbers" >&2; exit 2 ;; esac
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_program vhdl-analyse
generator=$bench
bench_program vhdl-visit
visit=$bench

work=$(mktemp -d "${TMPDIR:-/tmp}/vhdl_visit.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/x1" "$work/x4"
"$generator" "$work/x1" "$size" > "$work/x1.list"
"$generator" "$work/x4" $((size * 4)) > "$work/x4.list"
mapfile -t files1 < "$work/x1.list"
mapfile -t files4 < "$work/x4.list"

missed=0
# Prints "TEXT: met" when the figure v meets the awk condition, else "TEXT: MISSED".
target() {
  if awk -v v="$2" "BEGIN { exit !($3) }"; then echo "$1: met"; else echo "$1: MISSED"; missed=1; fi
}
# Walks the files; prints the figures and checks the walk against the analysis.
walk() {
  local name=$1 line analysis seconds units nodes share
  shift
  line=$("$visit" walk "$@") || { echo "vhdl-visit: the walk of $name failed" >&2; exit 1; }
  read -r _ analysis _ seconds _ units _ nodes <<< "$line"
  echo "$name: analysis ${analysis} s, walk ${seconds} s ($units units, $nodes nodes)" >&2
  share=$(awk -v w="$seconds" -v a="$analysis" 'BEGIN { printf "%.3f", (a > 0 ? w / a : 0) }')
  target "$name: walk / analysis ${share} (target at most 0.1)" "$share" "v <= 0.1" >&2
  echo "$seconds"
}

ieee=""
for dir in /usr/lib/ghdl/src/ieee2008 /usr/local/lib/ghdl/src/ieee2008; do [ -d "$dir" ] && ieee=$dir && break; done
if [ -n "$ieee" ]; then
  sources=()
  for name in std_logic_1164 std_logic_1164-body numeric_std numeric_std-body math_real math_real-body \
              fixed_float_types fixed_generic_pkg fixed_generic_pkg-body float_generic_pkg float_generic_pkg-body; do
    sources+=("ieee=$ieee/$name.vhdl")
  done
  walk "GHDL's IEEE 2008 sources" "${sources[@]}" > /dev/null 2> "$work/ieee.out" || true
  cat "$work/ieee.out"
  grep -q MISSED "$work/ieee.out" && missed=1
else
  echo "GHDL's VHDL-2008 IEEE sources are not installed: their walk is skipped"
fi
w1=$(walk "generated 1x" "${files1[@]}" 2> "$work/x1.out"); cat "$work/x1.out"
w4=$(walk "generated 4x" "${files4[@]}" 2> "$work/x4.out"); cat "$work/x4.out"
grep -q MISSED "$work/x1.out" "$work/x4.out" && missed=1
scaling=$(awk -v a="$w4" -v b="$w1" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
target "walk 4x / 1x: ${scaling}x (target at most 4.4x)" "$scaling" "v <= 4.4"

read -r _ c1 _ i1 _ f1 _ _ <<< "$("$visit" map "$keys")"
read -r _ c4 _ i4 _ f4 _ _ <<< "$("$visit" map $((keys * 4)))"
echo "string map of 4096 message ids: $keys find_or_insert calls in ${c1} s, $((keys * 4)) in ${c4} s"
ratio=$(awk -v a="$c4" -v b="$c1" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
target "string map calls 4x / 1x: ${ratio}x (target at most 4.4x)" "$ratio" "v <= 4.4"
echo "string map growing to $keys keys: ${i1} s, their look-ups ${f1} s; to $((keys * 4)) keys: ${i4} s and ${f4} s" \
     "($(awk -v a="$i4" -v b="$i1" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')x and" \
     "$(awk -v a="$f4" -v b="$f1" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')x)"
exit "$missed"
