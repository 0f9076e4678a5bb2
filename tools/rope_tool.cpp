#include "world/rope_tool.h"

namespace game {

// Nothing is tied or cut until the ropes land; the grab and display already call in here.
void ropeTieStep(display&, eng::GameObject&) {}
void ropeCutStep(display&, eng::GameObject&) {}
void ropeUpkeep(display&) {}

}  // namespace game
