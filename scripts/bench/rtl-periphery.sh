#!/usr/bin/env bash
# Usage: bash scripts/bench/rtl-periphery.sh [N...]   (default 1000000 4000000)
#
# RTL elaboration of what designs carry besides logic: `hdlx2 --elaborate` of a ROM of N
# 8-bit words filled by $readmemh from a file of N words, of a ROM of N/64 words read at an
# input address (16K and 64K words by default: multiplexer trees built and freed), and of an
# initial block of N/40 $display calls (25,000 and 100,000 by default). Prints processor seconds of the user's
# build (build/tools/hdlx2, or BENCH_HDLX2; a Release build gives the figures that count),
# the ratio against the smallest N and the errors (the array size limit is raised to 2^28 bits
# for the ROM). Linear growth keeps 4N within 4.4x of N.
# Not a test.
#
# BENCH_RUNS (default 3) sets the number of runs; the best is kept. BENCH_COUNT=instructions
# counts instructions with callgrind instead.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 rtl-periphery
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000000 4000000)
unit=$(measure_unit)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_rtl_periphery.XXXXXX")
trap 'rm -rf "$work"' EXIT

printf "%-10s %-9s %8s %7s %s\n" "n" "what" "$unit" "ratio" "errors"
rom_base=""
read_base=""
display_base=""
for n in "${counts[@]}"; do
  # A ROM whose memory file gives every word; nothing reads it, so the time is the file's.
  awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) printf "%02x\n", i % 256 }' > "$work/rom$n.hex"
  printf 'module rom(output [7:0] y);\n  reg [7:0] mem [0:%d];\n  initial $readmemh("rom%d.hex", mem);\n  assign y = 0;\nendmodule\n' \
    $((n - 1)) "$n" > "$work/rom$n.v"
  best=$(measure "$work" "$tool" --elaborate --top rom --set veri_max_array_size=28 "$work/rom$n.v")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  [ -n "$rom_base" ] || rom_base=$best
  awk -v n="$n" -v s="$best" -v b="$rom_base" -v e="$errors" \
    'BEGIN {printf "%-10d %-9s %8.2f %7.2f %d\n", n, "readmemh", s, (b > 0 ? s / b : 0), e}'
  rm -f "$work/rom$n.hex"

  r=$((n / 64))
  bits=$(awk -v r="$r" 'BEGIN { b = 0; while ((2 ^ b) < r) b++; print b }')
  awk -v n="$r" 'BEGIN { for (i = 0; i < n; i++) printf "%02x\n", (i * 37 + int(i / 256)) % 256 }' > "$work/read$r.hex"
  printf 'module romread(input [%d:0] a, output [7:0] y);\n  reg [7:0] mem [0:%d];\n  initial $readmemh("read%d.hex", mem);\n  assign y = mem[a];\nendmodule\n' \
    $((bits - 1)) $((r - 1)) "$r" > "$work/read$r.v"
  best=$(measure "$work" "$tool" --elaborate --top romread "$work/read$r.v")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  [ -n "$read_base" ] || read_base=$best
  awk -v n="$r" -v s="$best" -v b="$read_base" -v e="$errors" \
    'BEGIN {printf "%-10d %-9s %8.2f %7.2f %d\n", n, "rom-read", s, (b > 0 ? s / b : 0), e}'
  rm -f "$work/read$r.hex"

  d=$((n / 40))
  awk -v n="$d" 'BEGIN {
    print "module msgs(output y);\n  assign y = 1'"'"'b0;\n  initial begin"
    for (i = 0; i < n; i++) printf "    $display(\"line %%0d of %%d: %%h\", %d, %d, 16'"'"'h%x);\n", i, n, i % 65536
    print "  end\nendmodule"
  }' > "$work/msgs$d.v"
  best=$(measure "$work" "$tool" --elaborate --top msgs "$work/msgs$d.v")
  errors=$(grep -c ': ERROR: ' "$work/out" || true)
  [ -n "$display_base" ] || display_base=$best
  awk -v n="$d" -v s="$best" -v b="$display_base" -v e="$errors" \
    'BEGIN {printf "%-10d %-9s %8.2f %7.2f %d\n", n, "displays", s, (b > 0 ? s / b : 0), e}'
done
