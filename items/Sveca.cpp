/*
 * Passes each continuing contact on to burn with the candle's own damage.
 */
#include "items/Sveca.h"

#include "engine/inspect.h"
#include "items/burn.h"

namespace game {

void Sveca::onCollisionStay(const eng::Collision& collision) { burn(collision, burnDamage); }

ENG_DEFINE_INSPECT(Sveca, SVECA_FIELDS)

}  // namespace game
