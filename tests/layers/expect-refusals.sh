#!/usr/bin/env bash
# The layer check on tests/layers/breach, a tree that breaks each rule once: it must refuse the
# tree and name every breach, and only those (the listed cooperation header passes).
set -uo pipefail
here=$(dirname "$0")
out=$(bash "$here/../../scripts/check-layers.sh" "$here/breach")
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || { echo "FAIL: the check exited $rc, not 1"; exit 1; }
fail=0
for want in "engine/window.h:3:#include <SDL.h>" "world/peek.h:2:#include \"engine/private/physics_world.h\"" \
            "platform/backend.h:2:#include \"world/display.h\"" "tools/reach.h:4: items/secret.h"; do
    grep -qF "$want" <<<"$out" || { echo "FAIL: not refused: $want"; fail=1; }
done
if grep -qF "items/open.h" <<<"$out"; then echo "FAIL: a listed cooperation header was refused"; fail=1; fi
exit "$fail"
