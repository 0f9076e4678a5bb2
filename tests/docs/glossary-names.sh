#!/usr/bin/env bash
# Every name docs/glossary.md explains is still in the code: a renamed behaviour, field or
# template must take its line in the glossary along.
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
names=$(grep '^| `' docs/glossary.md | cut -d'|' -f2 | grep -oE '`[^`]+`' | tr -d '`')
[ -n "$names" ] || { echo "no names found in docs/glossary.md"; exit 1; }
missing=0
for n in $names; do
    if ! grep -rqF -- "$n" world ragdoll tools items ads content; then
        echo "docs/glossary.md explains $n, which the code no longer has"
        missing=1
    fi
done
[ "$missing" -eq 0 ] && echo "glossary: $(wc -w <<<"$names") names, all in the code"
exit "$missing"
