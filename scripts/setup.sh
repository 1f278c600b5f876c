#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the fuzz targets need.
# Idempotent: packages already present are skipped, so a second run costs a second.
set -euo pipefail

packages=(
  g++ clang cmake ninja-build ccache pkg-config
  libsqlite3-dev libcjson-dev rapidjson-dev libbox2d-dev libcairo2-dev zlib1g-dev fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
