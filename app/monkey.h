// Monkey play: `sandbox --headless --monkey SEED --frames N` plays at random for N frames,
// as a careless player would with one finger or two: touches that begin, move, rest, end and
// get cancelled anywhere, the UI included; a second finger that twists, pinches, pans and
// taps; presses of every button and slot on screen; drags of things onto the bin and into
// each other. After every frame it checks the world's
// invariants (world/invariants.h). On the first broken one it says the seed, the frame and the
// invariant, writes the run so far as a script that replays it, and exits with 1.
#pragma once
#include "app/backends.h"
#include "app/options.h"
#include "engine/game.h"

namespace app {

int runMonkey(const Options& options, Backends& backends, eng::Game& game);

}  // namespace app
