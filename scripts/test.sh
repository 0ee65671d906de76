#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs every test.
# Every test run gets a private, empty temporary directory (TEST_TMPDIR and TMPDIR), removed at
# the end unless HDLX2_KEEP_TEST_FILES is set; tests write only below it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
BUILD_DIR=build-asan bash scripts/build.sh -DHDLX2_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test_tmp=$(mktemp -d "${TMPDIR:-/tmp}/hdlx2_tests.XXXXXX")
if [ -z "${HDLX2_KEEP_TEST_FILES:-}" ]; then
  trap 'rm -rf "$test_tmp"' EXIT
else
  echo "test files kept in $test_tmp"
fi
export TEST_TMPDIR="$test_tmp" TMPDIR="$test_tmp"
ctest --test-dir build-asan --output-on-failure -j "$jobs" "$@"
