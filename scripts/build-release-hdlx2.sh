#!/usr/bin/env bash
# Builds the host program in build-release/ (or $BUILD_DIR) as Release with profile feedback:
# an instrumented build analyses the training sources (the repository's conformance corpus,
# its realistic designs and the yosys models, never a benchmark corpus), then the program is
# built again, optimised with the profile written. Both builds use one folder, so the profile
# names match the objects. Nothing is rebuilt when the sources are those of the last profile.
#
#   bash scripts/build-release-hdlx2.sh        # HDLX2_PROFILE=none: no profile feedback
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-release}
jobs=${JOBS:-3}
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DHDLX2_LTO=ON -DHDLX2_BUILD_TESTS=OFF)
if [ "${HDLX2_PROFILE:-use}" = none ]; then
  cmake -S . -B "$build" "${common[@]}" -DHDLX2_PROFILE= > /dev/null
  cmake --build "$build" -j "$jobs" --target hdlx2 > /dev/null
  exit 0
fi
profile="$(pwd)/$build/profile"
sources_hash=$(find CMakeLists.txt cmake synth host tools "$0" -type f | LC_ALL=C sort | xargs sha1sum | sha1sum | cut -d' ' -f1)
if [ -x "$build/tools/hdlx2" ] && [ "$(cat "$build/profile.stamp" 2> /dev/null)" = "$sources_hash" ]; then
  exit 0
fi
rm -rf "$profile" "$build/profile.stamp"
cmake -S . -B "$build" "${common[@]}" -DHDLX2_PROFILE=generate -DHDLX2_PROFILE_DIR="$profile" > /dev/null
cmake --build "$build" -j "$jobs" --target hdlx2 > /dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/hdlx2_profile.XXXXXX")
trap 'rm -rf "$work"' EXIT
corpus=tests/tools/data/conformance
find "$corpus" tests/tools/data/realcode -name '*.sv' | LC_ALL=C sort > "$work/sv.f"
find "$corpus" tests/tools/data/realcode -name '*.v' -not -path '*/ams/*' | LC_ALL=C sort > "$work/v.f"
for m in /usr/share/yosys/*.v; do [ -f "$m" ] && echo "$m" >> "$work/v.f"; done
hdlx2="$build/tools/hdlx2"
# The training files are analysed one after another into one library, so units of the same
# name clash: those errors are expected, only the profile matters.
"$hdlx2" -m sv2017 -I "$corpus/include" -f "$work/sv.f" > /dev/null 2>&1 || true
"$hdlx2" -m sv2017 -I "$corpus/include" -f "$work/sv.f" --var-usage > /dev/null 2>&1 || true
"$hdlx2" -I "$corpus/include" -f "$work/v.f" --var-usage > /dev/null 2>&1 || true
[ -n "$(find "$profile" -name '*.gcda' 2> /dev/null | head -1)" ] || { echo "build-release-hdlx2: no profile was written" >&2; exit 1; }

cmake -S . -B "$build" "${common[@]}" -DHDLX2_PROFILE=use -DHDLX2_PROFILE_DIR="$profile" > /dev/null
cmake --build "$build" -j "$jobs" --target hdlx2 > /dev/null
echo "$sources_hash" > "$build/profile.stamp"
