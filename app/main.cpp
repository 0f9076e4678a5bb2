// sandbox: the desktop program. Reads the command line, makes the backends, loads the first
// scene and runs the game in a window or headless.
#include <cstdio>
#include <exception>

#include "app/backends.h"
#include "app/options.h"
#include "app/run.h"
#include "content/scenes.h"
#include "engine/game.h"
#include "platform/letterbox.h"

int main(int argc, char** argv) {
    std::string why;
    auto options = app::parseOptions(argc, argv, &why);
    if (!options) {
        std::fprintf(stderr, "sandbox: %s\n%s", why.c_str(), app::usage());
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
    try {
        app::Backends backends(*options);
        for (const auto& w : backends.warnings) std::fprintf(stderr, "sandbox: %s\n", w.c_str());
        eng::Game game(backends.services, content::gameScenes(), options->seed);
        if (options->scene >= game.sceneCount()) {
            std::fprintf(stderr, "sandbox: --scene %d: there are %d scenes\n", options->scene, game.sceneCount());
            return 2;
        }
        game.input().setScreenSize(platform::kLogicalSize);
        game.loadSceneNow(options->scene);
        return options->headless ? app::runHeadless(*options, backends, game)
                                 : app::runWindowed(*options, backends, game);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sandbox: %s\n", e.what());
        return 1;
    }
}
