// The game's scenes by index: 0 the main menu, 1 the sandbox.
#pragma once
#include <vector>

#include "content/catalogue.h"
#include "engine/game.h"

namespace content {

void buildMenuScene(eng::Scene& scene);  // content/menu_scene.cpp
// The sandbox with these families of things (content/sandbox_scene.cpp).
void buildSandboxScene(eng::Scene& scene, const std::vector<Family>& things);
// The scenes; the sandbox offers the game's own families and then `added` (a test's new thing).
std::vector<eng::SceneBuilder> gameScenes(std::vector<Family> added = {});

}  // namespace content
