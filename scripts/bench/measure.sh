# Usage: source scripts/bench/measure.sh
#
# Sourced by the benchmark scripts: one measurement of an hdlx2 run, as processor seconds
# (the default: the best of BENCH_RUNS runs, to the millisecond) or, with
# BENCH_COUNT=instructions, as millions of instructions counted by valgrind's callgrind tool
# (one run: the count does not depend on the load of a shared machine).
#
#   measure WORKDIR COMMAND [ARG...]   prints the figure; the run's output is in WORKDIR/out
#   measure_unit                       prints the unit of the figures ("cpu s" or "Minstr")
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '1,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
  echo "$0: the benchmarks source this file, it does not run by itself (--help for more)" >&2
  exit 2
fi

bench_count=${BENCH_COUNT:-time}
case "$bench_count" in
  time) ;;
  instructions) command -v valgrind > /dev/null || { echo "benchmark: valgrind is missing" >&2; exit 2; } ;;
  *) echo "benchmark: BENCH_COUNT is 'time' or 'instructions', not '$bench_count'" >&2; exit 2 ;;
esac

measure_unit() {
  if [ "$bench_count" = instructions ]; then echo "Minstr"; else echo "cpu s"; fi
}

measure() {
  local work=$1
  shift
  if [ "$bench_count" = instructions ]; then
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="$work/callgrind" "$@" > "$work/out" 2>&1 || true
    awk '/Collected :/ {printf "%.1f\n", $NF / 1e6}' "$work/callgrind"
    return
  fi
  local best="" cpu run TIMEFORMAT="%3U %3S"
  for ((run = 0; run < ${BENCH_RUNS:-3}; run++)); do
    # The shell's own timer reads the child's usage to the millisecond (/usr/bin/time rounds
    # to 10 ms, which leaves runs of a few milliseconds at 0).
    { time "$@" > "$work/out" 2>&1 || true; } 2> "$work/time"
    cpu=$(awk 'END {printf "%.3f", $1 + $2}' "$work/time")
    if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$cpu; fi
  done
  echo "$best"
}
