#include "items/aim.h"

#include <cmath>

#include "engine/game_object.h"
#include "world/display.h"

namespace game {

namespace {
constexpr float kSameSpot = 0.00001f;
// How far past straight up or down the aim must go before the thing changes sides, so that it
// does not flicker while aiming near the vertical.
constexpr float kSideMargin = 0.09f;  // sin of about 5 degrees
}

bool aimAtNearestStick(eng::GameObject& item, float& rot_z, eng::Vec3& diff, float offset) {
    display* d = display::of(item.scene());
    GameObject* torso = d ? d->getNearestStick(item.position().xy()) : nullptr;
    if (!torso) return false;
    eng::Vec3 delta = torso->position() - item.position();
    delta.z = 0;
    float len = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    diff = len > kSameSpot ? eng::Vec3(delta.x / len, delta.y / len, 0) : eng::Vec3();
    rot_z = std::atan2(diff.y, diff.x) * eng::kRad2Deg;
    item.setRotation(rot_z + offset);
    return true;
}

void keepTopUp(eng::GameObject& item) {
    const float across = std::cos(item.rotation() * eng::kDeg2Rad);
    eng::Vec2 scale = item.localScale();
    const bool mirrored = scale.y < 0;
    const bool left = mirrored ? across < kSideMargin : across < -kSideMargin;
    if (left != mirrored) item.setLocalScale({scale.x, -scale.y});
}

}  // namespace game
