// The rope tool's tie and cut steps, run by the grab when the finger takes hold of an object
// while the tool is tying (mode 1) or cutting (mode 2).
#pragma once

namespace eng { class GameObject; }

namespace game {

class display;

void ropeTieStep(display& d, eng::GameObject& touched);
void ropeCutStep(display& d, eng::GameObject& touched);

}  // namespace game
