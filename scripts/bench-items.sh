#!/usr/bin/env bash
# Benchmark of module-item construction with comment capture: builds the kernel libraries
# optimised in build-bench/, compiles scripts/bench_items.cpp against them and prints the
# times.
# Target: 100,000 declarations with comment capture on build, take their comments and
# delete in under 1 s, within 2x of the same body without comments.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target dravik_verilog dravik_util dravik_containers hdlx2_host >/dev/null
src=synth/hdlx2/dravik
g++ -std=c++20 -O2 -I"$src/verilog" -I"$src/util" -I"$src/containers" -I"$build/$src/verilog" \
    scripts/bench_items.cpp \
    "$build/$src/verilog/libdravik_verilog.a" "$build/$src/util/libdravik_util.a" \
    "$build/$src/containers/libdravik_containers.a" "$build/host/libhdlx2_host.a" -o "$build/bench_items"
"$build/bench_items"
