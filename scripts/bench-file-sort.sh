#!/usr/bin/env bash
# Figures of the source-file ordering, in a Release build (build-release/): the scan and the
# ordering of 10,000 packages with 50,000 imports given shuffled and of four times that (and the
# same from 40,000 packages, where the figures are large enough to stand above the noise), and
# the scanning speed over about 50 MB of generated RTL. Not a test: it prints its figures.
# Arguments are passed on: --scan-only or --order-only runs one part; --scan-once and
# --order-once N run one scan or one ordering, for a profiler.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHDLX2_BUILD_TESTS=OFF > /dev/null
cmake --build build-release --target bench_file_sort
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_file_sort.XXXXXX")
trap 'rm -rf "$work"' EXIT
build-release/tools/bench_file_sort "$work" "$@"
