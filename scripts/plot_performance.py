#!/usr/bin/env python3
"""Draws docs/performance.svg from the lines bench_scene --compare prints.

usage: build/release/bench_scene --compare > scene.txt
       python3 scripts/plot_performance.py scene.txt docs/performance.svg

Milliseconds per frame against ragdolls, for the standing and the collapsed pile, this build
(solid; the frame without building the draw list) and the same world stepped on Box2D alone
(dashed), with the 60 frames a second line.
"""
import math
import sys

W, H = 780, 440
LEFT, RIGHT, TOP, BOTTOM = 70, 215, 30, 60
COLORS = {"standing": "#1f77b4", "collapsed": "#d62728"}


def read(path):
    runs = []
    for line in open(path):
        fields = dict(p.split("=", 1) for p in line.split() if "=" in p)
        if "ms_per_frame" in fields:
            runs.append(fields)
    return runs


def main():
    src, out = sys.argv[1], sys.argv[2]
    runs = read(src)
    series = {}
    for r in runs:
        n = int(r["ragdolls"])
        # The frame without building the draw list, which Box2D alone does not do.
        ours = float(r["ms_per_frame"]) - float(r.get("draw_list", 0))
        series.setdefault((r["pile"], "this build"), []).append((n, ours))
        if "raw_ms" in r:
            series.setdefault((r["pile"], "Box2D alone"), []).append((n, float(r["raw_ms"])))
    xmin = min(n for pts in series.values() for n, _ in pts)
    xmax = max(n for pts in series.values() for n, _ in pts)
    ymax = max(max(v for pts in series.values() for _, v in pts), 16.7) * 1.1

    # Ragdolls on a log scale: 10 to 400 evenly.
    def px(n):
        span = math.log(xmax) - math.log(xmin) or 1
        return LEFT + 10 + (W - LEFT - RIGHT - 20) * (math.log(n) - math.log(xmin)) / span

    def py(v):
        return H - BOTTOM - (H - TOP - BOTTOM) * v / ymax

    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" font-family="sans-serif" font-size="12">',
           f'<rect width="{W}" height="{H}" fill="white"/>']
    # Axes, grid and ticks.
    svg.append(f'<line x1="{LEFT}" y1="{H - BOTTOM}" x2="{W - RIGHT}" y2="{H - BOTTOM}" stroke="black"/>')
    svg.append(f'<line x1="{LEFT}" y1="{TOP}" x2="{LEFT}" y2="{H - BOTTOM}" stroke="black"/>')
    step = 5 if ymax <= 40 else 10
    v = 0
    while v <= ymax:
        y = py(v)
        svg.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{W - RIGHT}" y2="{y:.1f}" stroke="#ddd"/>')
        svg.append(f'<text x="{LEFT - 8}" y="{y + 4:.1f}" text-anchor="end">{v:g}</text>')
        v += step
    for n in sorted({n for pts in series.values() for n, _ in pts}):
        x = px(n)
        svg.append(f'<line x1="{x:.1f}" y1="{H - BOTTOM}" x2="{x:.1f}" y2="{H - BOTTOM + 5}" stroke="black"/>')
        svg.append(f'<text x="{x:.1f}" y="{H - BOTTOM + 18}" text-anchor="middle">{n}</text>')
    svg.append(f'<text x="{(LEFT + W - RIGHT) / 2}" y="{H - 15}" text-anchor="middle">ragdolls (and 100 things), log scale</text>')
    svg.append(f'<text x="18" y="{(TOP + H - BOTTOM) / 2}" text-anchor="middle" '
               f'transform="rotate(-90 18 {(TOP + H - BOTTOM) / 2})">ms per frame, headless, one core</text>')
    # The frame budget at 60 frames a second.
    y = py(16.7)
    svg.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{W - RIGHT}" y2="{y:.1f}" stroke="#888" stroke-dasharray="2,3"/>')
    svg.append(f'<text x="{W - RIGHT - 4}" y="{y - 5:.1f}" text-anchor="end" fill="#666">16.7 ms: 60 frames a second</text>')
    # The series and the legend.
    ly = TOP + 10
    for (pile, label), pts in sorted(series.items()):
        pts.sort()
        dash = '' if label == "this build" else ' stroke-dasharray="7,4"'
        path = " ".join(f"{px(n):.1f},{py(v):.1f}" for n, v in pts)
        svg.append(f'<polyline points="{path}" fill="none" stroke="{COLORS.get(pile, "black")}" stroke-width="2"{dash}/>')
        for n, v in pts:
            svg.append(f'<circle cx="{px(n):.1f}" cy="{py(v):.1f}" r="3" fill="{COLORS.get(pile, "black")}"/>')
        svg.append(f'<line x1="{W - RIGHT + 15}" y1="{ly}" x2="{W - RIGHT + 45}" y2="{ly}" '
                   f'stroke="{COLORS.get(pile, "black")}" stroke-width="2"{dash}/>')
        svg.append(f'<text x="{W - RIGHT + 50}" y="{ly + 4}">{pile}, {label}</text>')
        ly += 20
    svg.append('</svg>')
    with open(out, "w") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
