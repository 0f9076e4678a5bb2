// The strike of a flying thing (a bullet, an arrow): the first ragdoll part it touches makes a
// standing ragdoll cry and lose `damage` points (none when damage is 0) and bleeds at the
// contact point, standing or not. Later ragdoll contacts do nothing; the thing flies on.
#pragma once

namespace eng { struct Collision; }

namespace game {

// Gives true when this contact was the strike. `struck` is the thing's own once-only flag.
bool strikeOnce(const eng::Collision& collision, bool& struck, int damage);

}  // namespace game
