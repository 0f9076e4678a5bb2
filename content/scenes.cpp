#include "content/scenes.h"

namespace content {

std::vector<eng::SceneBuilder> gameScenes() { return {buildMenuScene, buildSandboxScene}; }

}  // namespace content
