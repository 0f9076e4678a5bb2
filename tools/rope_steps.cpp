#include "tools/rope_steps.h"

namespace game {

// Nothing is tied or cut until the rope tool lands; the grab already calls in here.
void ropeTieStep(display&, eng::GameObject&) {}
void ropeCutStep(display&, eng::GameObject&) {}

}  // namespace game
