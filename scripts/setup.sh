#!/usr/bin/env bash
# Fresh machine to working build: installs the dependencies and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
