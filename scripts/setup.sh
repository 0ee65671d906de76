#!/usr/bin/env bash
# Fresh machine to working build: installs the dependencies, builds in build/ and runs the
# host program on the example design shipped in examples/counter.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build/tools/hdlx2 -m sv2017 examples/counter/counter.v examples/counter/traffic_pkg.sv \
    examples/counter/light_if.sv examples/counter/traffic.sv examples/counter/top.sv
