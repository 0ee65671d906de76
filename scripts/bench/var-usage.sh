#!/usr/bin/env bash
# Usage: bash scripts/bench/var-usage.sh [FILE...]
#
# Cost of the variable-usage pass: hdlx2 --var-usage against plain hdlx2 on the bench designs.
# Not a test: it prints its figures and whether the targets are met.
# Targets: the pass adds at most 25% to analysis time; ten times a design costs at most 11
# times one (with the pass).
#
# Without arguments the bench designs are the hand-written RTL of tests/tools/data/realcode
# and the clean fixtures of tests/tools/data/golden that scripts/bench/semantic-checks.sh
# uses. The designs are small, so each is replicated (every unit renamed per copy, all copies
# in one file): the "1x" input holds BENCH_COPIES/10 copies, the "10x" input BENCH_COPIES.
#
# The cost of a run is counted in instructions executed (valgrind's callgrind), less the
# count of a run over an empty module, so that the figures do not depend on the machine's
# load: timed runs of one input vary by a third here even on a quiet machine. Each count is
# taken once (it repeats exactly from run to run); BENCH_COPIES defaults to 200.
# BENCH_MODE=time measures processor time instead (user and system of the child, best of
# BENCH_RUNS runs, default 5, plain and --var-usage runs alternated; BENCH_COPIES default
# 2000). The added share is taken on the 10x input. The binary is the user's build
# (build/tools/hdlx2) unless BENCH_HDLX2 names another.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/bench/common.sh
bench_hdlx2 var-usage
mode=${BENCH_MODE:-instructions}
case "$mode" in
  instructions)
    command -v valgrind > /dev/null || { echo "bench/var-usage.sh: valgrind is missing (BENCH_MODE=time times runs instead)" >&2; exit 2; } ;;
  time) ;;
  *) echo "bench/var-usage.sh: BENCH_MODE is 'instructions' or 'time', not '$mode'" >&2; exit 2 ;;
esac
bench_designs "$@"
work=$(mktemp -d "${TMPDIR:-/tmp}/bench_var_usage.XXXXXX")
trap 'rm -rf "$work"' EXIT

BENCH_WORK=$work BENCH_HDLX2_BIN=$hdlx2 BENCH_MODE=$mode python3 - "${designs[@]}" <<'EOF'
import os, re, resource, subprocess, sys

work = os.environ["BENCH_WORK"]
hdlx2 = os.environ["BENCH_HDLX2_BIN"]
mode = os.environ["BENCH_MODE"]
runs = int(os.environ.get("BENCH_RUNS", "5"))
copies = max(10, int(os.environ.get("BENCH_COPIES", "200" if mode == "instructions" else "2000")))
base_args = [hdlx2, "-m", "sv2017", "-I", "tests/tools/data/realcode/include"]
# Unit names, not 'interface class' (its classes live in the renamed packages).
unit = re.compile(r"^\s*(?:module|macromodule|interface(?!\s+class\b)|program|package|checker|primitive)\s+([A-Za-z_][A-Za-z0-9_$]*)", re.M)
collected = re.compile(r"Collected\s*:\s*(\d+)")

failed = []  # designs whose replicated input does not analyse cleanly

def cpu_time(args):
    """Processor time of one run of hdlx2 (user and system), in seconds."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    status = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime), status

def instructions(args):
    """Instructions executed by one run of hdlx2, as callgrind counts them."""
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + args,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    found = collected.search(run.stderr)
    if not found:
        sys.exit("bench/var-usage.sh: callgrind gave no count for " + " ".join(args))
    return int(found.group(1)), run.returncode

def cost_pair(path, name):
    """Cost of a plain and of a --var-usage run over the file. A plain run that reports
    errors puts the design on the failed list: its figures cover a partial analysis."""
    measure = instructions if mode == "instructions" else cpu_time
    plain = pass_ = None
    for _ in range(1 if mode == "instructions" else runs):
        t, status = measure(base_args + [path])
        plain = t if plain is None else min(plain, t)
        if status != 0 and name not in failed:
            failed.append(name)
        t, _ = measure(base_args + ["--var-usage", path])
        pass_ = t if pass_ is None else min(pass_, t)
    return plain, pass_

def replicate(text, count):
    """count copies of the design, every unit name given the suffix of its copy."""
    names = sorted(set(unit.findall(text)), key=len, reverse=True)
    if not names:
        return text * count
    pattern = re.compile(r"\b(" + "|".join(re.escape(n) for n in names) + r")\b")
    return "".join(pattern.sub(lambda m, i=i: m.group(1) + "_r%d" % i, text) for i in range(1, count + 1))

if mode == "instructions":
    scale, unit_name, fmt = 1e6, "Minstr", "%9.1f"
else:
    scale, unit_name, fmt = 1.0, "s", "%9.4f"
empty = os.path.join(work, "empty.sv")
with open(empty, "w") as f:
    f.write("module bench_empty; endmodule\n")
base_plain, base_pass = cost_pair(empty, "empty")
base = min(base_plain, base_pass)
how = "counted once" if mode == "instructions" else "best of %d" % runs
print(("start-up: " + fmt.strip() + " %s; %d and %d copies per design, %s")
      % (base / scale, unit_name, copies // 10, copies, how))
print("%-24s %9s %9s %9s %9s %8s %7s" % ("design", "1x", "1x+vu", "10x", "10x+vu", "added", "ratio"))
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
    one_plain, one_pass = cost_pair(one_path, name)
    ten_plain, ten_pass = cost_pair(ten_path, name)
    floor = 1 if mode == "instructions" else 1e-4
    analysis = max(ten_plain - base, floor)
    added = 100.0 * (ten_pass - ten_plain) / analysis
    ratio = (ten_pass - base) / max(one_pass - base, floor)
    row = "%-24s " + " ".join([fmt] * 4) + " %7.1f%% %7.2f"
    print(row % (name, one_plain / scale, one_pass / scale, ten_plain / scale, ten_pass / scale, added, ratio))
    worst_added = max(worst_added, added)
    worst_ratio = max(worst_ratio, ratio)
print("figures in %s" % unit_name)
if failed:
    print("analysis errors (figures not representative): " + ", ".join(failed))
print("%s: the pass adds at most %.1f%% (target 25%%)" % ("target met" if worst_added <= 25 else "target missed", worst_added))
print("%s: the largest 10x ratio with the pass is %.2f (target 11)" % ("target met" if worst_ratio <= 11 else "target missed", worst_ratio))
EOF
