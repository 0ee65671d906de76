#!/usr/bin/env bash
# Usage: bash scripts/bench/resolve.sh
#
# Analysis with name resolution in hdlx2 over a generated design, in the user's build
# (build/tools/hdlx2, or BENCH_HDLX2). Not a test: it prints its figures and whether the
# targets are met.
#
# The design at N lines: a package, a leaf module and as many copies of a mid-size module as
# make N lines (declarations, continuous assigns, always blocks, instances of the leaf,
# generate loops and conditionals, functions), then a top that instantiates them. It is
# analysed at 10,000, 100,000 and 1,000,000 lines (BENCH_LINES overrides the list), best of
# 3 runs (BENCH_RUNS) by processor time. The share of resolution (the unit close,
# VeriModule::FinishAnalysis, with everything it calls) is counted in instructions under
# callgrind at the smallest size (BENCH_CALLGRIND=0 leaves that out), as the machine may be
# loaded. Targets: at least 13 MB/s on one core at every size, resolution at most 40% of the
# analysis, the time per line at every size within 25% of the time per line at the smallest.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_hdlx2 resolve
runs=${BENCH_RUNS:-3}
sizes=${BENCH_LINES:-"10000 100000 1000000"}
use_callgrind=${BENCH_CALLGRIND:-1}

command -v /usr/bin/time > /dev/null || { echo "bench/resolve.sh: /usr/bin/time is missing" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_resolve.XXXXXX")
trap 'rm -rf "$work"' EXIT

generate() { # lines path
  python3 - "$1" "$2" <<'EOF'
import sys
target, path = int(sys.argv[1]), sys.argv[2]
out = []
out.append("""package bench_pkg;
  localparam int W = 16;
  typedef logic [W-1:0] word_t;
  function automatic word_t mix(input word_t a, input word_t b);
    return (a ^ b) + {b[7:0], a[15:8]};
  endfunction
endpackage

module bench_leaf #(parameter int W = 8) (input logic clk, input logic rst_n,
                                          input logic [W-1:0] d, output logic [W-1:0] q);
  logic [W-1:0] r;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) r <= '0;
    else r <= d + 1'b1;
  assign q = r;
endmodule
""")
body = """module bench_m{i} import bench_pkg::*; (input logic clk, input logic rst_n,
    input word_t a, input word_t b, output word_t y, output logic flag);
  word_t s0, s1, s2, s3;
  word_t acc;
  logic [3:0] state, next_state;
  wire [7:0] lo = a[7:0] & b[7:0];
  wire [7:0] hi = a[15:8] | b[15:8];
  assign s0 = a + b;
  assign s1 = s0 - {{hi, lo}};
  assign s2 = mix(s0, s1);
  assign s3 = (s2 >> 2) ^ (s1 << 1);
  always_comb begin
    next_state = state;
    case (state)
      4'd0: if (a[0]) next_state = 4'd1;
      4'd1: next_state = b[1] ? 4'd2 : 4'd0;
      4'd2: next_state = 4'd3;
      default: next_state = 4'd0;
    endcase
  end
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state <= 4'd0;
      acc <= '0;
    end else begin
      state <= next_state;
      acc <= acc + s3;
    end
  end
  genvar g;
  for (g = 0; g < 4; g = g + 1) begin : lanes
    wire [3:0] nib = s2[g*4 +: 4];
    bench_leaf #(.W(4)) u_leaf (.clk(clk), .rst_n(rst_n), .d(nib), .q());
  end
  if (W > 8) begin : wide
    assign flag = ^acc;
  end else begin : narrow
    assign flag = 1'b0;
  end
  bench_leaf #(.W(16)) u_out (.clk(clk), .rst_n(rst_n), .d(acc ^ s3), .q(y));
endmodule
"""
lines = sum(t.count("\n") for t in out)
per = body.count("\n")
count = max(1, (target - lines - 12) // (per + 3))
for i in range(count):
    out.append(body.format(i=i))
out.append("module bench_top(input logic clk, input logic rst_n, input bench_pkg::word_t a, b,\n"
           "                 output logic [%d:0] flags);\n" % (count - 1))
for i in range(count):
    out.append(f"  bench_pkg::word_t y{i};\n  bench_m{i} u{i} (.clk, .rst_n, .a, .b, .y(y{i}), .flag(flags[{i}]));\n")
out.append("endmodule\n")
with open(path, "w") as f:
    f.write("".join(out))
EOF
}

printf "%-9s %10s %8s %8s %8s %12s %8s\n" lines "source MB" "cpu s" "wall s" "MB/s" "us per line" ratio
base=""
status=0
smallest=""
for n in $sizes; do
  src="$work/design_$n.sv"
  generate "$n" "$src"
  [ -n "$smallest" ] || smallest=$src
  lines=$(wc -l < "$src")
  bytes=$(wc -c < "$src")
  best="" best_wall=""
  for _ in $(seq "$runs"); do
    rc=0
    /usr/bin/time -f "%U %S %e" -o "$work/time" "$hdlx2" -m sv2017 "$src" > "$work/out" 2>&1 || rc=$?
    if [ "$rc" -ne 0 ] || grep -q ': ERROR: ' "$work/out"; then
      echo "note: hdlx2 on $lines lines exited with $rc; first errors:"
      grep -m 3 ': ERROR: ' "$work/out" | sed 's/^/  /' || true
    fi
    read -r user sys wall < "$work/time"
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN {print u + s}')
    if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$cpu best_wall=$wall; fi
  done
  per_line=$(awk -v s="$best" -v l="$lines" 'BEGIN {print s * 1e6 / l}')
  rate=$(awk -v b="$bytes" -v s="$best" 'BEGIN {print b / 1e6 / s}')
  [ -n "$base" ] || base=$per_line
  ratio=$(awk -v a="$per_line" -v b="$base" 'BEGIN {print a / b}')
  printf "%-9s %10.1f %8.2f %8.2f %8.1f %12.3f %8.2f\n" "$lines" "$(awk -v b="$bytes" 'BEGIN {print b / 1e6}')" \
    "$best" "$best_wall" "$rate" "$per_line" "$ratio"
  if awk -v r="$rate" 'BEGIN {exit !(r >= 13)}'; then :; else echo "  missed: 13 MB/s at $lines lines"; status=1; fi
  if awk -v r="$ratio" 'BEGIN {exit !(r <= 1.25)}'; then :; else echo "  missed: time per line within 25% at $lines lines"; status=1; fi
done

if [ "$use_callgrind" -eq 1 ] && command -v valgrind > /dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$hdlx2" -m sv2017 "$smallest" > /dev/null 2>&1 || true
  callgrind_annotate --inclusive=yes "$work/cg.out" > "$work/cg.txt" 2> /dev/null || true
  total=$(awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}' "$work/cg.txt")
  resolve=$(awk '/VeriModule::FinishAnalysis\(\)/ {gsub(",", "", $1); print $1; exit}' "$work/cg.txt")
  if [ -n "$total" ] && [ -n "$resolve" ]; then
    share=$(awk -v r="$resolve" -v t="$total" 'BEGIN {printf "%.1f", 100 * r / t}')
    echo "instructions at $(wc -l < "$smallest") lines: total $total, resolution $resolve (${share}%)"
    if awk -v s="$share" 'BEGIN {exit !(s <= 40)}'; then echo "  met:    resolution at most 40%"; else echo "  missed: resolution at most 40%"; status=1; fi
  else
    echo "callgrind gave no figures"
  fi
fi
[ "$status" -eq 0 ] && echo "targets met"
exit 0
