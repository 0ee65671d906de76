#!/usr/bin/env bash
# Usage: bash scripts/bench/hier-tree.sh [--save] [N...]   (default 2000 8000)
#
# The hierarchy tree alone: `hdlx2 --hier --top top` builds, prints and deletes the tree of
#   params  a top with N instances of one unit, each with a parameter value of its own;
#   chain   a chain of N distinct units, each instantiating the next (the depth limit raised);
#   shared  a top with N identical instances of a unit whose subtree holds 200 nodes, for
#           N = 10 and 1000 (one subtree is built, the other entries share it);
#   genfor  one for generate of N iterations of an instance with the genvar as its value,
#           for N = 10,000 and 40,000 (the loop limit raised), under --hier;
#   genelab the same design through --elaborate;
#   refs    a top with N instances of a unit, the top reading a net of each by a name into
#           it and one defparam per ten instances, through --elaborate on the tree road, for
#           N = 1000 and 4000.
# Prints processor seconds of the user's build (build/tools/hdlx2, or BENCH_HDLX2; a Release
# build gives the figures that count), the ratio against the smallest N of the family, the
# node lines printed and the errors. Linear growth keeps 4N within 4.4x of N; sharing keeps
# 1000 instances under 3x the time of 10. Not a test. BENCH_RUNS (default 3) sets the number
# of runs; the best is kept. BENCH_FAMILIES (default all) names the families to run.
# --save: for params, chain and shared, the runs that write the tree (--save-tree) and the
#   runs that read it back instead of building it (--restore-tree), as families NAME-save and
#   NAME-restore; the restore prints the same node lines and reports no error.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 hier-tree
BENCH_COUNT=time
source scripts/bench/measure.sh
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
save=0
if [ "${1:-}" = --save ]; then save=1; shift; fi
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(2000 8000)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_hier_tree.XXXXXX")
trap 'rm -rf "$work"' EXIT

design() {
  awk -v kind="$1" -v n="$2" 'BEGIN {
    print "module leaf #(parameter K = 1) (input a, output y);\n  assign y = a;\nendmodule"
    if (kind == "params") {
      print "module top(input a, output y);"
      for (i = 1; i <= n; i++) printf "  leaf #(.K(%d)) u%d(.a(a), .y());\n", i, i
      print "  assign y = a;\nendmodule"
    } else if (kind == "chain") {
      print "module c0(input a, output y);\n  leaf l(.a(a), .y(y));\nendmodule"
      for (i = 1; i < n; i++) printf "module c%d(input a, output y);\n  c%d u(.a(a), .y(y));\nendmodule\n", i, i - 1
      printf "module top(input a, output y);\n  c%d u(.a(a), .y(y));\nendmodule\n", n - 1
    } else if (kind == "genfor" || kind == "genelab") {
      print "module top(input a, output y);"
      printf "  genvar i;\n  for (i = 0; i < %d; i = i + 1) begin : g\n    leaf #(.K(i)) u(.a(a), .y());\n  end\n", n
      print "  assign y = a;\nendmodule"
    } else if (kind == "refs") {
      print "module bitcell #(parameter K = 1) (input a, output y);\n  wire w = a ^ K[0];\n  assign y = w;\nendmodule"
      printf "module top(input a, output [%d:0] y);\n", n - 1
      for (i = 0; i < n; i++) printf "  bitcell u%d(.a(a), .y());\n  assign y[%d] = u%d.w;\n", i, i, i
      for (i = 0; i < n; i += 10) printf "  defparam u%d.K = %d;\n", i, i / 10 + 2
      print "endmodule"
    } else {
      print "module sub(input a, output y);"
      for (i = 1; i <= 200; i++) printf "  leaf #(.K(%d)) l%d(.a(a), .y());\n", i, i
      print "  assign y = a;\nendmodule"
      print "module top(input a, output y);"
      for (i = 1; i <= n; i++) printf "  sub s%d(.a(a), .y());\n", i
      print "  assign y = a;\nendmodule"
    }
  }' > "$3"
}

printf "%-7s %8s %8s %7s %8s %s\n" family n "cpu s" ratio lines errors
families=(${BENCH_FAMILIES:-params chain shared genfor genelab refs})
[ "$save" = 0 ] || families=(params-save params-restore chain-save chain-restore shared-save shared-restore)
for family in "${families[@]}"; do
  step=""
  case "$family" in *-save) step=save ;; *-restore) step=restore ;; esac
  kind=${family%-save}
  kind=${kind%-restore}
  sizes=("${counts[@]}")
  [ "$kind" != shared ] || sizes=(10 1000)
  [ "$family" != genfor ] && [ "$family" != genelab ] || sizes=(10000 40000)
  [ "$family" != refs ] || sizes=(1000 4000)
  base=""
  for n in "${sizes[@]}"; do
    file="$work/$kind$n.v"
    design "$kind" "$n" "$file"
    run=("$tool" --hier --top top --set veri_max_hierarchy_depth=$((n + 10)) --set veri_loop_limit=$((n + 10)) "$file")
    tree="$work/$kind$n.hdt"
    if [ "$step" = restore ] && [ ! -s "$tree" ]; then "${run[@]}" --save-tree "$tree" > /dev/null 2>&1 || true; fi
    [ "$step" != save ] || run+=(--save-tree "$tree")
    [ "$step" != restore ] || run+=(--restore-tree "$tree")
    [ "$family" != genelab ] || run=("$tool" --elaborate --top top --set veri_loop_limit=$((n + 10)) -o "$work/net.v" "$file")
    [ "$family" != refs ] || run=("$tool" --elaborate --top top --set hierarchy_tree_based_elaboration=1 -o "$work/net.v" "$file")
    best=$(measure "$work" "${run[@]}")
    lines=$(grep -c '^node ' "$work/out" || true)
    errors=$(grep -c ': ERROR: ' "$work/out" || true)
    [ -n "$base" ] && [ "$base" != 0.00 ] && [ "$base" != 0 ] || base=$best
    awk -v f="$family" -v n="$n" -v s="$best" -v b="$base" -v l="$lines" -v e="$errors" \
      'BEGIN {printf "%-7s %8d %8.2f %7.2f %8d %d\n", f, n, s, (b > 0 ? s / b : 0), l, e}'
  done
done
