// The rope tool's three steps, all in tools/rope_tool.cpp: the grab runs the tie step (tying
// mode) or the cut step (cutting mode) on the object the finger takes hold of, and display
// runs the upkeep last in its frame (lines follow their ends; ropes whose end is gone drop).
#pragma once

namespace eng { class GameObject; }

namespace game {

class display;

void ropeTieStep(display& d, eng::GameObject& touched);
void ropeCutStep(display& d, eng::GameObject& touched);
void ropeUpkeep(display& d);

}  // namespace game
