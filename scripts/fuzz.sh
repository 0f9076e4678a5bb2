#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a set time (default 60 s each):
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
# Targets: script, settings, deployment, promo_text, text. Each keeps its corpus in
# build/fuzz/corpus/TARGET (seeded from fuzz/seeds/TARGET); a crash leaves its input in
# build/fuzz/crashes/ and the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script settings deployment promo_text text)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" >/dev/null
mkdir -p build/fuzz/crashes
status=0
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t
  mkdir -p "$corpus"
  echo "fuzz $t: ${seconds}s"
  if ! build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 \
      -artifact_prefix=build/fuzz/crashes/"$t"- "$corpus" fuzz/seeds/"$t" >build/fuzz/"$t".log 2>&1; then
    echo "fuzz $t: FAILED (see build/fuzz/$t.log)"
    tail -30 build/fuzz/"$t".log
    status=1
  else
    grep -E "^#[0-9]+.*DONE" build/fuzz/"$t".log | tail -1 || true
  fi
done
exit $status
