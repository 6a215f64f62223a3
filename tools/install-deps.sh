#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need, and only those missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-wayland
  libsdl2-dev libjpeg62-turbo-dev libcairo2-dev libfontconfig-dev
  fonts-liberation2 fonts-urw-base35 fonts-dejavu-core fonts-kaushanscript
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth imagemagick xdotool x11-xserver-utils x11-utils weston openbox python3-xlib
  desktop-file-utils appstream man-db dpkg-dev lintian
  libx11-dev libxdamage-dev libxcb1-dev
  at-spi2-core python3-pyatspi orca
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo clears the environment, so the setting that keeps apt from asking questions goes through env.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
