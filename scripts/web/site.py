#!/usr/bin/env python3
"""Puts the browser build together as a static site.

    site.py OBJECTS SITE     OBJECTS: where sandbox.js, .wasm and .data were linked

The game's three files get names made of their contents (sandbox.1a2b3c4d5e.wasm), so a host
may let browsers keep them for good and a new build never meets an old file under the same
name. index.html (from platform/web/), the service worker sw.js, the manifest and the icons
keep their names; the page and the worker carry the build's name (a digest of everything in
it), so a new build is a new worker with a new cache. Each file also gets a .gz and a .br
copy, compressed once here, for hosts (and scripts/web/serve.py) that send them as they are.
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import sys

here = os.path.dirname(os.path.abspath(__file__))
page = os.path.join(here, "..", "..", "platform", "web")
sys.path.insert(0, here)
import icons  # noqa: E402

try:
    import brotli
except ImportError:  # the .br copies are a bonus; gzip is what every host understands
    brotli = None

GAME_FILES = ("sandbox.js", "sandbox.wasm", "sandbox.data")
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json")


def digest(data):
    return hashlib.sha256(data).hexdigest()[:10]


def fill(template, values):
    for key, value in values.items():
        marker = "{{" + key + "}}"
        if marker not in template:
            raise SystemExit("site.py: the template has no " + marker)
        template = template.replace(marker, value)
    return template


def manifest():
    # Opens full screen and sideways from the home screen, in the menu's sky blue.
    return {
        "id": "./",
        "name": "Stick Sandbox",
        "short_name": "Sandbox",
        "description": "Grab them, throw them, see what happens: a physics sandbox of stick figures.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"],
        "orientation": "landscape",
        "background_color": "#3d8fd9",
        "theme_color": "#3d8fd9",
        "categories": ["games"],
        "icons": [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
        ],
    }


def compress(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, 9, mtime=0))
    if brotli:
        with open(path + ".br", "wb") as f:
            f.write(brotli.compress(data, quality=11))


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    objects, site = sys.argv[1], sys.argv[2]
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)

    files = {}
    for name in GAME_FILES:
        with open(os.path.join(objects, name), "rb") as f:
            data = f.read()
        if name == "sandbox.js":
            # The linker stamps each build of the script with a random name for its data
            # package (the name of a cache the page does not use): a digest of the data
            # instead, so the same build makes the same files.
            with open(os.path.join(objects, "sandbox.data"), "rb") as f:
                stamp = digest(f.read())
            data = re.sub(rb'"package_uuid":\s*"[^"]*"', b'"package_uuid":"' + stamp.encode() + b'"', data)
        stem, ext = os.path.splitext(name)
        hashed = "%s.%s%s" % (stem, digest(data), ext)
        with open(os.path.join(site, hashed), "wb") as f:
            f.write(data)
        files[ext[1:]] = [hashed, len(data)]

    icons.main_into(site)
    with open(os.path.join(site, "manifest.webmanifest"), "w") as f:
        json.dump(manifest(), f, indent=1)
        f.write("\n")

    # The build's name covers every file but the two that carry it.
    kept = sorted(os.listdir(site))
    whole = hashlib.sha256()
    with open(os.path.join(page, "index.html"), "rb") as f:
        whole.update(f.read())
    with open(os.path.join(page, "sw.js"), "rb") as f:
        whole.update(f.read())
    for name in kept:
        with open(os.path.join(site, name), "rb") as f:
            whole.update(name.encode() + b"\0" + f.read())
    build_id = whole.hexdigest()[:12]

    with open(os.path.join(page, "index.html"), encoding="utf-8") as f:
        index = fill(f.read(), {
            "BUILD": json.dumps({"id": build_id, "files": files}, separators=(",", ":")),
            "FIGURE": icons.figure_svg(),
        })
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(index)
    with open(os.path.join(page, "sw.js"), encoding="utf-8") as f:
        worker = fill(f.read(), {
            "BUILD": json.dumps(build_id),
            "FILES": json.dumps(["./"] + kept),
        })
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    for name in os.listdir(site):
        if name.endswith(COMPRESSED):
            compress(os.path.join(site, name))
    print("web: build %s: %s" % (build_id, ", ".join(v[0] for v in files.values())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
