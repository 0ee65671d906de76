#!/usr/bin/env bash
# Benchmark of the VHDL scanner: compiles scripts/bench/vhdl-scan.cpp against the kernel
# libraries of the Release build in build-release/ and runs it. Targets: generated VHDL-2008
# text (50 MB by default) scanned at 50 MB/s or more on one core; single tokens (identifier,
# string, comment, based literal) of 1M, 4M and 16M characters within 2x of each other in time
# per character; the same text in a translate_off region and in an excluded conditional-analysis
# branch skipped at least at scanning speed; 1M kept comments at most 2x the time of the same
# file without comment capture; the last three linear (n to 4n within 4.4x). Exit status 1 when
# a target is missed.
#
#   bash scripts/bench/vhdl-scan.sh [--size MB]
#
# Needs the Release build:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release -j 4
set -euo pipefail
case "${1:-}" in
  -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
esac
cd "$(dirname "$0")/../.."
build=build-release
src=synth/hdlx2/dravik
libs=("$build/$src/vhdl/libdravik_vhdl.a" "$build/$src/verilog/libdravik_verilog.a" "$build/$src/util/libdravik_util.a"
      "$build/$src/containers/libdravik_containers.a" "$build/host/libhdlx2_host.a")
for lib in "${libs[@]}"; do
  if [ ! -f "$lib" ]; then
    echo "vhdl-scan: $lib is missing; make the Release build first:" >&2
    echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build -j 4" >&2
    exit 2
  fi
done
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" || { echo "vhdl-scan: $build is not a Release build" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vhdl_scan.XXXXXX")
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -flto=auto -I"$src/vhdl" -I"$src/util" -I"$src/containers" -I"$build/$src/vhdl" \
    scripts/bench/vhdl-scan.cpp "${libs[@]}" -o "$work/vhdl-scan"
"$work/vhdl-scan" --dir "$work" "$@"
