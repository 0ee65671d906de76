#!/usr/bin/env bash
# Benchmark of the Verilog literal reader: builds the kernel libraries optimised in
# build-bench/, compiles scripts/bench_literals.cpp against them and prints the times.
# Targets: 1,000,000 hexadecimal digits under 50 ms, 100,000 decimal digits of size
# 400,000 under 0.5 s, and times that grow linearly with the number of digits.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target dravik_verilog dravik_util dravik_containers hdlx2_host >/dev/null
src=synth/hdlx2/dravik
g++ -std=c++20 -O2 -I"$src/verilog" -I"$src/util" -I"$src/containers" -I"$build/$src/verilog" \
    scripts/bench_literals.cpp \
    "$build/$src/verilog/libdravik_verilog.a" "$build/$src/util/libdravik_util.a" \
    "$build/$src/containers/libdravik_containers.a" "$build/host/libhdlx2_host.a" -o "$build/bench_literals"
"$build/bench_literals"
