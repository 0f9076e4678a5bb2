#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. Safe to run again: apt-get only
# fetches what is missing. Runs apt-get directly as root, through sudo otherwise.
#   bash scripts/install-deps.sh        the desktop game and its tests
#   bash scripts/install-deps.sh web    and the browser build: emscripten, the font subsetter,
#                                       Chromium for the page's smoke test
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev zlib1g-dev
  libcurl4-openssl-dev ca-certificates
  fonts-dejavu-core fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth xdotool
  clang libclang-rt-14-dev
  python3
)
if [ "${1:-}" = web ]; then
  # node-acorn: emcc's JavaScript optimiser needs it; dpkg-dev: apt-get source unpacks with it;
  # python3-brotli: the page's files are served brotli-compressed as well as gzipped.
  packages+=(emscripten node-acorn dpkg-dev fonttools python3-brotli chromium)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
