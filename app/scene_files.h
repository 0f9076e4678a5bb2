// `--load FILE` and `--save FILE`: a saved scene put into the sandbox before the first frame,
// and the sandbox written as a scene file when the run ends (docs/scene-format.md).
#pragma once
#include <string>

#include "engine/game.h"

namespace app {

// Loads the file into the running sandbox. False with the reason ("FILE: ...") when it cannot
// be read or is refused; the scene is then as it was.
bool loadSceneFile(eng::Game& game, const std::string& path, std::string* why);
// 0 when written (atomically: a file already there stays whole until the new one is); otherwise
// says why on stderr and returns 1.
int saveSceneFile(eng::Game& game, const std::string& path);
// A scene file the player handed to the running game (dropped on the window): the sandbox
// opens if the menu is showing, and the scene goes in place of what is there. What happened is
// said on the screen and on stderr; a refused file changes nothing.
void openSceneFile(eng::Game& game, const std::string& path);

}  // namespace app
