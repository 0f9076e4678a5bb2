#!/usr/bin/env bash
# The docs' pictures of the sandbox's UI, from play: docs/play/sandbox.txt on a 1280x720 window
# (docs/sandbox-NAME.png) and on two phones in landscape, 915x412 and 640x360 CSS pixels at two
# device pixels each (docs/phone-WxH-pageN.png, the inventory's three pages) and on a 4:3 tablet,
# 1024x768 at two (docs/tablet-1024x768-page1.png); docs/play/scenes.txt on the window and on
# the smaller phone (docs/scenes-NAME.png, docs/phone-WxH-scenes-NAME.png); then every other play
# of docs/play/ on the window, each shot under its own name in docs/ (docs/play/weapons-gun.txt
# leaves docs/weapons-gun.png), but for docs/play/first-minutes.txt, played on the larger phone
# at its own 2.625 device pixels (docs/play-NAME.png). Each run has a fixed seed and a fresh data
# folder of its own, so the pictures come out the same every time.
# Needs the release build: cmake --preset release && cmake --build --preset release.
set -euo pipefail
cd "$(dirname "$0")/.."
for screen in 1280x720:1 915x412:2 640x360:2 1024x768:2; do
    size=${screen%:*} dpr=${screen#*:}
    out=$(mktemp -d)
    build/release/sandbox --headless --seed 3 --scene 1 --size "$size" --dpr "$dpr" --data-dir "$out" \
        --script docs/play/sandbox.txt --out "$out"
    if [ "$size" = 1280x720 ]; then
        for shot in "$out"/*.png; do mv "$shot" "docs/sandbox-$(basename "$shot")"; done
    elif [ "$size" = 1024x768 ]; then
        mv "$out/page1.png" "docs/tablet-$size-page1.png"
    else
        for page in 1 2 3; do mv "$out/page$page.png" "docs/phone-$size-page$page.png"; done
    fi
    rm -rf "$out"
done
for screen in 1280x720:1 640x360:2; do
    size=${screen%:*} dpr=${screen#*:}
    out=$(mktemp -d)
    build/release/sandbox --headless --seed 3 --scene 1 --size "$size" --dpr "$dpr" --data-dir "$out" \
        --script docs/play/scenes.txt --out "$out"
    prefix=scenes
    [ "$size" = 1280x720 ] || prefix=phone-$size-scenes
    for shot in "$out"/*.png; do mv "$shot" "docs/$prefix-$(basename "$shot")"; done
    rm -rf "$out"
done
# Pictures of play on the desktop window's screen alone: each play leaves its shots under their
# own names in docs/.
for play in docs/play/*.txt; do
    case "$(basename "$play")" in sandbox.txt | scenes.txt | first-minutes.txt) continue ;; esac
    out=$(mktemp -d)
    build/release/sandbox --headless --seed 3 --scene 1 --size 1280x720 --data-dir "$out" \
        --script "$play" --out "$out"
    for shot in "$out"/*.png; do mv "$shot" "docs/$(basename "$shot")"; done
    rm -rf "$out"
done
# Pictures of play on a phone's screen, 915x412 CSS pixels at 2.625 device pixels each: the
# play leaves its shots under their own names in docs/.
for play in first-minutes; do
    out=$(mktemp -d)
    build/release/sandbox --headless --seed 3 --scene 1 --size 915x412 --dpr 2.625 --data-dir "$out" \
        --script "docs/play/$play.txt" --out "$out"
    for shot in "$out"/*.png; do mv "$shot" "docs/$(basename "$shot")"; done
    rm -rf "$out"
done
