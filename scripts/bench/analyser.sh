#!/usr/bin/env bash
# Usage: bash scripts/bench/analyser.sh
#
# The cost of the host's road against the kernel's readers alone: a generated project of
# BENCH_FILES files (default 1000: packages, interfaces and modules that import, use and
# instantiate them, given in reverse dependency order) analysed by `hdlx2 FILES` and by
# `hdlx2 --kernel --sort FILES` in the user's build (build/, or BENCH_HDLX2), best of
# BENCH_RUNS runs each (default 5). Prints both times and whether the host's road costs at most
# 10% more.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 analyser
tool="$hdlx2"

files=${BENCH_FILES:-1000}
runs=${BENCH_RUNS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_analyser.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A tenth packages, a tenth interfaces, the rest modules; module i imports a package, uses an
# interface and instantiates the module before it.
packages=$((files / 10)); interfaces=$((files / 10)); modules=$((files - packages - interfaces))
for ((i = 0; i < packages; i++)); do
  printf 'package p%d;\n  typedef logic [%d:0] word_t;\n  localparam int K = %d;\n  function automatic word_t f(word_t x); return x ^ word_t'"'"'(K); endfunction\nendpackage\n' \
    "$i" $((i % 31 + 1)) "$i" > "$work/p$i.sv"
done
for ((i = 0; i < interfaces; i++)); do
  printf 'interface i%d;\n  logic [7:0] data;\n  logic valid;\n  modport src(output data, valid);\n  modport dst(input data, valid);\nendinterface\n' \
    "$i" > "$work/i$i.sv"
done
for ((i = 0; i < modules; i++)); do
  p=$((i % packages)); f=$((i % interfaces))
  {
    printf 'module m%d import p%d::*; (input logic clk, input word_t a, output word_t y);\n' "$i" "$p"
    printf '  i%d bus();\n  word_t r;\n  always_ff @(posedge clk) r <= f(a);\n' "$f"
    if [ "$i" -gt 0 ]; then printf '  m%d u(.clk(clk), .a(r), .y());\n' $((i - 1)); fi
    printf '  assign y = r;\nendmodule\n'
  } > "$work/m$i.sv"
done
list=()
for ((i = modules - 1; i >= 0; i--)); do list+=("$work/m$i.sv"); done
for ((i = interfaces - 1; i >= 0; i--)); do list+=("$work/i$i.sv"); done
for ((i = packages - 1; i >= 0; i--)); do list+=("$work/p$i.sv"); done

best() {
  local best_time=""
  for ((r = 0; r < runs; r++)); do
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 || { echo "analyser: '$1 ${2:-}' failed on the project" >&2; exit 1; }
    end=$(date +%s%N)
    local t=$(((end - start) / 1000))
    if [ -z "$best_time" ] || [ "$t" -lt "$best_time" ]; then best_time=$t; fi
  done
  echo "$best_time"
}
host=$(best "$tool" "${list[@]}")
kernel=$(best "$tool" --kernel --sort "${list[@]}")
awk -v h="$host" -v k="$kernel" -v n="$files" 'BEGIN {
  printf "files %d\nhdlx2 FILES                 %.3f s (best)\nhdlx2 --kernel --sort FILES %.3f s (best)\n", n, h / 1e6, k / 1e6
  ratio = h / k
  printf "ratio %.3f: %s\n", ratio, ratio <= 1.10 ? "within 10%" : "MORE than 10% over"
}'
