#!/usr/bin/env bash
# Checks which layer may include which, from the #include lines of every source file:
#   engine/    our engine: no game folder, no app or platform, no SDL or curl; Box2D only in
#              its .cpp files and engine/private/
#   game       world/ ragdoll/ tools/ items/ ads/: engine and game headers only (no content,
#              app or platform; no SDL, curl, Box2D; no engine/private/)
#   content/   the scenes: engine and game headers (no app or platform; no SDL, curl, Box2D)
#   platform/  engine headers and the libraries; never game code
# Prints every breach and exits 1 when there is one.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

fail=0
breach() {  # folder, pattern of forbidden includes, what the rule is
    local dir=$1 pattern=$2 rule=$3 files
    [ -d "$dir" ] || return 0
    files=$(find "$dir" \( -name '*.cpp' -o -name '*.h' \) | sort)
    [ -n "$files" ] || return 0
    local hits
    hits=$(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" $files || true)
    if [ -n "$hits" ]; then
        echo "$rule:"
        echo "$hits" | sed 's/^/  /'
        fail=1
    fi
}

game='world/|ragdoll/|tools/|items/|ads/'
libs='SDL|curl/|box2d/'

breach engine "${game}|content/|app/|platform/|SDL|curl/" "engine/ includes game, app, platform, SDL or curl"
for h in engine/*.h; do
    if grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]box2d/' "$h"; then
        echo "  ($h: Box2D belongs in engine/*.cpp and engine/private/)"
        fail=1
    fi
done
for dir in world ragdoll tools items ads; do
    breach "$dir" "content/|app/|platform/|engine/private/|${libs}" "$dir/ includes content, app, platform, engine internals or a library"
done
breach content "app/|platform/|engine/private/|${libs}" "content/ includes app, platform, engine internals or a library"
breach platform "${game}|content/|app/" "platform/ includes game code"

if [ "$fail" -eq 0 ]; then echo "layers: every include stays within its layer"; fi
exit "$fail"
