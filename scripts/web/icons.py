#!/usr/bin/env python3
"""The game's icon, drawn here: a stick figure flung into the air over the menu's hill.

    icons.py DIR     writes icon-192.png, icon-512.png, icon-maskable-512.png,
                     apple-touch-icon.png (180) and favicon.png (48) into DIR

scripts/web/site.py draws them into every build of the page.

The picture is a handful of shapes (circles and round-ended strokes) in a unit square, so the
same list gives a PNG at any size and the SVG the loading screen shows. Edges are smoothed
from each shape's distance to the pixel's centre, one pixel wide: no supersampling needed.
"""
import math
import os
import struct
import sys
import zlib

SKY_TOP = (0x3d, 0x8f, 0xd9)
SKY_LOW = (0xa8, 0xd8, 0xf5)
HILL = (0x6a, 0xbf, 0x5a)
GROUND = (0x55, 0xa3, 0x48)
SUN = (0xff, 0xd5, 0x4a)
SUN_GLOW = (0xff, 0xf0, 0xa8)
FIGURE = (0x22, 0x25, 0x2e)
EYE = (0xff, 0xff, 0xff)


def figure(cx, cy, s):
    """The ragdoll mid-throw around (cx, cy), s units tall: head, body, arms up, legs apart."""
    w = 0.075 * s  # stroke width of the limbs
    neck = (cx + 0.02 * s, cy - 0.22 * s)
    hip = (cx - 0.02 * s, cy + 0.12 * s)
    shapes = [
        ("stroke", neck, hip, w, FIGURE),
        ("stroke", (neck[0], neck[1] + 0.04 * s), (cx - 0.25 * s, cy - 0.42 * s), w, FIGURE),
        ("stroke", (neck[0], neck[1] + 0.04 * s), (cx + 0.31 * s, cy - 0.25 * s), w, FIGURE),
        ("stroke", hip, (cx - 0.24 * s, cy + 0.42 * s), w, FIGURE),
        ("stroke", hip, (cx + 0.20 * s, cy + 0.44 * s), w, FIGURE),
        ("circle", (cx + 0.05 * s, cy - 0.36 * s), 0.115 * s, FIGURE),
        ("circle", (cx + 0.09 * s, cy - 0.385 * s), 0.03 * s, EYE),
    ]
    return shapes


def picture(inset):
    """The shapes of the icon; `inset` keeps the figure inside a maskable icon's safe circle."""
    k = 1 - 2 * inset
    def at(x, y):
        return (inset + x * k, inset + y * k)
    shapes = [
        ("circle", at(0.84, 0.17), 0.115 * k, SUN_GLOW),
        ("circle", at(0.84, 0.17), 0.085 * k, SUN),
        ("circle", (0.30, 1.55), 0.78, HILL),
        ("circle", (1.05, 1.62), 0.75, HILL),
        ("rect", (0, 0.86), (1, 1), 0, GROUND),
    ]
    fx, fy = at(0.46, 0.50)
    return shapes + figure(fx, fy, 0.68 * k)


def coverage(d, px):
    """How much of a pixel a shape covers, from its signed distance (negative inside)."""
    t = 0.5 - d / px
    return 0.0 if t <= 0 else 1.0 if t >= 1 else t


def distance(shape, x, y):
    kind = shape[0]
    if kind == "circle":
        (cx, cy), r = shape[1], shape[2]
        return math.hypot(x - cx, y - cy) - r
    if kind == "stroke":
        (ax, ay), (bx, by), w = shape[1], shape[2], shape[3]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - w / 2
    (x0, y0), (x1, y1) = shape[1], shape[2]
    return max(x0 - x, x - x1, y0 - y, y - y1)


def bounds(shape):
    kind = shape[0]
    if kind == "circle":
        (cx, cy), r = shape[1], shape[2]
        return cx - r, cy - r, cx + r, cy + r
    if kind == "stroke":
        (ax, ay), (bx, by), w = shape[1], shape[2], shape[3]
        return min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w
    (x0, y0), (x1, y1) = shape[1], shape[2]
    return x0, y0, x1, y1


def render(size, shapes, corner=0.0):
    """RGBA rows of the picture at size x size; `corner` rounds the square (0: full bleed)."""
    px = 1.0 / size
    rows = []
    for j in range(size):
        t = (j + 0.5) / size
        sky = tuple(SKY_TOP[c] + (SKY_LOW[c] - SKY_TOP[c]) * t for c in range(3))
        rows.append([list(sky) for _ in range(size)])
    for shape in shapes:
        x0, y0, x1, y1 = bounds(shape)
        colour = shape[-1]
        for j in range(max(0, int(y0 * size) - 1), min(size, int(y1 * size) + 2)):
            y = (j + 0.5) * px
            row = rows[j]
            for i in range(max(0, int(x0 * size) - 1), min(size, int(x1 * size) + 2)):
                a = coverage(distance(shape, (i + 0.5) * px, y), px)
                if a > 0:
                    p = row[i]
                    for c in range(3):
                        p[c] += (colour[c] - p[c]) * a
    out = bytearray()
    for j, row in enumerate(rows):
        out.append(0)  # no PNG filter
        y = (j + 0.5) * px
        for i, p in enumerate(row):
            alpha = 1.0
            if corner > 0:
                x = (i + 0.5) * px
                qx = max(abs(x - 0.5) - (0.5 - corner), 0.0)
                qy = max(abs(y - 0.5) - (0.5 - corner), 0.0)
                alpha = coverage(math.hypot(qx, qy) - corner, px)
            out += bytes((round(p[0]), round(p[1]), round(p[2]), round(255 * alpha)))
    return bytes(out)


def png(size, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    head = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg(shapes):
    """The picture as SVG markup in a 100x100 box, for the loading screen."""
    def colour(c):
        return "#%02x%02x%02x" % c
    parts = ['<svg viewBox="0 0 100 100" xmlns="http://www.w3.org/2000/svg" aria-hidden="true">']
    for shape in shapes:
        kind = shape[0]
        if kind == "circle":
            (cx, cy), r = shape[1], shape[2]
            parts.append('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx * 100, cy * 100, r * 100, colour(shape[3])))
        elif kind == "stroke":
            (ax, ay), (bx, by), w = shape[1], shape[2], shape[3]
            parts.append('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="%.2f" stroke-linecap="round"/>'
                         % (ax * 100, ay * 100, bx * 100, by * 100, colour(shape[4]), w * 100))
    parts.append("</svg>")
    return "".join(parts)


# name -> (size, inset of the figure, rounded corner); the maskable one fills its square and
# keeps everything that matters inside the middle 80%, which every launcher's mask leaves.
ICONS = {
    "icon-192.png": (192, 0.0, 0.18),
    "icon-512.png": (512, 0.0, 0.18),
    "icon-maskable-512.png": (512, 0.10, 0.0),
    "apple-touch-icon.png": (180, 0.04, 0.0),
    "favicon.png": (48, 0.0, 0.18),
}


def figure_svg():
    """The figure alone, for the loading screen over the page's own sky."""
    return svg(figure(0.5, 0.5, 0.9))


def main_into(out):
    os.makedirs(out, exist_ok=True)
    for name, (size, inset, corner) in ICONS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(png(size, render(size, picture(inset), corner)))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    main_into(sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
