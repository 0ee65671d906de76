#!/usr/bin/env bash
# Usage: bash scripts/bench/tree-vs-unit.sh [FILE...]
#
# Elaborates each file (default: the realistic corpus, tests/tools/data/conformance/realistic)
# on both roads of `hdlx2 -m sv2017 --elaborate -o F`: unit by unit and through the hierarchy
# tree (`--set hierarchy_tree_based_elaboration=1`), each run under a 1 MB stack and 20 s.
# Prints the files built by one road only (with the other road's first error), the files whose
# netlists differ as text and, when yosys is installed, whether Yosys proves each such pair
# equal (`miter -equiv -flatten`, `sat -verify -prove-asserts -tempinduct -maxsteps 30`; 60 s each), then the counts and the first errors of the tree road alone grouped by message.
# Times the user's build (build/tools/hdlx2, or BENCH_HDLX2). Not a test. TREE_VS_UNIT_JOBS
# (default 4) sets the number of files elaborated at a time.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
source scripts/bench/common.sh
bench_hdlx2 tree-vs-unit
tool=$(cd "$(dirname "$hdlx2")" && pwd)/$(basename "$hdlx2")
root=$(pwd)
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(ls tests/tools/data/conformance/realistic/*.v tests/tools/data/conformance/realistic/*.sv 2> /dev/null | LC_ALL=C sort)
fi
yosys_tool=$(command -v yosys || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_tree_vs_unit.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '%s\n' "${files[@]}" > "$work/files"

# One file on both roads: "STATUS_UNIT STATUS_TREE N FILE", the outputs in $work/N.{unit,tree}.*
one() {
  local n=$1 f=$2 road
  for road in unit tree; do
    local set=0
    [ "$road" = tree ] && set=1
    ( ulimit -s 1024; timeout 20 "$tool" -m sv2017 -I "$root/tests/tools/data/conformance/include" --elaborate \
        --set hierarchy_tree_based_elaboration=$set -o "$work/$n.$road.v" "$f" > "$work/$n.$road.log" 2>&1 )
    echo $? > "$work/$n.$road.rc" || true
  done
  echo "$(cat "$work/$n.unit.rc") $(cat "$work/$n.tree.rc") $n $f"
}
export -f one
export tool root work
nl -ba -w1 -s' ' "$work/files" | xargs -P "${TREE_VS_UNIT_JOBS:-4}" -L 1 bash -c 'one "$0" "$1" || true' > "$work/status"
sort -k3,3n "$work/status" > "$work/sorted"

first_error() { grep -o -m1 'ERROR: .*' "$1" 2> /dev/null || echo "(exit status $2, no error message)"; }

both=0 identical=0 unit_only=0 tree_only=0 neither=0
: > "$work/differ"
echo "== built by one road only"
while read -r unit tree n f; do
  if [ "$unit" = 0 ] && [ "$tree" = 0 ]; then
    both=$((both + 1))
    if cmp -s "$work/$n.unit.v" "$work/$n.tree.v"; then identical=$((identical + 1)); else echo "$n $f" >> "$work/differ"; fi
  elif [ "$unit" = 0 ]; then
    unit_only=$((unit_only + 1))
    echo "unit only: $f: $(first_error "$work/$n.tree.log" "$tree")"
  elif [ "$tree" = 0 ]; then
    tree_only=$((tree_only + 1))
    echo "tree only: $f: $(first_error "$work/$n.unit.log" "$unit")"
  else
    neither=$((neither + 1))
  fi
done < "$work/sorted"

# Yosys' judgement of a pair of netlists that differ as text: "proven", "refuted" or "unknown".
judge() {
  local n=$1
  if timeout 60 "$yosys_tool" -q -p "read_verilog -sv $work/$n.unit.v; hierarchy -auto-top; prep -flatten; memory; opt_clean;
      async2sync; rename -top gold; design -stash gold; read_verilog -sv $work/$n.tree.v; hierarchy -auto-top;
      prep -flatten; memory; opt_clean; async2sync; rename -top gate; design -stash gate;
      design -copy-from gold -as gold gold; design -copy-from gate -as gate gate;
      miter -equiv -flatten -make_assert gold gate miter; hierarchy -top miter;
      sat -verify -prove-asserts -tempinduct -set-init-zero -maxsteps 30 miter" > "$work/$n.yosys" 2>&1; then
    echo proven
  elif grep -q 'proof did fail' "$work/$n.yosys"; then
    echo refuted
  else
    echo unknown
  fi
}
export -f judge
export yosys_tool

echo "== netlists that differ as text"
proven=0 refuted=0 unknown=0
while read -r n f; do
  verdict="(no yosys)"
  if [ -n "$yosys_tool" ]; then verdict=$(judge "$n"); fi
  case "$verdict" in proven) proven=$((proven + 1)) ;; refuted) refuted=$((refuted + 1)) ;; unknown) unknown=$((unknown + 1)) ;; esac
  echo "$f: $verdict"
done < "$work/differ"

echo "== counts"
echo "files: ${#files[@]}; built on both roads: $both ($identical identical, $((both - identical)) differ:" \
     "$proven proven equal, $refuted refuted, $unknown unknown); unit road only: $unit_only; tree road only: $tree_only;" \
     "neither: $neither"
echo "== first errors of the tree road where the unit road builds"
while read -r unit tree n f; do
  [ "$unit" = 0 ] && [ "$tree" != 0 ] && first_error "$work/$n.tree.log" "$tree"
done < "$work/sorted" | sed 's/[0-9]\+/N/g' | sort | uniq -c | sort -rn | head -20
