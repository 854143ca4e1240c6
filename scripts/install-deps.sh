#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zentavo need.
# Does nothing when they are all present; otherwise needs root (or sudo).
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache lld pkg-config clang-format git
    qt6-base-dev libqt6sql6-sqlite libsqlite3-dev
    libsodium-dev libxlsxwriter-dev libfreexl-dev libminizip-dev libcups2-dev libxcb1-dev libfontconfig-dev
    fonts-dejavu-core fonts-lohit-deva
    cups-daemon cups-core-drivers poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
