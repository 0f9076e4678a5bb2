/*
 * Judges a hit by the weight's own velocity when the contact begins, not by the ragdoll's.
 */
#include "items/Weight.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "ragdoll/stick.h"

namespace game {

namespace {
constexpr float kFastVertical = 4;
constexpr float kFastHorizontal = 6;
}  // namespace

void Weight::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    stick* ragdoll = stick::byPartTest(other);
    eng::RigidBody* body = gameObject().get<eng::RigidBody>();
    if (!ragdoll || !body) return;
    eng::Vec2 v = body->velocity();
    // Either axis suffices and both limits are strict: (5, -4) does nothing, (0, -4.1) strikes.
    if (!(std::fabs(v.y) > kFastVertical || std::fabs(v.x) > kFastHorizontal)) return;
    // A ragdoll already down neither cries nor bleeds again.
    if (!ragdoll->stay) return;
    ragdoll->cry();
    ragdoll->stayOff();
    ragdoll->createKrv(other->position().xy());
}

}  // namespace game
