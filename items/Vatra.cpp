/*
 * Passes each continuing contact on to burn with the fire's own damage.
 */
#include "items/Vatra.h"

#include "engine/inspect.h"
#include "items/burn.h"

namespace game {

void Vatra::onCollisionStay(const eng::Collision& collision) { burn(collision, burnDamage); }

ENG_DEFINE_INSPECT(Vatra, VATRA_FIELDS)

}  // namespace game
