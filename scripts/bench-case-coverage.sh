#!/usr/bin/env bash
# Benchmark of case item coverage (full and parallel analysis): builds the kernel libraries
# optimised in build-bench/, compiles scripts/bench_case_coverage.cpp against them and
# prints the times.
# Target: a 256-bit selector with 256 one-hot casez items in under 10 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 3 --target dravik_verilog dravik_util dravik_containers hdlx2_host >/dev/null
src=synth/hdlx2/dravik
g++ -std=c++20 -O2 -I"$src/verilog" -I"$src/util" -I"$src/containers" -I"$build/$src/verilog" \
    scripts/bench_case_coverage.cpp \
    -Wl,--start-group "$build/$src/verilog/libdravik_verilog.a" "$build/$src/util/libdravik_util.a" \
    "$build/$src/containers/libdravik_containers.a" "$build/host/libhdlx2_host.a" -Wl,--end-group \
    -o "$build/bench_case_coverage"
"$build/bench_case_coverage"
