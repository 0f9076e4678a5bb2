// The game's scenes by index: 0 the main menu, 1 the sandbox.
#pragma once
#include <vector>

#include "engine/game.h"

namespace content {

void buildMenuScene(eng::Scene& scene);     // content/menu_scene.cpp
void buildSandboxScene(eng::Scene& scene);  // content/sandbox_scene.cpp
std::vector<eng::SceneBuilder> gameScenes();

}  // namespace content
