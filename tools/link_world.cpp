// The world's ends of a link: the floor, the two walls and the ceiling, found by name (the scene
// builds them as static boxes), and the point on a face a link is tied to.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "world/names.h"
#include "world/rope_tool.h"

namespace game {

namespace {

constexpr std::string_view kWalls[] = {names::kFloor, names::kLeftWall, names::kRightWall, names::kCeiling};

}  // namespace

bool isWall(const eng::GameObject* obj) {
    if (!obj || obj->parent() || !obj->templateName().empty()) return false;
    return std::find(std::begin(kWalls), std::end(kWalls), obj->name()) != std::end(kWalls);
}

eng::GameObject* wallNear(eng::Scene& scene, eng::Vec2 p, float reach) {
    eng::GameObject* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (std::string_view name : kWalls) {
        eng::GameObject* wall = scene.find(name);
        eng::Collider* c = wall ? wall->get<eng::Collider>() : nullptr;
        if (!c || !c->isLive()) continue;
        float d = c->distanceTo(p);
        if (d <= reach && d < nearest) {
            nearest = d;
            best = wall;
        }
    }
    return best;
}

// The walls are upright boxes: a point outside comes onto the box, a point inside goes out to the
// face it is nearest.
eng::Vec2 pointOnWall(const eng::GameObject& wall, eng::Vec2 p) {
    eng::Collider* c = wall.get<eng::Collider>();
    eng::Vec2 lo, hi;
    if (!c || !c->worldBounds(lo, hi)) return p;
    eng::Vec2 q{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
    if (!(q == p)) return q;
    float toLeft = p.x - lo.x, toRight = hi.x - p.x, toBottom = p.y - lo.y, toTop = hi.y - p.y;
    float m = std::min({toLeft, toRight, toBottom, toTop});
    if (m == toTop) return {p.x, hi.y};
    if (m == toBottom) return {p.x, lo.y};
    if (m == toLeft) return {lo.x, p.y};
    return {hi.x, p.y};
}

}  // namespace game
