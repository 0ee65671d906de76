#!/usr/bin/env bash
# Usage: bash scripts/build.sh [user|asan] [CMAKE_ARG...]
#
# Configures and builds one of the project's two builds; CMAKE_ARGs are added to the
# configuration, BUILD_DIR names another folder and JOBS=N limits the parallel jobs.
#   user  (the default) build/: the host program build/tools/hdlx2 and the library, no tests,
#         as users should run them: Release with link-time optimisation and profile feedback.
#         An instrumented host program first analyses the training sources (the conformance
#         corpus, realistic designs and VHDL corpus under tests/tools/data and the yosys cell
#         models, never a benchmark corpus; under a minute), then everything is built again,
#         optimised with the profile it wrote. The profile is made anew only when the sources
#         differ from those it was made from; HDLX2_PROFILE=none builds without profile feedback.
#   asan  build-asan/: Debug with AddressSanitizer and UndefinedBehaviorSanitizer and every
#         test (scripts/test.sh builds it and runs them).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/.."
kind=user
case "${1:-}" in
  user | asan) kind=$1; shift ;;
  -*) ;;
  ?*) echo "build.sh: unknown build '$1' (user or asan; --help for more)" >&2; exit 2 ;;
esac
jobs=()
[ -n "${JOBS:-}" ] && jobs=(-j "$JOBS")

if [ "$kind" = asan ]; then
  build=${BUILD_DIR:-build-asan}
  cmake -S . -B "$build" -G Ninja -DHDLX2_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "$@"
  cmake --build "$build" ${jobs[@]+"${jobs[@]}"}
  exit 0
fi

build=${BUILD_DIR:-build}
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DHDLX2_SANITIZE=OFF -DHDLX2_LTO=ON -DHDLX2_BUILD_TESTS=OFF "$@")
if [ "${HDLX2_PROFILE:-use}" = none ]; then
  cmake -S . -B "$build" "${common[@]}" -DHDLX2_PROFILE= > /dev/null
  cmake --build "$build" ${jobs[@]+"${jobs[@]}"}
  exit 0
fi
profile="$(pwd)/$build/profile"
sources_hash=$(find CMakeLists.txt cmake synth host tools "$0" -type f | LC_ALL=C sort | xargs sha1sum |
  { cat; echo "$*"; } | sha1sum | cut -d' ' -f1)
if [ ! -x "$build/tools/hdlx2" ] || [ "$(cat "$build/profile.stamp" 2> /dev/null)" != "$sources_hash" ]; then
  echo "build.sh: building the instrumented host program in $build/ and training it ..."
  rm -rf "$profile" "$build/profile.stamp"
  cmake -S . -B "$build" "${common[@]}" -DHDLX2_PROFILE=generate -DHDLX2_PROFILE_DIR="$profile" > /dev/null
  cmake --build "$build" ${jobs[@]+"${jobs[@]}"} --target hdlx2

  work=$(mktemp -d "${TMPDIR:-/tmp}/hdlx2_profile.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  corpus=tests/tools/data/conformance
  find "$corpus" tests/tools/data/realcode -name '*.sv' | LC_ALL=C sort > "$work/sv.f"
  find "$corpus" tests/tools/data/realcode -name '*.v' -not -path '*/ams/*' | LC_ALL=C sort > "$work/v.f"
  for m in /usr/share/yosys/*.v; do [ -f "$m" ] && echo "$m" >> "$work/v.f"; done
  hdlx2="$build/tools/hdlx2"
  started=$SECONDS
  # The training files are analysed one after another into one library, so units of the same
  # name clash: those errors are expected, only the profile matters.
  "$hdlx2" -m sv2017 -I "$corpus/include" -f "$work/sv.f" > /dev/null 2>&1 || true
  "$hdlx2" -m sv2017 -I "$corpus/include" -f "$work/sv.f" --var-usage > /dev/null 2>&1 || true
  "$hdlx2" -I "$corpus/include" -f "$work/v.f" --var-usage > /dev/null 2>&1 || true
  # The VHDL reader too: without a profile of its own it is built as if none were given.
  vhdl=tests/tools/data
  find "$vhdl/vhdl_corpus/93" -name '*.vhd' | LC_ALL=C sort > "$work/vhdl93.f"
  find "$vhdl/vhdl_corpus/08" "$vhdl/vhdl_corpus/hdlx2_only" "$vhdl/order_vhdl" -name '*.vhd' | LC_ALL=C sort > "$work/vhdl08.f"
  "$hdlx2" --vhdl-std 93 -f "$work/vhdl93.f" -l > /dev/null 2>&1 || true
  "$hdlx2" --vhdl-std 2008 -f "$work/vhdl08.f" -l > /dev/null 2>&1 || true
  if [ -z "$(find "$profile" -name '*.gcda' 2> /dev/null | head -1)" ]; then
    echo "build.sh: the training run wrote no profile" >&2
    exit 1
  fi
  echo "build.sh: trained in $((SECONDS - started)) s; building $build/ with the profile ..."
fi
cmake -S . -B "$build" "${common[@]}" -DHDLX2_PROFILE=use -DHDLX2_PROFILE_DIR="$profile" > /dev/null
cmake --build "$build" ${jobs[@]+"${jobs[@]}"}
echo "$sources_hash" > "$build/profile.stamp"
