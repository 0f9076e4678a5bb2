/*
 * Finds the ragdoll a touching part belongs to, charges its health only while stay holds, then
 * pushes that one part away.
 */
#include "items/Cactus.h"

#include "engine/game_object.h"
#include "engine/physics.h"
#include "ragdoll/stick.h"

namespace game {

namespace {
constexpr int kPrick = 1;
constexpr float kPush = 10000;
}  // namespace

void Cactus::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    stick* ragdoll = stick::byParentTest(other);
    if (!ragdoll) return;
    if (ragdoll->stay) {
        ragdoll->cry();
        ragdoll->minusHealth(kPrick);
    }
    eng::RigidBody* body = other->get<eng::RigidBody>();
    if (!body) return;
    eng::Vec2 d = other->position().xy() - gameObject().position().xy();
    float len = d.length();
    // Dividing by len fixes the force at kPush: d (3, 4) gives (6000, 8000). Coinciding centres
    // give no direction and no push.
    if (len > 0) body->addForce(d * (kPush / len));
}

}  // namespace game
