#include "platform/triangulate.h"

namespace platform {

namespace {

float signedArea(const std::vector<eng::Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += eng::cross(p[j], p[i]);
    return a * 0.5f;
}

bool insideTriangle(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b, eng::Vec2 c) {
    // Counter-clockwise a, b, c; points on an edge count as inside so that an ear touching
    // another vertex is not clipped.
    return eng::cross(b - a, p - a) >= 0 && eng::cross(c - b, p - b) >= 0 && eng::cross(a - c, p - c) >= 0;
}

}  // namespace

std::vector<int> triangulate(const std::vector<eng::Vec2>& outline) {
    std::vector<int> out;
    int n = int(outline.size());
    if (n < 3) return out;
    std::vector<int> v(static_cast<size_t>(n));
    bool ccw = signedArea(outline) >= 0;
    for (int i = 0; i < n; ++i) v[size_t(i)] = ccw ? i : n - 1 - i;
    out.reserve(size_t(n - 2) * 3);

    auto at = [&](int i) { return outline[size_t(v[size_t(i)])]; };
    int guard = 2 * n;  // passes without finding an ear before giving up
    int i = 0;
    while (v.size() > 3 && guard-- > 0) {
        int m = int(v.size());
        int prev = (i + m - 1) % m, next = (i + 1) % m;
        eng::Vec2 a = at(prev), b = at(i), c = at(next);
        float turn = eng::cross(b - a, c - b);
        bool ear = turn > 0;
        if (ear) {
            for (int k = 0; k < m && ear; ++k) {
                if (k == prev || k == i || k == next) continue;
                eng::Vec2 p = at(k);
                if (p == a || p == b || p == c) continue;
                if (insideTriangle(p, a, b, c)) ear = false;
            }
        }
        if (ear || turn == 0) {
            // A degenerate (straight) vertex adds no area: drop it without a triangle.
            if (ear) out.insert(out.end(), {v[size_t(prev)], v[size_t(i)], v[size_t(next)]});
            v.erase(v.begin() + i);
            guard = 2 * int(v.size());
            if (i >= int(v.size())) i = 0;
        } else {
            i = (i + 1) % m;
        }
    }
    if (v.size() == 3) {
        out.insert(out.end(), {v[0], v[1], v[2]});
    } else {
        // No ear left (self-intersecting outline): fan the rest so something is drawn.
        for (size_t k = 1; k + 1 < v.size(); ++k) out.insert(out.end(), {v[0], v[k], v[k + 1]});
    }
    return out;
}

}  // namespace platform
