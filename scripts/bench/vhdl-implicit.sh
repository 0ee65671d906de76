#!/usr/bin/env bash
# Usage: bash scripts/bench/vhdl-implicit.sh [N...]   (default 10000 40000)
#
# Benchmark of the implicit operations a VHDL type declaration brings: the host program of the
# user's build (build/, or BENCH_BUILD; BENCH_HDLX2 names another) analyses one package of N
# type declarations, in turn an enumeration, an integer type, a physical type, a 1-D array of
# bit, a record, an access type and a file type, in VHDL-93 and in VHDL-2008 (where the array
# of bit also gets its reductions, minimum, maximum and to_string). Figures are processor time
# (user + system, best of three) and peak memory per declared type. Target: each size within
# 4.4x of the one a quarter as large (linear time). Exit status 1 when a target is missed, 2
# when something needed is missing.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 vhdl-implicit
command -v python3 > /dev/null || { echo "vhdl-implicit: python3 is needed for processor time and peak memory" >&2; exit 2; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 40000)
for n in "${sizes[@]}"; do
  case "$n" in ''|*[!0-9]*) echo "vhdl-implicit: sizes are whole numbers of types" >&2; exit 2 ;; esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vhdl_implicit.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The package of N types, seven kinds in turn.
generate() {
  awk -v n="$1" 'BEGIN {
    print "package many_types is"
    for (i = 0; i < n; i++) {
      k = i % 7
      if (k == 0) printf "  type e%d is (a%d, b%d, c%d);\n", i, i, i, i
      else if (k == 1) printf "  type r%d is range 0 to %d;\n", i, i + 1
      else if (k == 2) printf "  type d%d is range 0 to 1000 units u%d; k%d = 10 u%d; end units;\n", i, i, i, i
      else if (k == 3) printf "  type v%d is array (natural range <>) of bit;\n", i
      else if (k == 4) printf "  type rec%d is record x : integer; y : bit; end record;\n", i
      else if (k == 5) printf "  type p%d is access integer;\n", i
      else printf "  type f%d is file of integer;\n", i
    }
    print "end package many_types;"
  }' > "$2"
}

# Runs a command three times; prints "SECONDS PEAK_KB" of the fastest run (user + system, to
# the microsecond: the smaller runs take a few hundredths of a second).
best_of_three() {
  python3 - "$work" "$@" <<'PY'
import os, subprocess, sys
work, command = sys.argv[1], sys.argv[2:]
best = None
for _ in range(3):
    with open(os.path.join(work, "run.out"), "wb") as out:
        child = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.stderr.write("vhdl-implicit: '%s' failed\n" % command[0])
        sys.exit(1)
    seconds = usage.ru_utime + usage.ru_stime
    if best is None or seconds < best[0]:
        best = (seconds, usage.ru_maxrss)
print("%.4f %d" % best)
PY
}

missed=0
for std in 93 2008; do
  previous_n=""
  previous_s=""
  for n in "${sizes[@]}"; do
    file="$work/many_$n.vhd"
    [ -f "$file" ] || generate "$n" "$file"
    # No warning or error: the package is valid VHDL of both editions.
    "$hdlx2" --vhdl-std "$std" "$file" > "$work/check.out" 2>&1 || { echo "vhdl-implicit: hdlx2 refuses the package of $n types in $std" >&2; tail -5 "$work/check.out" >&2; exit 1; }
    if grep -q "WARNING\|ERROR" "$work/check.out"; then
      echo "vhdl-implicit: hdlx2 reports problems in the package of $n types in $std:" >&2
      grep -m5 "WARNING\|ERROR" "$work/check.out" >&2
      exit 1
    fi
    result=$(best_of_three "$hdlx2" --vhdl-std "$std" "$file") || exit 1
    read -r seconds kb <<< "$result"
    line="VHDL-$std, $n types: ${seconds} s ($(awk -v s="$seconds" -v n="$n" 'BEGIN { printf "%.2f", s * 1e6 / n }') us a type), peak $((kb / 1024)) MB ($(awk -v kb="$kb" -v n="$n" 'BEGIN { printf "%.0f", kb * 1024 / n }') bytes a type)"
    if [ -n "$previous_n" ] && [ "$n" -eq $((previous_n * 4)) ]; then
      ratio=$(awk -v a="$seconds" -v b="$previous_s" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
      if awk -v v="$ratio" 'BEGIN { exit !(v <= 4.4) }'; then
        line="$line; ${ratio}x the $previous_n types (target at most 4.4x): met"
      else
        line="$line; ${ratio}x the $previous_n types (target at most 4.4x): MISSED"
        missed=1
      fi
    fi
    echo "$line"
    previous_n=$n
    previous_s=$seconds
  done
done
exit "$missed"
