#!/usr/bin/env bash
# Benchmark of the four-state bit strings of constant evaluation (scripts/bench/const-values.cpp)
# against the Release build in build-release/: nanoseconds per operation at widths 64, 1024
# and 65536, and the time of a wide power. Exits 1 when a target is missed.
#
#   scripts/bench/const-values.sh [--help]
#
# Make the build first: cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release &&
# cmake --build build-release -j 4
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
cd "$(dirname "$0")/../.."
build=build-release
src=synth/hdlx2/dravik
libs=("$build/$src/verilog/libdravik_verilog.a" "$build/$src/util/libdravik_util.a"
      "$build/$src/containers/libdravik_containers.a" "$build/host/libhdlx2_host.a")
for lib in "${libs[@]}"; do
  if [ ! -f "$lib" ]; then
    echo "const-values: $lib is missing; build it first:" >&2
    echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build -j 4" >&2
    exit 2
  fi
done
if ! grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "const-values: $build is not a Release build" >&2
  exit 2
fi
driver="$build/const-values"
g++ -std=c++20 -O2 -I"$src/verilog" -I"$src/util" -I"$src/containers" scripts/bench/const-values.cpp \
    -Wl,--start-group "${libs[@]}" -Wl,--end-group -o "$driver"
"$driver"
