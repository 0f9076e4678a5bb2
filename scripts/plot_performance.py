#!/usr/bin/env python3
"""Draws docs/performance.svg from the lines bench_scene --compare [--rest] prints.

usage: build/release/bench_scene --compare --rest > scene.txt
       python3 scripts/plot_performance.py scene.txt docs/performance.svg

Milliseconds per frame against ragdolls, both on log scales, for the standing and the collapsed
pile: this build (solid; the frame without building the draw list), the same pile kept awake
(dotted, with --rest), and the same world stepped on Box2D alone with its continuous pass off
(dashed) and on (dash-dot), with the 60 frames a second line.
"""
import math
import sys

W, H = 860, 460
LEFT, RIGHT, TOP, BOTTOM = 70, 300, 30, 60
COLORS = {"standing": "#1f77b4", "collapsed": "#d62728"}
# label, the field it is read from, its dash
KINDS = [
    ("this build", "frame_ms", ""),
    ("kept awake", "awake_ms", ' stroke-dasharray="2,3"'),
    ("Box2D alone, continuous off", "raw_ccd_off", ' stroke-dasharray="7,4"'),
    ("Box2D alone, continuous on", "raw_ccd_on", ' stroke-dasharray="9,3,2,3"'),
]


def read(path):
    runs = []
    for line in open(path):
        fields = dict(p.split("=", 1) for p in line.split() if "=" in p)
        if "ms_per_frame" in fields:
            runs.append(fields)
    return runs


def main():
    src, out = sys.argv[1], sys.argv[2]
    series = {}
    for r in read(src):
        n = int(r["ragdolls"])
        for label, field, _ in KINDS:
            if field in r and float(r[field]) > 0:
                series.setdefault((r["pile"], label), []).append((n, float(r[field])))
    xs = sorted({n for pts in series.values() for n, _ in pts})
    values = [v for pts in series.values() for _, v in pts] + [16.7]
    lo = 10 ** math.floor(math.log10(min(values)))
    hi = 10 ** math.ceil(math.log10(max(values)))

    def px(n):
        span = math.log(xs[-1]) - math.log(xs[0]) or 1
        return LEFT + 10 + (W - LEFT - RIGHT - 20) * (math.log(n) - math.log(xs[0])) / span

    def py(v):
        return H - BOTTOM - (H - TOP - BOTTOM) * (math.log(v) - math.log(lo)) / (math.log(hi) - math.log(lo))

    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" font-family="sans-serif" font-size="12">',
           f'<rect width="{W}" height="{H}" fill="white"/>']
    svg.append(f'<line x1="{LEFT}" y1="{H - BOTTOM}" x2="{W - RIGHT}" y2="{H - BOTTOM}" stroke="black"/>')
    svg.append(f'<line x1="{LEFT}" y1="{TOP}" x2="{LEFT}" y2="{H - BOTTOM}" stroke="black"/>')
    decade = lo
    while decade <= hi * 1.0001:
        for m in (1, 2, 5):
            v = decade * m
            if v > hi * 1.0001:
                break
            y = py(v)
            svg.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{W - RIGHT}" y2="{y:.1f}" stroke="{"#ccc" if m == 1 else "#eee"}"/>')
            svg.append(f'<text x="{LEFT - 8}" y="{y + 4:.1f}" text-anchor="end">{v:g}</text>')
        decade *= 10
    for n in xs:
        x = px(n)
        svg.append(f'<line x1="{x:.1f}" y1="{H - BOTTOM}" x2="{x:.1f}" y2="{H - BOTTOM + 5}" stroke="black"/>')
        svg.append(f'<text x="{x:.1f}" y="{H - BOTTOM + 18}" text-anchor="middle">{n}</text>')
    svg.append(f'<text x="{(LEFT + W - RIGHT) / 2}" y="{H - 15}" text-anchor="middle">ragdolls (and 100 things), log scale</text>')
    svg.append(f'<text x="18" y="{(TOP + H - BOTTOM) / 2}" text-anchor="middle" '
               f'transform="rotate(-90 18 {(TOP + H - BOTTOM) / 2})">ms per frame, headless, one core, log scale</text>')
    y = py(16.7)
    svg.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{W - RIGHT}" y2="{y:.1f}" stroke="#888" stroke-dasharray="2,3"/>')
    svg.append(f'<text x="{LEFT + 6}" y="{y - 5:.1f}" fill="#666">16.7 ms: 60 frames a second</text>')
    ly = TOP + 10
    order = {label: i for i, (label, _, _) in enumerate(KINDS)}
    dashes = {label: dash for label, _, dash in KINDS}
    for (pile, label), pts in sorted(series.items(), key=lambda kv: (kv[0][0], order[kv[0][1]])):
        pts.sort()
        color = COLORS.get(pile, "black")
        dash = dashes[label]
        path = " ".join(f"{px(n):.1f},{py(v):.1f}" for n, v in pts)
        svg.append(f'<polyline points="{path}" fill="none" stroke="{color}" stroke-width="2"{dash}/>')
        for n, v in pts:
            svg.append(f'<circle cx="{px(n):.1f}" cy="{py(v):.1f}" r="3" fill="{color}"/>')
        svg.append(f'<line x1="{W - RIGHT + 15}" y1="{ly}" x2="{W - RIGHT + 45}" y2="{ly}" stroke="{color}" stroke-width="2"{dash}/>')
        svg.append(f'<text x="{W - RIGHT + 50}" y="{ly + 4}">{pile}, {label}</text>')
        ly += 20
    svg.append('</svg>')
    with open(out, "w") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
