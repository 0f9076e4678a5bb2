// The two ways the game runs: in a window driven by the wall clock, or headless with a fixed
// frame time. Both return the process exit code (0 ok, 1 a script or runtime error).
#pragma once
#include "app/backends.h"
#include "app/options.h"
#include "engine/game.h"
#include "engine/script.h"

namespace app {

// The frame time of a headless run (and of a script's `step`).
inline constexpr float kFixedFrame = 1.0f / 60.0f;

// The command line's --screenshot FILE: a picture from `picture` written to the file; false,
// said on stderr, when it cannot be.
bool shootTo(const std::string& path, const eng::TakePicture& picture);

int runWindowed(const Options& options, Backends& backends, eng::Game& game);
int runHeadless(const Options& options, Backends& backends, eng::Game& game);

}  // namespace app
