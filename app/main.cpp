// sandbox: the desktop program. Reads the command line, makes the backends, loads the first
// scene and runs the game in a window or headless.
#include <csignal>
#include <cstdio>
#include <exception>

#include "content/sandbox_room.h"
#include "app/backends.h"
#include "app/export_physics.h"
#include "app/monkey.h"
#include "app/options.h"
#include "app/run.h"
#include "app/scene_files.h"
#include "app/script_head.h"
#include "app/say.h"
#include "app/script_file.h"
#include "content/scenes.h"
#include "engine/game.h"
#include "platform/letterbox.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write fails like on a full disk, and the game says so, instead
    // of being killed on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string why;
    auto options = app::parseOptions(argc, argv, &why);
    if (!options) {
        app::say(why);
        std::fputs(app::usage(), stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(app::versionText(), stdout);
        return 0;
    }
    if (!options->script.empty()) {
        auto text = app::readScriptFile(options->script, &why);
        if (!text) {
            app::say(why);
            return 2;
        }
        options->scriptText = std::move(*text);
        // A recording says where its run started: that must be known before anything is made.
        if (!app::applyScriptHead(*options, int(content::gameScenes().size()), &why)) {
            app::say(why);
            return 1;
        }
    }
    // The monkey plays the sandbox unless told where else to start.
    if (options->monkey && !options->sceneGiven) options->scene = 1;
    if (!options->load.empty()) options->scene = 1;
    try {
        app::Backends backends(*options);
        for (const auto& w : backends.warnings) app::say(w);
        eng::Game game(backends.services, content::gameScenes(), options->seed);
        if (options->scene >= game.sceneCount()) {
            app::say("--scene " + std::to_string(options->scene) + ": there are " + std::to_string(game.sceneCount()) +
                     " scenes");
            return 2;
        }
        game.input().setWidestAspect(content::room::kWidestAspect);
        game.input().setDisplay(options->size, options->dpr, options->safeArea);
        game.loadSceneNow(options->scene);
        if (!options->load.empty() && !app::loadSceneFile(game, options->load, &why)) {
            app::say(why);
            return 2;
        }
        int rc = options->monkey ? app::runMonkey(*options, backends, game)
               : options->headless ? app::runHeadless(*options, backends, game)
                                   : app::runWindowed(*options, backends, game);
        if (rc == 0 && !options->exportPhysics.empty()) rc = app::exportPhysics(game, options->exportPhysics);
        if (rc == 0 && !options->save.empty()) rc = app::saveSceneFile(game, options->save);
        return rc;
    } catch (const std::exception& e) {
        app::say(e.what());
        return 1;
    }
}
