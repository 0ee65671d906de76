#!/usr/bin/env bash
# Benchmark of the Verilog tree copy: builds the kernel libraries optimised in build-bench/,
# compiles scripts/bench_copy.cpp against them and prints, for simlib.v and simcells.v of
# the installed Yosys (or the files given), the analysis time, the time of copying every
# unit and their ratio.
# Target: copying every unit takes at most half the time the analysis took.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target dravik_verilog dravik_util dravik_containers hdlx2_host >/dev/null
src=synth/hdlx2/dravik
g++ -std=c++20 -O2 -g -I"$src/verilog" -I"$src/util" -I"$src/containers" -I"$build/$src/verilog" \
    scripts/bench_copy.cpp \
    "$build/$src/verilog/libdravik_verilog.a" "$build/$src/util/libdravik_util.a" \
    "$build/$src/containers/libdravik_containers.a" "$build/host/libhdlx2_host.a" -o "$build/bench_copy"
if [ $# -eq 0 ]; then
  set -- /usr/share/yosys/simlib.v /usr/share/yosys/simcells.v
fi
"$build/bench_copy" "$@"
