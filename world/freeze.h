// Freezing a thing: every body of it (a whole figure, not one part) held kinematic where it is,
// still hit by what moves and holding what is tied to it; dragged, the part the finger holds
// carries the rest of the figure with it as one piece. Unfrozen, it is given back to the
// physics at rest. A frozen body is the only kinematic body a thing has, so the body types a
// scene file and the undo records already keep are the whole of the frozen state.
#pragma once

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

namespace game {

class display;

// Whether the thing `obj` belongs to is frozen.
bool isFrozen(eng::GameObject& obj);
// Freezes or unfreezes the thing `obj` belongs to, as an act the player can undo.
void setFrozen(display& d, eng::GameObject& obj, bool on);
// The finger takes hold of (or lets go of) `held`, a body of a frozen thing: the rest of the
// thing rides on it, and let go everything stays where it was left.
void carryFrozen(eng::RigidBody& held, bool on);
// Puts the frozen mark over every frozen thing and takes it off the others; display runs it
// each frame.
void frozenUpkeep(display& d);

}  // namespace game
