// `--export-physics FILE`: the running scene's physics world as JSON (docs/physics-export.md),
// written when the run ends, so the same world can be stepped on Box2D alone.
#pragma once
#include <string>

#include "engine/game.h"

namespace app {

// 0 when written; otherwise says why on stderr and returns 1.
int exportPhysics(eng::Game& game, const std::string& path);

}  // namespace app
