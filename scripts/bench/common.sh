# Usage: source scripts/bench/common.sh   (from the project root)
#
# Sourced by the benchmarks. They time the user's build, build/ (scripts/setup.sh makes it),
# or the build folder BENCH_BUILD names; a missing build ends the benchmark with a message.
#   bench_hdlx2 NAME      sets `hdlx2` to BENCH_HDLX2 when given, else to the host program of
#                         the build, and says on standard error which program and build the
#                         benchmark scripts/bench/NAME.sh times
#   bench_program NAME    builds the driver scripts/bench/NAME.cpp in the build (JOBS=N limits
#                         the parallel jobs) and sets `bench` to the program
#   bench_designs [FILE...]  sets `designs` to the files or, without any, to the bench designs:
#                         the realcode corpus and the clean goldens of tests/tools/data
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '1,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
  echo "$0: the benchmarks source this file, it does not run by itself (--help for more)" >&2
  exit 2
fi

bench_build=${BENCH_BUILD:-build}
[ "${bench_build#/}" != "$bench_build" ] || bench_build="$(pwd)/$bench_build"

# The configuration of the build whose CMake cache is $1, in words.
bench_kind() {
  if [ ! -f "$1" ]; then echo "a build of unknown configuration"; return; fi
  local kind
  kind="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$1") build"
  grep -q '^HDLX2_PROFILE:STRING=use$' "$1" && kind="$kind with profile feedback"
  grep -q '^HDLX2_SANITIZE:BOOL=ON$' "$1" && kind="$kind with sanitizers"
  echo "$kind"
}

bench_hdlx2() {
  hdlx2=${BENCH_HDLX2:-$bench_build/tools/hdlx2}
  if [ ! -x "$hdlx2" ]; then
    echo "bench/$1.sh: no host program at $hdlx2: build it with 'bash scripts/setup.sh' (or name one with BENCH_HDLX2)" >&2
    exit 2
  fi
  echo "bench/$1.sh: timing $hdlx2 ($(bench_kind "$(dirname "$hdlx2")/../CMakeCache.txt"))" >&2
}

bench_program() {
  if [ ! -f "$bench_build/CMakeCache.txt" ]; then
    echo "bench/$1.sh: no build in $bench_build/: make it with 'bash scripts/setup.sh' (or name one with BENCH_BUILD)" >&2
    exit 2
  fi
  cmake --build "$bench_build" ${JOBS:+-j "$JOBS"} --target "bench-$1" > /dev/null
  bench="$bench_build/scripts/bench/bench-$1"
  echo "bench/$1.sh: timing $bench ($(bench_kind "$bench_build/CMakeCache.txt"))" >&2
}

bench_designs() {
  if [ $# -gt 0 ]; then
    designs=("$@")
  else
    designs=(tests/tools/data/realcode/*.sv tests/tools/data/realcode/*.v
             tests/tools/data/golden/cc_clean_*.sv tests/tools/data/golden/sd_clean.sv
             tests/tools/data/golden/ss_clean.sv)
  fi
}
