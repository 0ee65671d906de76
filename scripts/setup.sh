#!/usr/bin/env bash
# Usage: bash scripts/setup.sh
#
# Fresh machine to working program: installs the dependencies (scripts/install-deps.sh), builds
# the user's build in build/ (scripts/build.sh: Release with link-time optimisation and profile
# feedback, the host program build/tools/hdlx2 and the library) and runs the host program on
# the example design of examples/counter. JOBS=N limits the parallel build jobs.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh user
build/tools/hdlx2 -m sv2017 examples/counter/counter.v examples/counter/traffic_pkg.sv \
    examples/counter/light_if.sv examples/counter/traffic.sv examples/counter/top.sv
