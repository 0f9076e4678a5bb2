#include "items/aim.h"

#include <cmath>

#include "engine/game_object.h"
#include "world/display.h"

namespace game {

namespace {
constexpr float kSameSpot = 0.00001f;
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

}  // namespace game
