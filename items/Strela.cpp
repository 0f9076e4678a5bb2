/*
 * Flies by physics: start aims the arrow and pushes it once, then fixedUpdate keeps its rotation
 * on its velocity until the first collision ends that for good. lifetime must be set before awake,
 * which schedules the removal with it.
 */
#include "items/Strela.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/state_io.h"
#include "items/aim.h"
#include "items/strike.h"

namespace game {

namespace {
// Pushed for one physics step: 1000 on a 0.5 kg arrow looses it at 40 m/s.
constexpr float kLooseForce = 1000;
constexpr float kTurnSpeed = 1.0f;  // slower than this it tumbles as it likes
}  // namespace

void Strela::RotateAround(eng::Vec2 point, float angle) { gameObject().rotateAround(point, angle); }

void Strela::awake() { scene().destroy(&gameObject(), lifetime); }

void Strela::start() {
    // Without this an arrow restored in mid-flight would be aimed and pushed a second time.
    if (loosed_) return;
    float rot_z = 0;
    eng::Vec3 diff;
    aimAtNearestStick(gameObject(), rot_z, diff);
    if (auto* body = gameObject().get<eng::RigidBody>())
        body->addForce(eng::rotated({kLooseForce, 0}, gameObject().rotation()));
}

void Strela::fixedUpdate() {
    if (!flying_) return;
    auto* body = gameObject().get<eng::RigidBody>();
    if (!body) return;
    eng::Vec2 v = body->velocity();
    if (v.length() < kTurnSpeed) return;
    // A velocity of (3, -3) gives -45 degrees.
    gameObject().setRotation(std::atan2(v.y, v.x) * eng::kRad2Deg);
    // Leftover spin would turn the arrow off its course again.
    body->setAngularVelocity(0);
}

void Strela::onCollisionEnter(const eng::Collision& collision) {
    // Touching anything ends the steering, ragdoll or not.
    flying_ = false;
    if (strikeOnce(collision, contact, damage))
        if (auto* source = gameObject().get<eng::AudioSource>()) source->play();
}

// flying_ is kept so that an arrow which had already hit does not steer again after loading.
void Strela::persist(eng::StateIO& io) {
    io.field("contact", contact);
    io.field("flying", flying_);
}

ENG_DEFINE_INSPECT(Strela, STRELA_FIELDS)

}  // namespace game
