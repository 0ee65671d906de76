# Sourced by the benchmarks that run hdlx2 over the bench designs: sets `hdlx2` to
# BENCH_HDLX2 when given, else to a Release build in build-release/ (built as needed), and
# `designs` to the arguments or, without any, to the realcode corpus and the clean goldens.
# Expects to run from the project root with `root` set to it.
if [ -n "${BENCH_HDLX2:-}" ]; then
  hdlx2=$BENCH_HDLX2
else
  bash scripts/build-release-hdlx2.sh
  hdlx2="$root/build-release/tools/hdlx2"
fi
if [ $# -gt 0 ]; then
  designs=("$@")
else
  designs=(tests/tools/data/realcode/*.sv tests/tools/data/realcode/*.v
           tests/tools/data/golden/cc_clean_*.sv tests/tools/data/golden/sd_clean.sv
           tests/tools/data/golden/ss_clean.sv)
fi
