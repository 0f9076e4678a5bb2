#!/usr/bin/env bash
# Checks which layer may include which, from the #include lines of every source file:
#   engine/    our engine: no game folder, no app or platform, no SDL or curl; Box2D only in
#              its .cpp files and engine/private/
#   game       world/ ragdoll/ tools/ items/ ads/: engine and game headers only (no content,
#              app or platform; no SDL, curl, Box2D; no engine/private/)
#   content/   the scenes: engine and game headers (no app or platform; no SDL, curl, Box2D)
#   platform/  engine headers and the libraries; never game code
# and that the game folders meet only through the cooperation headers: a file in one game folder
# includes from another only a header that docs/architecture.md lists under "Cooperation
# headers" (the first column of its table), so that list is the one the build holds to.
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
# The cooperation headers, as docs/architecture.md lists them.
docs=docs/architecture.md
coop=""
if [ -f "$docs" ]; then
    coop=$(sed -n '/^## Cooperation headers/,/^## [^C]/p' "$docs" | grep '^| `' | cut -d'|' -f2 |
        grep -oE '[a-z_]+/[A-Za-z_0-9]+\.h' || true)
fi
if [ -z "$coop" ]; then
    echo "no cooperation headers found in $docs (its \"Cooperation headers\" table)"
    fail=1
fi
hits=""
for dir in world ragdoll tools items ads; do
    [ -d "$dir" ] || continue
    for f in $(find "$dir" \( -name '*.cpp' -o -name '*.h' \) | sort); do
        while IFS=: read -r line header; do
            [ -n "$header" ] || continue
            [ "${header%%/*}" = "$dir" ] && continue
            grep -qxF "$header" <<<"$coop" && continue
            hits+="  $f:$line: $header"$'\n'
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(world|ragdoll|tools|items|ads)/' "$f" |
                 sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/' || true)
    done
done
if [ -n "$hits" ]; then
    echo "a game folder includes another's header that is not a cooperation header (use one, or list it in $docs):"
    printf '%s' "$hits"
    fail=1
fi

breach content "app/|platform/|engine/private/|${libs}" "content/ includes app, platform, engine internals or a library"
breach platform "${game}|content/|app/" "platform/ includes game code"

if [ "$fail" -eq 0 ]; then echo "layers: every include stays within its layer"; fi
exit "$fail"
