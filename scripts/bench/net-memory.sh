#!/usr/bin/env bash
# Usage: bash scripts/bench/net-memory.sh [BITS...]   (default 1048576 4194304)
#
# Peak memory of RTL elaboration per net bit: `hdlx2 -m sv2017 --elaborate -o out.v` of three
# generated designs of BITS bits each: a declared vector no logic reads (one bare net per
# bit), a shift register (a flip-flop per bit, each net with a driver and a load) and the
# exclusive or of two input vectors (a third of the bits each on the inputs and the output:
# nets on ports, each driving or driven by a gate).
# Against `yosys -p "read_verilog -sv F; proc; opt -fast"` on the same file when yosys is
# installed. Prints per design the peak resident MiB of hdlx2, its bytes per bit above an
# empty design's peak, its processor seconds, yosys' MiB and seconds and the ratio of the
# two peaks. Not a test.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 net-memory
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1048576 4194304)
yosys_tool=$(command -v yosys || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_net_memory.XXXXXX")
trap 'rm -rf "$work"' EXIT

# generate KIND BITS: the design on standard output.
generate() {
  case "$1" in
    empty) printf 'module top(output logic q);\n  assign q = 1'"'"'b0;\nendmodule\n' ;;
    unused) printf 'module top(output logic q);\n  logic [%d:0] w;\n  assign q = 1'"'"'b0;\nendmodule\n' $(($2 - 1)) ;;
    shift)
      printf 'module top(input logic clk, input logic d, output logic q);\n  logic [%d:0] sr;\n' $(($2 - 1))
      printf '  always_ff @(posedge clk) sr <= {sr[%d:0], d};\n  assign q = sr[%d];\nendmodule\n' $(($2 - 2)) $(($2 - 1)) ;;
    ports)
      printf 'module top(input logic [%d:0] a, b, output logic [%d:0] y);\n' $(($2 / 3 - 1)) $(($2 / 3 - 1))
      printf '  assign y = a ^ b;\nendmodule\n' ;;
  esac
}

# Peak resident KiB and processor seconds of one run of the command.
peak_and_cpu() {
  /usr/bin/time -f '%M %U %S' -o "$work/peak" "$@" > "$work/peak_out" 2>&1 || true
  awk 'END {printf "%d %.2f\n", $1, $2 + $3}' "$work/peak"
}

generate empty 0 > "$work/empty.sv"
read -r empty_kib _ < <(cd "$work" && peak_and_cpu "$hdlx2" -m sv2017 --elaborate -o out.v empty.sv)
printf '%-8s %9s %9s %9s %8s %9s %8s %8s\n' design bits "MiB" "B/bit" "cpu s" "yosys MiB" "yosys s" "ratio"
for bits in "${sizes[@]}"; do
  for kind in unused shift ports; do
    generate "$kind" "$bits" > "$work/$kind.sv"
    read -r kib sec < <(cd "$work" && peak_and_cpu "$hdlx2" -m sv2017 --elaborate -o out.v "$kind.sv")
    grep -q ERROR "$work/peak_out" && sec="$sec(error)"
    per_bit=$(awk -v k="$kib" -v e="$empty_kib" -v b="$bits" 'BEGIN {printf "%.0f", (k - e) * 1024 / b}')
    ymib=- ysec=- ratio=-
    if [ -n "$yosys_tool" ]; then
      read -r ykib ysec < <(peak_and_cpu "$yosys_tool" -q -p "read_verilog -sv $work/$kind.sv; proc; opt -fast")
      if grep -q ERROR "$work/peak_out"; then ysec="(refused)"; else
        ymib=$(awk -v k="$ykib" 'BEGIN {printf "%.0f", k / 1024}')
        ratio=$(awk -v h="$kib" -v y="$ykib" 'BEGIN {printf "%.2fx", h / y}'); fi
    fi
    printf '%-8s %9s %9.0f %9s %8s %9s %8s %8s\n' "$kind" "$bits" "$(awk -v k="$kib" 'BEGIN {print k / 1024}')" \
      "$per_bit" "$sec" "$ymib" "$ysec" "$ratio"
  done
done
