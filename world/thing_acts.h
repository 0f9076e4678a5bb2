// What the menu on a thing does besides freezing (world/freeze.h), each an act the player can
// undo: a copy beside it, the thing turned about to face the other way, the thing taken out.
#pragma once

namespace eng { class GameObject; }

namespace game {

class display;

// A copy of the thing `obj` belongs to, as it is now, beside it (registered as a slot's copy
// is, so the broom takes it); null when the world refuses it (full, or no free place).
eng::GameObject* cloneThing(display& d, eng::GameObject& obj);
// Whether the thing can be flipped: one body, no links of its own (a figure's joints would not
// survive a mirror).
bool canFlip(eng::GameObject& obj);
// Mirrors the thing left to right about its own origin, picture and collider.
bool flipThing(display& d, eng::GameObject& obj);
// Takes the thing out as the bin does (let go of, its links dropped), but earns no advert.
void deleteThing(display& d, eng::GameObject& obj);

}  // namespace game
