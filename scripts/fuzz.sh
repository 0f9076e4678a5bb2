#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a set time (default 60 s each):
#   bash scripts/fuzz.sh [--build-dir DIR] [SECONDS] [TARGET...]
# Targets: script, script_head, downloads, settings, deployment, promo_text, text, scene_file.
# Everything the run makes goes under the build folder (default build/fuzz; the tests give their
# own, so a checkout that cannot be written to still fuzzes): each target keeps its corpus in
# DIR/corpus/TARGET (seeded from
# fuzz/seeds/TARGET, which is only read), a crash leaves its input in DIR/crashes/ and the
# script exits non-zero.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)

build_dir=$source_dir/build/fuzz
if [ "${1:-}" = --build-dir ]; then
  build_dir=$2
  shift 2
fi
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script script_head downloads settings deployment promo_text text scene_file)

cd "$source_dir"
cmake --preset fuzz -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" >/dev/null
mkdir -p "$build_dir"/crashes
status=0
for t in "${targets[@]}"; do
  corpus=$build_dir/corpus/$t
  log=$build_dir/$t.log
  mkdir -p "$corpus"
  echo "fuzz $t: ${seconds}s"
  if ! "$build_dir"/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 \
      -artifact_prefix="$build_dir"/crashes/"$t"- "$corpus" fuzz/seeds/"$t" >"$log" 2>&1; then
    echo "fuzz $t: FAILED (see $log)"
    tail -30 "$log"
    status=1
  else
    grep -E "^#[0-9]+.*DONE" "$log" | tail -1 || true
  fi
done
exit $status
