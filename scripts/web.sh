#!/usr/bin/env bash
# The game for phone browsers: builds the WebAssembly page with Debian's emscripten and serves
# it, so a phone's browser can play it by touch.
#
#   bash scripts/web.sh                  build, then serve build/web/ on http://127.0.0.1:8765/
#   bash scripts/web.sh build            only build build/web/ (index.html, sandbox.js, .wasm, .data)
#   bash scripts/web.sh serve [--host H] [--port P]   serve what was built (H 0.0.0.0: a phone
#                                        on the same network can reach it)
#   bash scripts/web.sh test             build, then the smoke test in headless Chromium
#
# build/web/ is a static site: any static web host can serve it as it is. The first build
# makes the libraries from Debian's sources (a few minutes) and keeps them under
# build/web-deps/; later builds take seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
what=${1:-all}
[ $# -gt 0 ] && shift

site=$root/build/web
objects=$root/build/web-obj
tools=$root/build/web-tools
playwright_version=1.66.1
# Debian's own Python, which has the brotli module the site's compressed copies are made with.
python=$(command -v /usr/bin/python3 || command -v python3)

install_tools() {
  bash scripts/install-deps.sh web
  # The smoke test drives Debian's Chromium from node; playwright-core brings no browser of
  # its own.
  if [ ! -f "$tools/node_modules/playwright-core/package.json" ] ||
     ! grep -q "\"version\": \"$playwright_version\"" "$tools/node_modules/playwright-core/package.json"; then
    mkdir -p "$tools"
    npm install --silent --no-audit --no-fund --no-save --prefix "$tools" "playwright-core@$playwright_version"
  fi
}

build() {
  install_tools
  local prefix
  prefix=$(bash scripts/web/deps.sh)
  # A build made against other libraries (their recipe changed) starts afresh: CMake would
  # keep the old ones' paths.
  if [ "$(cat "$objects/.libraries" 2>/dev/null)" != "$prefix" ]; then
    rm -rf "$objects"
    mkdir -p "$objects"
    echo "$prefix" >"$objects/.libraries"
  fi
  # Only the browser libraries may be found, never the machine's desktop ones.
  export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
  # emcc's optimiser needs node-acorn, which Debian installs where only Debian's node looks.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # Small: a phone downloads every byte before the first frame. Link-time optimisation
  # across the game's code takes 2% off the wasm (-Oz would take 1% more, at the cost of
  # every frame's speed).
  emcmake cmake -S "$root" -B "$objects" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DSANDBOX_TESTS=OFF -DSANDBOX_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBOX2D_LIBRARY="$prefix/lib/libbox2d.a" -DCMAKE_CXX_FLAGS="-isystem $prefix/include -flto" \
    -DCMAKE_EXE_LINKER_FLAGS="-flto" >/dev/null
  cmake --build "$objects" -j"${JOBS:-8}" --target sandbox web_tests
  # The site: content-named game files, the page, its worker, manifest and icons, and
  # compressed copies of each.
  "$python" scripts/web/site.py "$objects" "$site"
  # The browser's own tests, beside the site and not in it.
  rm -rf "$root/build/web-tests"
  mkdir -p "$root/build/web-tests"
  cp tests/web/tests.html "$objects"/web_tests.{js,wasm} "$root/build/web-tests/"
  local f
  for f in "$site"/sandbox.*.wasm "$site"/sandbox.*.data "$site"/sandbox.*.js; do
    printf 'web: %-24s %9d bytes, %8d gzip, %8d brotli\n' "$(basename "$f")" "$(stat -c %s "$f")" \
      "$(stat -c %s "$f.gz")" "$(stat -c %s "$f.br" 2>/dev/null || echo 0)"
  done
  echo "web: the site is in $site"
}

serve() {
  [ -f "$site/index.html" ] || build
  exec "$python" scripts/web/serve.py "$site" "$@"
}

case $what in
  all) build; serve "$@" ;;
  build) build ;;
  serve) serve "$@" ;;
  test)
    build
    NODE_PATH=$tools/node_modules PYTHON=$python node scripts/web/smoke.mjs "$site" "$root/build/web-tests" "$objects" "$@"
    ;;
  *) echo "usage: bash scripts/web.sh [build|serve|test]" >&2; exit 2 ;;
esac
