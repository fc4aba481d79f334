#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Korvantis (as root, or through sudo).
set -euo pipefail

packages=(
  cmake ninja-build g++ lld ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-webengine-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  libcurl4-openssl-dev libssl-dev libzint-dev libacl1-dev libsodium-dev zlib1g-dev libjpeg-dev
  xdg-utils desktop-file-utils googletest libgtest-dev libbenchmark-dev
  python3-pyftpdlib python3-openssl
  poppler-utils zbar-tools python3 openssl fonts-dejavu-core tzdata
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
