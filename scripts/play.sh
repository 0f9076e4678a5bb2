#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: in a window when there is a display,
# otherwise a short headless run that leaves a screenshot behind.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sandbox -j"$(nproc)"

bin=build/release/sandbox
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shot=build/release/headless.png
echo "No display: running 300 frames headless; the last frame goes to $shot"
exec "$bin" --headless --frames 300 --screenshot "$shot" "$@"
