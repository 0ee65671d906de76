#!/usr/bin/env bash
# Cost of the variable-usage pass: hdlx2 --var-usage against plain hdlx2 on the bench designs
# of scripts/bench-semantic-checks.sh (run twice through it, the second time with
# BENCH_OPTIONS=--var-usage). Not a test: it prints its figures and whether the targets are met.
# Targets: the pass adds at most 25% to analysis time; ten times a design costs at most 11
# times one.
#
#   bash scripts/bench-var-usage.sh [FILE...]
#
# BENCH_HDLX2, BENCH_RUNS and BENCH_COPIES are handed on.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_var_usage.XXXXXX")
trap 'rm -rf "$work"' EXIT

BENCH_OPTIONS="" bash scripts/bench-semantic-checks.sh "$@" > "$work/plain"
BENCH_OPTIONS="--var-usage" bash scripts/bench-semantic-checks.sh "$@" > "$work/pass"

# The table rows of both runs side by side: design, 1x and 10x without and with the pass,
# and the ratio with it. The start-up time is taken off both before the overhead is formed.
awk '
  FNR == 1 && NR != 1 { file = 2 }
  /^start-up:/ { base[file ? file : 1] = $2; next }
  NF == 4 && $2 ~ /^[0-9.]+$/ {
    if (!file) { one[$1] = $2; ten[$1] = $3; order[++n] = $1 } else { one2[$1] = $2; ten2[$1] = $3; ratio[$1] = $4 }
  }
  END {
    printf "%-28s %10s %10s %9s %8s\n", "design", "plain (s)", "pass (s)", "added", "ratio"
    worst_added = 0; worst_ratio = 0
    for (i = 1; i <= n; i++) {
      d = order[i]
      plain = ten[d] - base[1]; pass = ten2[d] - base[2]
      if (plain < 0.0005) plain = 0.0005
      added = 100 * (pass - plain) / plain
      printf "%-28s %10.4f %10.4f %8.1f%% %8s\n", d, ten[d], ten2[d], added, ratio[d]
      if (added > worst_added) worst_added = added
      if (ratio[d] + 0 > worst_ratio) worst_ratio = ratio[d] + 0
    }
    printf "%s: the pass adds at most %.1f%% (target 25%%)\n", worst_added <= 25 ? "target met" : "target missed", worst_added
    printf "%s: the largest 10x ratio with the pass is %.2f (target 11)\n", worst_ratio <= 11 ? "target met" : "target missed", worst_ratio
  }' "$work/plain" "$work/pass"
