#!/usr/bin/env bash
# Installs the Debian packages Lumora needs when any is missing: as root, or
# through sudo; otherwise prints the exact apt-get line and stops.
set -euo pipefail

packages=(
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev libqt6svg6
  fonts-liberation fonts-wine
  cmake ninja-build ccache g++ clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick xdg-utils
  gstreamer1.0-plugins-good gstreamer1.0-plugins-base gstreamer1.0-libav
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
else
  echo "Lumora needs these packages. Please run as root:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
