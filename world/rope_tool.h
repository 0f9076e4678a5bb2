// The rope tool's three steps, all in tools/rope_tool.cpp: the grab runs the tie step (tying
// mode) or the cut step (cutting mode) on the object the finger takes hold of, and display
// runs the upkeep last in its frame (lines follow their ends; ropes whose end is gone drop).
#pragma once
#include <cstddef>

namespace eng { class GameObject; }

namespace game {

class display;

void ropeTieStep(display& d, eng::GameObject& touched);
// A rope from a to b, each with a body of its own, that lets their origins come no further
// apart than `length`: what the tie step makes (and a loaded scene or an undo makes again).
// False, and nothing made, when the two cannot be tied.
bool tieRope(display& d, eng::GameObject& a, eng::GameObject& b, float length);
// Rope i of the registries (its joint and line) taken out at once.
void removeRope(display& d, size_t i);
void ropeCutStep(display& d, eng::GameObject& touched);
void ropeUpkeep(display& d);

}  // namespace game
