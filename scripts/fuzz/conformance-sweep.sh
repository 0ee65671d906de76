#!/usr/bin/env bash
# Usage: bash scripts/fuzz/conformance-sweep.sh [CORPUS_DIR] [HDLX2]
#
# Runs the host program (default: the sanitizer build's, build-asan/tools/hdlx2, made by
# scripts/test.sh) over every file of a corpus of valid sources (default:
# tests/tools/data/conformance), one run a file, and prints each file's errors, warnings,
# crashes, sanitizer reports and hangs. A file's mode is its first line's "// mode: MODE"
# comment, else sv2017 for .sv and v2001 for .v (ams files run with --kernel); files under
# include/ are only included.
# Exit status 1 when anything was reported.
set -uo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
corpus=${1:-tests/tools/data/conformance}
tool=${2:-build-asan/tools/hdlx2}
if [ ! -x "$tool" ]; then
  echo "fuzz/conformance-sweep.sh: no host program at $tool: build it with 'bash scripts/test.sh' (or give one)" >&2
  exit 2
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
bad=0
files=0
while IFS= read -r file; do
    files=$((files + 1))
    mode=$(head -n 1 "$file" | sed -n 's#^// mode: *\([a-z0-9]*\).*#\1#p')
    if [ -z "$mode" ]; then
        case "$file" in
        *.sv) mode=sv2017 ;;
        *) mode=v2001 ;;
        esac
    fi
    # Verilog-AMS is read by the kernel's readers alone.
    kernel=()
    [ "$mode" = ams ] && kernel=(--kernel)
    out=$(timeout 20 "$tool" ${kernel[@]+"${kernel[@]}"} -m "$mode" -I "$corpus/include" "$file" 2>&1)
    status=$?
    report=$(printf '%s\n' "$out" | grep -E ': (ERROR|WARNING): |Sanitizer|runtime error:' || true)
    if [ "$status" -eq 124 ]; then
        report="HANG (over 20 s)"$'\n'"$report"
    elif [ "$status" -gt 1 ]; then
        report="CRASH (exit status $status)"$'\n'"$report"
    fi
    if [ -n "$report" ]; then
        bad=$((bad + 1))
        printf '== %s (%s)\n%s\n' "$file" "$mode" "$report"
    fi
done < <(find "$corpus" -type f \( -name '*.v' -o -name '*.sv' \) -not -path '*/include/*' | sort)
printf '%d of %d files reported\n' "$bad" "$files"
[ "$bad" -eq 0 ]
