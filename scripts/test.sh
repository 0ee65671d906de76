#!/usr/bin/env bash
# Usage: bash scripts/test.sh [CTEST_ARG...]
#
# Installs the dependencies, builds the sanitizer build in build-asan/ (scripts/build.sh asan:
# Debug with AddressSanitizer and UndefinedBehaviorSanitizer, every test) and runs every test
# with ctest on all cores; CTEST_ARGs go to ctest (-R NAME runs the tests whose names match).
# Every test run gets a private, empty temporary directory (TEST_TMPDIR and TMPDIR), removed at
# the end unless HDLX2_KEEP_TEST_FILES is set; tests write only below it. JOBS=N limits the
# parallel build jobs and the tests run at once.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test_tmp=$(mktemp -d "${TMPDIR:-/tmp}/hdlx2_tests.XXXXXX")
if [ -z "${HDLX2_KEEP_TEST_FILES:-}" ]; then
  trap 'rm -rf "$test_tmp"' EXIT
else
  echo "test files kept in $test_tmp"
fi
export TEST_TMPDIR="$test_tmp" TMPDIR="$test_tmp"
ctest --test-dir build-asan --output-on-failure -j "${JOBS:-$(nproc)}" "$@"
