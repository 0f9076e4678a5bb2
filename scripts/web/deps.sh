#!/usr/bin/env bash
# Builds the C and C++ libraries the game links, for the browser, with Debian's emscripten:
# Box2D, SDL2 (its own Emscripten video, audio and touch backends), zlib, libpng, FreeType,
# SDL2_ttf, SDL2_image and SDL2_mixer, all static, from Debian's source packages.
#
#   bash scripts/web/deps.sh        prints the prefix, building it first when it is missing
#
# Emscripten's own "ports" download their sources while building, which cannot work without
# the internet, so every library comes from `apt-get source`, through a private apt
# configuration under build/web-deps/apt: the machine's own apt sources are never changed.
# The finished prefix is kept under build/web-deps/ by a key made of this file and the
# compiler's version, so changing a version or a flag here builds a new one, and reruns reuse it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
base=$root/build/web-deps
jobs=${JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}

# Exact Debian 12 versions: the key below stands for what was built. Where the archive has
# moved on and a version is gone, the suite's current one is taken instead (and said).
sources=(
  box2d=2.4.1-3
  libsdl2=2.26.5+dfsg-1
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
)

# (sed reads all of emcc's lines: `head -1` could stop it with a broken pipe, which pipefail
# turns into a silent exit.)
key=$( (cat "$0"; emcc --version 2>/dev/null | sed -n 1p) | sha256sum | cut -c1-12)
prefix=$base/prefix-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log=$base/logs
src=$base/src
work=$base/work
rm -rf "$prefix" "$work"
rm -rf "$src"
mkdir -p "$log" "$src" "$work" "$prefix"
say() { echo "web deps: $*" >&2; }

# Each step's output goes to its own log; a failing step shows the end of it.
step() {
  local name=$1; shift
  local t0=$SECONDS
  say "$name..."
  if ! "$@" >"$log/$name.log" 2>&1; then
    say "$name failed; the end of $log/$name.log:"
    tail -40 "$log/$name.log" >&2
    exit 1
  fi
  say "$name done in $(( SECONDS - t0 )) s"
}

fetch_sources() {
  local apt=$base/apt
  mkdir -p "$apt/sources.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/none.list"
  # The machine's own suites and mirrors, as source lines.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*$/Types: deb-src/' "$f" >"$apt/sources.d/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt/sources.d/main.list" || true
  fi
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/none.list";
Dir::Etc::SourceParts "$apt/sources.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
EOF
  export APT_CONFIG=$apt/apt.conf
  apt-get update -q
  cd "$src"
  local s name
  for s in "${sources[@]}"; do
    name=${s%%=*}
    if ! apt-get source -q --download-only "$s"; then
      echo "web deps: $s is gone from the archive; taking the current $name" >&2
      apt-get source -q --download-only "$name"
    fi
  done
  for d in *.dsc; do dpkg-source --no-check -x "$d"; done
}

# The one source folder of a package (the name before its version).
folder() {
  local d
  d=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sort | tail -1)
  [ -n "$d" ] || { echo "no source folder for $1" >&2; return 1; }
  echo "$d"
}

# pkg-config and CMake must see only the browser prefix: Debian's emcmake leaves
# PKG_CONFIG_LIBDIR alone, so the machine's desktop libraries would be found otherwise.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
export PKG_CONFIG_PATH=
# Built for size: every byte of the libraries is downloaded before the game's first frame.
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix"
              -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
              -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
with_zlib=(-DZLIB_ROOT="$prefix" -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")

cmake_lib() {  # cmake_lib NAME SOURCE-FOLDER CMAKE-ARGS...
  local name=$1 dir=$2; shift 2
  emcmake cmake -S "$dir" -B "$work/$name" "${cmake_common[@]}" "$@"
  cmake --build "$work/$name" -j"$jobs"
  cmake --install "$work/$name"
}

build_box2d() {
  cmake_lib box2d "$(folder box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
}

build_sdl2() {
  # No threads: a threaded build needs SharedArrayBuffer, which only pages served with
  # cross-origin isolation headers get, and the game has no thread of its own on the web.
  # Nor the parts a phone's page never uses: joysticks, haptics, sensors, the battery, the
  # locale; the C library's character sets (SDL's own converter knows the Unicode ones the
  # game uses, without the C library's 100 KB of Asian tables); and SDL's "lean and mean" cut: no software renderer (the page draws with WebGL),
  # no YUV pictures, run-length surfaces or specialised blitters (the general one still
  # converts any surface the game makes).
  cmake_lib sdl2 "$(folder libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
    -DSDL_SYSTEM_ICONV=OFF -DCMAKE_C_FLAGS="-DSDL_LEAN_AND_MEAN=1"
}

build_zlib() {
  # Debian's repacked tarball lacks the win32/ folder that zlib's CMake file names: its own
  # configure script works.
  cp -a "$(folder zlib)" "$work/zlib"
  cd "$work/zlib"
  CFLAGS=-Os emconfigure ./configure --static --prefix="$prefix"
  emmake make -j"$jobs" libz.a
  emmake make install
}

build_png() {  # FreeType needs it: the colour emoji are PNG pictures inside the font
  cmake_lib png "$(folder libpng1.6)" "${with_zlib[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_freetype() {
  # Only what the game's two fonts need: TrueType outlines (with their hinting) and the
  # sfnt tables, where the colour emoji are PNG pictures; smooth rendering. The other font
  # formats' drivers, the autohinter and the signed-distance renderers are left out.
  cp -a "$(folder freetype)" "$work/freetype-src"
  cat >"$work/freetype-src/include/freetype/config/ftmodule.h" <<EOF
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  # The fonts are cut without hinting (scripts/web/fonts.py), so no hinting interpreter; nor
  # variable fonts, colour layers, OpenType-SVG, glyph and font names, Mac font files,
  # compressed fonts or settings from the environment.
  local option
  for option in TT_CONFIG_OPTION_BYTECODE_INTERPRETER TT_CONFIG_OPTION_SUBPIXEL_HINTING \
      TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_BDF \
      TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_SFNT_NAMES FT_CONFIG_OPTION_SVG \
      FT_CONFIG_OPTION_POSTSCRIPT_NAMES FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS \
      FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_USE_LZW \
      FT_CONFIG_OPTION_ENVIRONMENT_PROPERTIES; do
    sed -i "s/^#define $option\b.*/#undef $option/" "$work/freetype-src/include/freetype/config/ftoption.h"
  done
  cmake_lib freetype "$work/freetype-src" "${with_zlib[@]}" -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a"
}

build_ttf() {
  cmake_lib ttf "$(folder libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

build_image() {  # PNG and JPEG through its bundled decoders; PNG writing through its bundled miniz
  cmake_lib image "$(folder libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_JPG_SAVE=OFF
}

build_mixer() {  # the game plays only the raw sound it synthesizes: no decoders
  cmake_lib mixer "$(folder libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON
}

# The SDL2_* libraries' CMake builds write pkg-config files only when shared. Each file here
# names its archive by full path: emcc turns `-lSDL2_mixer` into its own download-based port.
write_pkgconfig() {
  local lib name requires
  for lib in SDL2_ttf:freetype2 SDL2_image: SDL2_mixer:; do
    name=${lib%%:*}
    requires=${lib#*:}
    cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name, static, for the browser
Version: 2
Requires: sdl2 $requires
Libs: \${libdir}/lib$name.a
Cflags: -I\${includedir}/SDL2
EOF
  done
  pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image SDL2_mixer
}

step sources fetch_sources
for s in box2d sdl2 zlib png freetype ttf image mixer; do step "$s" "build_$s"; done
step pkgconfig write_pkgconfig
ls "$src"/*.dsc | xargs -n1 basename >"$prefix/.complete"
say "libraries ready in $prefix"
echo "$prefix"
