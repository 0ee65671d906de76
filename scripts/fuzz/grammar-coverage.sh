#!/usr/bin/env bash
# Usage: bash scripts/fuzz/grammar-coverage.sh [EXTRA_FILE...]   (extra files run in sv2017 mode)
#
# Which productions of the Verilog grammar no file of the test corpus reaches. Builds the host
# program in build-cov/ (its own build) with a parser that counts its reductions (the generated
# parser is patched there, never the grammar; grammar-coverage.py does it), runs it over every
# Verilog and SystemVerilog file under tests/ (and the yosys cell models when installed) and
# lists the rules never reduced.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
build=build-cov
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHDLX2_LTO=OFF -DHDLX2_BUILD_TESTS=OFF > /dev/null
parser=synth/hdlx2/dravik/verilog/veri_yacc_parser.cpp
ninja -C "$build" "$parser" > /dev/null
python3 scripts/fuzz/grammar-coverage.py patch "$build/$parser"
ninja -C "$build" hdlx2 > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HDLX2_RULE_COUNTS="$work/counts"
run() { timeout 60 "$build/tools/hdlx2" "$@" > /dev/null 2>&1 || true; }
while IFS= read -r -d '' f; do
  case "$f" in
    */ams/*|*_ams_*|*.vams|*.va) run -m ams "$f" ;;
    */legacy/*.v) run -m v95 "$f"; run -m v2001 "$f"; run -m sv2017 "$f" ;;
    *.v) run -m v2001 "$f"; run -m sv2017 "$f" ;;
    *) run -m sv2017 "$f" ;;
  esac
done < <(find tests -type f \( -name '*.v' -o -name '*.sv' -o -name '*.vams' -o -name '*.va' \) -print0)
for f in /usr/share/yosys/*.v "$@"; do [ -f "$f" ] && run -m sv2017 "$f"; done
bison -v -o "$work/grammar.cpp" synth/hdlx2/dravik/verilog/veri_yacc.y 2> /dev/null
python3 scripts/fuzz/grammar-coverage.py report "$work/grammar.output" "$work/counts"
