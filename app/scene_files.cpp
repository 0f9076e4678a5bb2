/*
 * Moves scenes between files and the running game: at the start, at the end, and when a file is
 * handed over during play. The work goes through the sceneKeeper of the current scene, and a game
 * without one is refused, except that opening during play first switches to the sandbox. Files are
 * read with the SceneLimits byte limit.
 */
#include "app/scene_files.h"

#include <filesystem>

#include "app/say.h"
#include "engine/file_io.h"
#include "world/notice.h"
#include "world/scene_file.h"
#include "world/sceneKeeper.h"

namespace app {

bool loadSceneFile(eng::Game& game, const std::string& path, std::string* why) {
    game::sceneKeeper* keeper = game::sceneKeeper::of(game.scene());
    // The comma expression stores the reason and then returns false, so `why` must not be null.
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

void openSceneFile(eng::Game& game, const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string(), text, why;
    auto tell = [&](const std::string& line) {
        say(line);
        game::notice::say(game.scene(), line);
    };
    if (eng::readRegularFile(path, game::SceneLimits{}.maxBytes, text, &why) != eng::ReadStatus::Ok)
        return tell(name + " was not opened: it " + why);
    // Checked against an empty sandbox first when the menu is showing: a refused file leaves
    // the menu as it was.
    if (!game::sceneKeeper::of(game.scene())) {
        // The parsed document is only a test and is dropped; loadText() below reads the same text
        // again once the sandbox is there.
        std::optional<game::SceneDoc> doc = game::readSceneFile(text, game::SceneLimits{}, &why);
        if (!doc) return tell(name + " was not opened: " + why);
        game.loadSceneNow(1);
    }
    // Looked up afresh, because loadSceneNow() may just have changed the scene.
    game::sceneKeeper* keeper = game::sceneKeeper::of(game.scene());
    if (!keeper || !keeper->loadText(text, &why)) return tell(name + " was not opened: " + why);
    tell("opened " + name);
}

}  // namespace app
