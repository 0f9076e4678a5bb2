/*
 * Returns the scene builders in index order; the sandbox's owns the merged families, so it can run
 * repeatedly.
 */
#include "content/scenes.h"

namespace content {

std::vector<eng::SceneBuilder> gameScenes(std::vector<Family> added) {
    std::vector<Family> things = families();
    for (Family& f : added) things.push_back(std::move(f));
    return {buildMenuScene, [things = std::move(things)](eng::Scene& scene) { buildSandboxScene(scene, things); }};
}

}  // namespace content
