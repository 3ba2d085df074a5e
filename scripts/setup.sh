#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: installs only what
# is missing, and runs `apt-get update` at most once. Works as root or via sudo.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  pkg-config
  ccache
  python3
  libglm-dev
  libfmt-dev
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libcli11-dev
  nlohmann-json3-dev
  libsqlite3-dev
  libbullet-dev
  librecast-dev
  libcurl4-openssl-dev
  fonts-dejavu-core
  fonts-dejavu-extra
  libsdl2-dev
  libepoxy-dev
  libimgui-dev
  libstb-dev
  libgl1-mesa-dri
  xvfb
  xauth
  xdotool
  python3-pil
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
