// Engine-private: turning a collider's outline into Box2D shapes.
#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/math.h"

namespace eng {

class Collider;
class GameObject;

struct ShapePiece {
    bool circle = false;
    b2Vec2 center;  // circle
    float radius = 0;
    b2Vec2 points[b2_maxPolygonVertices];  // polygon, convex, counter-clockwise
    int count = 0;
};

// A pose of the frame the shapes are expressed in (a body's), in world units and degrees.
struct Frame {
    Vec2 position;
    float rotation = 0;
};

// Farther than this from the origin, float rounding eats the corners of small shapes, and
// Box2D asserts on what is left: a collider out there gets no piece (it takes no part in the
// simulation) until it is rebuilt nearer.
inline constexpr float kFarthest = 1.0e4f;

// The pieces of the collider in the given frame. Outlines too small, flat, not finite or too
// far from the origin give no piece at all, so Box2D never sees a shape it would refuse.
void colliderPieces(const Collider& c, Frame frame, std::vector<ShapePiece>& out);

// Convex hull of the points, counter-clockwise, with near-duplicate and collinear points
// removed. Fewer than three points back means there is no area to speak of.
std::vector<b2Vec2> convexHull(std::vector<b2Vec2> pts);

}  // namespace eng
