/*
 * Picks a side on awake and sets the velocity from it every frame; a collision passes side to
 * flight::meet, and the next update flies whichever way it then holds.
 */
#include "items/Bat.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/state_io.h"
#include "items/creature_flight.h"

namespace game {

namespace {
constexpr float kSpeed = 7;
}  // namespace

void Bat::awake() {
    side = flight::randomSide(random());
    flight::face(gameObject(), side);
}

// Level flight: whatever knocked it, the vertical speed is back to nothing each frame.
void Bat::update() {
    if (auto* body = gameObject().get<eng::RigidBody>()) body->setVelocity({kSpeed * float(side), 0});
}

void Bat::onCollisionEnter(const eng::Collision& collision) {
    // The other object can be null, so it is tested first; only a meeting that returns true
    // squeaks.
    if (!collision.gameObject || !flight::meet(gameObject(), side, *collision.gameObject)) return;
    if (auto* squeak = gameObject().get<eng::AudioSource>()) squeak->play();
}

void Bat::persist(eng::StateIO& io) { io.field("side", side, -1, 1); }

// Only side is saved, so the picture's facing is derived from it again.
void Bat::restored() { flight::face(gameObject(), side); }

ENG_DEFINE_INSPECT(Bat, BAT_FIELDS)

}  // namespace game
