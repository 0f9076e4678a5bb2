#!/usr/bin/env bash
# The promotion panel against a local server: serves a sample remote text and picture on
# 127.0.0.1, then starts the sandbox pointed at them. In a window when there is a display (tap
# the card in the upper right corner to open its link); otherwise a five-second run on a
# virtual display that leaves a screenshot behind. (A --headless run would not do: it runs
# frames as fast as the machine can, so they end before the downloads do.) Extra arguments go
# to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sandbox -j"$(nproc)"

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

python3 scripts/promo-demo/serve.py "$work/site" "$work/address" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/address" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; echo "the demo server did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/address" ] || { echo "the demo server did not start in time" >&2; exit 1; }
address=$(cat "$work/address")
echo "Demo promotion served at $address"

bin=build/release/sandbox
args=(--scene 1 --set "promo.text1=$address" --set "promo.text2=$address")
status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$bin" "${args[@]}" "$@" || status=$?
else
  shot=build/release/promo-demo.png
  echo "No display: running five seconds on a virtual display; the last frame goes to $shot"
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} xvfb-run -a -s "-screen 0 1280x720x24" \
    "$bin" --frames 300 --screenshot "$shot" "${args[@]}" "$@" || status=$?
fi
echo "The server saw:"
cat "$work/server.log"
exit "$status"
