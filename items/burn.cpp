/*
 * Takes health from the ragdoll whose part is touched, for candle and fire alike.
 */
#include "items/burn.h"

#include "engine/component.h"
#include "ragdoll/stick.h"

namespace game {

namespace {
constexpr float kGate = 0.5f;
}  // namespace

void burn(const eng::Collision& collision, int amount) {
    stick* ragdoll = stick::byParentTest(collision.gameObject);
    // Several parts may touch at once, so canMinus is tested per contact.
    if (ragdoll && ragdoll->canMinus && ragdoll->stay) ragdoll->minusHealthWithSoundAndTimer(amount, kGate);
}

}  // namespace game
