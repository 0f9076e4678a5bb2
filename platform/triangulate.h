// Ear-clipping triangulation of a simple polygon (convex or concave, either winding).
#pragma once
#include <vector>

#include "engine/math.h"

namespace platform {

// Index triples into `outline`. Repeated points and straight runs are tolerated; a
// self-intersecting outline still yields triangles (the remainder is fanned) rather than
// nothing.
std::vector<int> triangulate(const std::vector<eng::Vec2>& outline);

}  // namespace platform
