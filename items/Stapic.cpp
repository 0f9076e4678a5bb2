#include "items/Stapic.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "items/aim.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"

namespace game {

void Stapic::update() {
    if (!stickPress::isHeld(gameObject())) return;
    aimAtNearestStick(gameObject(), rot_z, diff);
    keepTopUp(gameObject());
}

void Stapic::onCollisionEnter(const eng::Collision& collision) {
    if (!stickPress::isHeld(gameObject())) return;
    // Only a body part's parent is a ragdoll. A gun in a hand also hangs on something tagged
    // "stick" (the hand), and taking the hand alone would leave the figure in pieces that its
    // ragdoll still counts as its own.
    stick* r = stick::byParentTest(collision.gameObject);
    if (!r) return;
    scene().destroy(&r->gameObject());
    if (auto* source = gameObject().get<eng::AudioSource>()) source->play();
}

ENG_DEFINE_INSPECT(Stapic, STAPIC_FIELDS)

}  // namespace game
