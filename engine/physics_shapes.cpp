/*
 * Turns a collider's outline into circles and convex polygons in the frame of the body that will
 * hold them. colliderPieces takes every point through the object's world transform and back out of
 * the given frame, so the object's scale ends up in the points themselves. Outlines then go
 * through convexHull, and addPolygon cuts the hull into pieces. Input too small, not finite or too
 * far away adds nothing, so a caller may get no pieces at all.
 */
#include "engine/private/physics_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics.h"

namespace eng {

namespace {

// Box2D welds points closer than this and asserts on polygons with no area left; we drop such
// shapes before it sees them.
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;

bool finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Also false for NaN.
bool withinReach(Vec2 p) { return std::fabs(p.x) <= kFarthest && std::fabs(p.y) <= kFarthest; }

// Sums triangles fanned out from the first point: positive for counter-clockwise order, 0 for
// fewer than three points.
float hullArea(const std::vector<b2Vec2>& h) {
    float a = 0;
    for (size_t i = 1; i + 1 < h.size(); ++i) a += b2Cross(h[i] - h[0], h[i + 1] - h[0]);
    return 0.5f * a;
}

struct Mapper {
    const GameObject& obj;
    Frame frame;
    b2Vec2 operator()(Vec2 local) const {
        Vec2 w = obj.transformPoint(local);
        Vec2 f = rotated(w - frame.position, -frame.rotation);
        return {f.x, f.y};
    }
};

void addCircle(b2Vec2 c, float r, std::vector<ShapePiece>& out) {
    if (!finite(c) || !std::isfinite(r) || r < kMinRadius) return;
    ShapePiece p;
    p.circle = true;
    p.center = c;
    p.radius = r;
    out.push_back(p);
}

// A convex outline as one polygon, or fanned out from its first point into pieces Box2D takes.
void addPolygon(std::vector<b2Vec2> pts, std::vector<ShapePiece>& out) {
    // Checked before the hull is made: a NaN would break the ordering std::sort relies on.
    for (auto& v : pts)
        if (!finite(v)) return;
    auto hull = convexHull(std::move(pts));
    if (hull.size() < 3 || hullArea(hull) < kMinArea) return;
    const int n = int(hull.size());
    for (int start = 1; start < n - 1;) {
        // Each piece is the first point plus a run of the others. With a limit of 8, a 12-point
        // hull gives points 0, 1..7 and then 0, 7..11.
        int end = std::min(n - 1, start + b2_maxPolygonVertices - 2);
        ShapePiece p;
        p.points[p.count++] = hull[0];
        for (int i = start; i <= end; ++i) p.points[p.count++] = hull[size_t(i)];
        std::vector<b2Vec2> piece(p.points, p.points + p.count);
        if (hullArea(piece) >= kMinArea) out.push_back(p);
        // The next run starts at this one's last point, so the two pieces share an edge and leave
        // no gap.
        start = end;
    }
}

void boxCorners(Vec2 center, Vec2 half, const Mapper& map, std::vector<b2Vec2>& pts) {
    pts = {map(center + Vec2{-half.x, -half.y}), map(center + Vec2{half.x, -half.y}),
           map(center + Vec2{half.x, half.y}), map(center + Vec2{-half.x, half.y})};
}

}  // namespace

std::vector<b2Vec2> convexHull(std::vector<b2Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> welded;
    for (auto v : pts) {
        bool dup = false;
        // Checked against every point kept, since points close together need not be neighbours in
        // the sorted order.
        for (auto w : welded)
            if (b2DistanceSquared(v, w) < kWeld * kWeld) { dup = true; break; }
        if (!dup) welded.push_back(v);
    }
    // Too few points for an outline: callers must check the size.
    if (welded.size() < 3) return welded;
    // Andrew's monotone chain; collinear points are dropped (cross <= 0).
    std::vector<b2Vec2> h(welded.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < welded.size(); ++i) {
        while (k >= 2 && b2Cross(h[k - 1] - h[k - 2], welded[i] - h[k - 2]) <= 0) --k;
        h[k++] = welded[i];
    }
    // The upper chain starts one before the last point, already placed, and `lower` stops it from
    // popping the finished lower chain.
    for (size_t i = welded.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && b2Cross(h[k - 1] - h[k - 2], welded[i] - h[k - 2]) <= 0) --k;
        h[k++] = welded[i];
    }
    // The upper chain ends on the first point again; that repeat is cut off.
    h.resize(k - 1);
    return h;
}

void colliderPieces(const Collider& c, Frame frame, std::vector<ShapePiece>& out) {
    const GameObject& obj = c.gameObject();
    if (!withinReach(frame.position) || !withinReach(obj.position().xy())) return;
    Mapper map{obj, frame};
    Vec2 ls = obj.lossyScale();
    // A circle stays round under uneven scale by taking the larger side: radius 0.5 at scale (2,
    // -3) becomes 1.5.
    float radiusScale = std::max(std::fabs(ls.x), std::fabs(ls.y));
    Vec2 o = c.offset();
    std::vector<b2Vec2> pts;
    switch (c.kind()) {
    case Collider::Kind::Circle: {
        float r = static_cast<const CircleCollider&>(c).radius();
        addCircle(map(o), r * radiusScale, out);
        break;
    }
    case Collider::Kind::Box: {
        Vec2 s = static_cast<const BoxCollider&>(c).size();
        if (!(s.x > 0 && s.y > 0)) return;  // also false for NaN
        boxCorners(o, s * 0.5f, map, pts);
        addPolygon(std::move(pts), out);
        break;
    }
    case Collider::Kind::Polygon: {
        for (Vec2 p : static_cast<const PolygonCollider&>(c).points()) pts.push_back(map(p + o));
        addPolygon(std::move(pts), out);
        break;
    }
    case Collider::Kind::Capsule: {
        Vec2 s = static_cast<const CapsuleCollider&>(c).size();
        if (!(s.x > 0 && s.y > 0)) return;
        bool wide = s.x > s.y;
        // Size 4 by 2 gives radius 1 and reach 1; at scale (3, 1) the round ends sit 3 from the
        // centre, still with radius 1.
        float r = 0.5f * (wide ? s.y : s.x);
        float reach = 0.5f * (wide ? s.x : s.y) - r;  // centre to each round end's centre
        Vec2 axis = wide ? Vec2{reach, 0} : Vec2{0, reach};
        Vec2 ms = {std::fabs(ls.x), std::fabs(ls.y)};
        // Along the axis the radius scales with the other side, across it with its own.
        float rs = wide ? ms.y : ms.x;
        addCircle(map(o + axis), r * rs, out);
        // When the ends all but coincide, the one circle already added is the whole shape.
        if (reach * (wide ? ms.x : ms.y) > kWeld) {
            addCircle(map(o - axis), r * rs, out);
            Vec2 half = wide ? Vec2{reach, r} : Vec2{r, reach};
            boxCorners(o, half, map, pts);
            addPolygon(std::move(pts), out);
        }
        break;
    }
    }
}

}  // namespace eng
