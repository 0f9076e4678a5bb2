// What the candle and the fire do to a standing ragdoll resting on them: `amount` health with a
// cry, at most once every half second (the ragdoll's own timed-damage gate).
#pragma once

namespace eng { struct Collision; }

namespace game {

void burn(const eng::Collision& collision, int amount);

}  // namespace game
