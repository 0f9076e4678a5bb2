#!/usr/bin/env python3
"""Draws the demo promotion picture (a poster for an imaginary game, "ROCKET HOP") and writes
it as a PNG. Plain Python: no imaging library is needed on the machine."""
import math
import struct
import sys
import zlib

W, H = 480, 300

# 5x7 letters of the title, one string per row.
FONT = {
    "R": ["1111.", "1...1", "1...1", "1111.", "1.1..", "1..1.", "1...1"],
    "O": [".111.", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."],
    "C": [".1111", "1....", "1....", "1....", "1....", "1....", ".1111"],
    "K": ["1...1", "1..1.", "1.1..", "11...", "1.1..", "1..1.", "1...1"],
    "E": ["11111", "1....", "1....", "1111.", "1....", "1....", "11111"],
    "T": ["11111", "..1..", "..1..", "..1..", "..1..", "..1..", "..1.."],
    "H": ["1...1", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"],
    "P": ["1111.", "1...1", "1...1", "1111.", "1....", "1....", "1...."],
    " ": ["....."] * 7,
}


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def inside_polygon(x, y, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def draw():
    px = [[(0, 0, 0)] * W for _ in range(H)]
    top, bottom = (20, 24, 70), (120, 60, 140)
    for y in range(H):
        row = mix(top, bottom, y / H)
        px[y] = [row] * W
    # Stars, placed by a fixed rule so the picture is the same every time.
    for i in range(70):
        x = (i * 97 + 13) % W
        y = (i * 53 + 7) % (H // 2)
        px[y][x] = (255, 250, 220)
    # Two rolling hills.
    for x in range(W):
        h1 = int(H * 0.78 + 18 * math.sin(x / 60.0))
        h2 = int(H * 0.86 + 12 * math.sin(x / 37.0 + 1.3))
        for y in range(h1, H):
            px[y][x] = (46, 110, 70)
        for y in range(h2, H):
            px[y][x] = (30, 80, 52)
    # The rocket, tilted upwards, with its flame.
    cx, cy, ang = 360, 150, math.radians(-35)

    def rot(points):
        c, s = math.cos(ang), math.sin(ang)
        return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]

    body = rot([(-50, -16), (30, -16), (62, 0), (30, 16), (-50, 16)])
    fin1 = rot([(-50, -16), (-30, -16), (-58, -38)])
    fin2 = rot([(-50, 16), (-30, 16), (-58, 38)])
    flame = rot([(-50, -10), (-92, 0), (-50, 10)])
    window = rot([(12, 0)])[0]
    x0, x1 = 250, 460
    y0, y1 = 60, 250
    for y in range(y0, y1):
        for x in range(x0, x1):
            p = (x + 0.5, y + 0.5)
            if inside_polygon(*p, flame):
                px[y][x] = (255, 170, 40)
            if inside_polygon(*p, fin1) or inside_polygon(*p, fin2):
                px[y][x] = (220, 50, 60)
            if inside_polygon(*p, body):
                px[y][x] = (235, 235, 240)
            if (p[0] - window[0]) ** 2 + (p[1] - window[1]) ** 2 < 81:
                px[y][x] = (70, 160, 230)
    # The title, with a shadow.
    scale, x_start, y_start = 6, 24, 40
    for line, text in enumerate(["ROCKET", "HOP"]):
        for offset, colour in ((3, (40, 20, 50)), (0, (255, 214, 70))):
            for n, ch in enumerate(text):
                for r, bits in enumerate(FONT[ch]):
                    for c, bit in enumerate(bits):
                        if bit != "1":
                            continue
                        gx = x_start + (n * 6 + c) * scale + offset
                        gy = y_start + line * 56 + r * scale + offset
                        for yy in range(gy, gy + scale):
                            for xx in range(gx, gx + scale):
                                if 0 <= xx < W and 0 <= yy < H:
                                    px[yy][xx] = colour
    return px


def png(px):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_picture.py OUT.png")
    with open(sys.argv[1], "wb") as f:
        f.write(png(draw()))
