#include "app/scene_files.h"

#include "app/say.h"
#include "engine/file_io.h"
#include "world/scene_file.h"
#include "world/sceneKeeper.h"

namespace app {

bool loadSceneFile(eng::Game& game, const std::string& path, std::string* why) {
    game::sceneKeeper* keeper = game::sceneKeeper::of(game.scene());
    if (!keeper) return *why = "--load " + path + ": scenes load into the sandbox (scene 1)", false;
    std::string text, reason;
    if (eng::readRegularFile(path, game::SceneLimits{}.maxBytes, text, &reason) != eng::ReadStatus::Ok)
        return *why = path + ": " + reason, false;
    if (!keeper->loadText(text, &reason)) return *why = path + ": " + reason, false;
    return true;
}

int saveSceneFile(eng::Game& game, const std::string& path) {
    game::sceneKeeper* keeper = game::sceneKeeper::of(game.scene());
    if (!keeper) {
        say("--save " + path + ": the run did not end in the sandbox; there is no scene to save");
        return 1;
    }
    std::string why;
    if (!eng::writeFileAtomically(path, keeper->saveText(), &why)) {
        say("cannot write " + path + ": " + why);
        return 1;
    }
    return 0;
}

}  // namespace app
