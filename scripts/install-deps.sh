#!/usr/bin/env bash
# Installs every build and test dependency from Debian by package name. Safe to re-run.
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache pkg-config
  googletest libgtest-dev libgmock-dev
  bison flex
  libboost-dev libboost-regex-dev libfmt-dev nlohmann-json3-dev libtinyxml2-dev
  iverilog yosys
  ghdl verilator
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
