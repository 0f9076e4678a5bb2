/*
 * Flies copies by setting their velocity from side each frame, and fells ragdolls on trigger
 * entry. Being a copy is judged by the object's name, asked anew each time.
 */
#include "items/Duh.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/state_io.h"
#include "items/creature_flight.h"
#include "ragdoll/stick.h"
#include "world/names.h"

namespace game {

namespace {
constexpr float kSpeed = 3;
}  // namespace

bool Duh::isCopy() const { return names::isCopyOf(gameObject().name(), names::kGhost); }

void Duh::awake() {
    if (!isCopy()) return;
    side = flight::randomSide(random());
    flight::face(gameObject(), side);
}

void Duh::update() {
    if (!isCopy()) return;
    if (auto* body = gameObject().get<eng::RigidBody>()) body->setVelocity({kSpeed * float(side), 0});
}

void Duh::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& thing = other.gameObject();
    // The result is ignored, so meeting a wall makes no sound here; the wail is kept for ragdolls.
    if (isCopy()) flight::meet(gameObject(), side, thing);
    stick* ragdoll = stick::byParentTest(&thing);
    // Several parts of one ragdoll can enter in turn; once stay is false, the later ones bring no
    // further cry or wail.
    if (!ragdoll || !ragdoll->stay) return;
    ragdoll->stayOff();
    ragdoll->cry();
    if (auto* wail = gameObject().get<eng::AudioSource>()) wail->play();
}

void Duh::persist(eng::StateIO& io) { io.field("side", side, -1, 1); }

void Duh::restored() { flight::face(gameObject(), side); }

ENG_DEFINE_INSPECT(Duh, DUH_FIELDS)

}  // namespace game
