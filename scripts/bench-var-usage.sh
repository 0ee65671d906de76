#!/usr/bin/env bash
# Cost of the variable-usage pass: hdlx2 --var-usage against plain hdlx2 on the bench designs.
# Not a test: it prints its figures and whether the targets are met.
# Targets: the pass adds at most 25% to analysis time; ten times a design costs at most 11
# times one (with the pass).
#
#   bash scripts/bench-var-usage.sh [FILE...]
#
# Without arguments the bench designs are the hand-written RTL of tests/tools/data/realcode
# and the clean fixtures of tests/tools/data/golden that scripts/bench-semantic-checks.sh
# uses. The designs are small, so each is replicated (every unit renamed per copy, all copies
# in one file): the "1x" input holds BENCH_COPIES/10 copies, the "10x" input BENCH_COPIES
# (default 2000). Every figure is the best of BENCH_RUNS (default 5) runs by processor time
# (user and system, read with microsecond resolution from the kernel's accounting of the
# child), less the best time of a run over an empty module. Plain and --var-usage runs
# alternate, so that a change in the machine's load hits both alike. The added share is
# taken on the 10x input. The binary is a Release build in build-release/ unless BENCH_HDLX2
# names another.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
if [ -n "${BENCH_HDLX2:-}" ]; then
  hdlx2=$BENCH_HDLX2
else
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHDLX2_BUILD_TESTS=OFF > /dev/null
  cmake --build build-release --target hdlx2 > /dev/null
  hdlx2="$root/build-release/tools/hdlx2"
fi
if [ $# -gt 0 ]; then
  designs=("$@")
else
  designs=(tests/tools/data/realcode/*.sv tests/tools/data/realcode/*.v
           tests/tools/data/golden/cc_clean_*.sv tests/tools/data/golden/sd_clean.sv
           tests/tools/data/golden/ss_clean.sv)
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_var_usage.XXXXXX")
trap 'rm -rf "$work"' EXIT

BENCH_WORK=$work BENCH_HDLX2_BIN=$hdlx2 python3 - "${designs[@]}" <<'EOF'
import os, re, resource, subprocess, sys

work = os.environ["BENCH_WORK"]
hdlx2 = os.environ["BENCH_HDLX2_BIN"]
runs = int(os.environ.get("BENCH_RUNS", "5"))
copies = max(10, int(os.environ.get("BENCH_COPIES", "2000")))
base_args = [hdlx2, "-m", "sv2017", "-I", "tests/tools/data/realcode/include"]
unit = re.compile(r"^\s*(?:module|macromodule|interface|program|package|checker|primitive)\s+([A-Za-z_][A-Za-z0-9_$]*)", re.M)

def cpu_time(args):
    """Processor time of one run of hdlx2 (user and system), in seconds."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)

def best_pair(path):
    """Best plain and best --var-usage time over the file, the runs interleaved."""
    plain = pass_ = None
    for _ in range(runs):
        t = cpu_time(base_args + [path])
        plain = t if plain is None else min(plain, t)
        t = cpu_time(base_args + ["--var-usage", path])
        pass_ = t if pass_ is None else min(pass_, t)
    return plain, pass_

def replicate(text, count):
    """count copies of the design, every unit name given the suffix of its copy."""
    names = sorted(set(unit.findall(text)), key=len, reverse=True)
    if not names:
        return text * count
    pattern = re.compile(r"\b(" + "|".join(re.escape(n) for n in names) + r")\b")
    return "".join(pattern.sub(lambda m, i=i: m.group(1) + "_r%d" % i, text) for i in range(1, count + 1))

empty = os.path.join(work, "empty.sv")
with open(empty, "w") as f:
    f.write("module bench_empty; endmodule\n")
base_plain, base_pass = best_pair(empty)
base = min(base_plain, base_pass)
print("start-up: %.4f s; %d and %d copies per design, best of %d" % (base, copies // 10, copies, runs))
print("%-24s %9s %9s %9s %9s %8s %7s" % ("design", "1x (s)", "1x+vu", "10x (s)", "10x+vu", "added", "ratio"))
worst_added = worst_ratio = 0.0
for design in sys.argv[1:]:
    if not os.path.isfile(design):
        continue
    name = os.path.basename(design)
    ext = os.path.splitext(name)[1]
    with open(design) as f:
        text = f.read()
    one_path = os.path.join(work, "one" + ext)
    ten_path = os.path.join(work, "ten" + ext)
    with open(one_path, "w") as f:
        f.write(replicate(text, copies // 10))
    with open(ten_path, "w") as f:
        f.write(replicate(text, copies))
    one_plain, one_pass = best_pair(one_path)
    ten_plain, ten_pass = best_pair(ten_path)
    analysis = max(ten_plain - base, 1e-4)
    added = 100.0 * (ten_pass - ten_plain) / analysis
    ratio = (ten_pass - base) / max(one_pass - base, 1e-4)
    print("%-24s %9.4f %9.4f %9.4f %9.4f %7.1f%% %7.2f" % (name, one_plain, one_pass, ten_plain, ten_pass, added, ratio))
    worst_added = max(worst_added, added)
    worst_ratio = max(worst_ratio, ratio)
print("%s: the pass adds at most %.1f%% (target 25%%)" % ("target met" if worst_added <= 25 else "target missed", worst_added))
print("%s: the largest 10x ratio with the pass is %.2f (target 11)" % ("target met" if worst_ratio <= 11 else "target missed", worst_ratio))
EOF
