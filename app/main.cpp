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
#include "content/catalogue_check.h"
#include "content/scenes.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "platform/crash_report.h"
#include "platform/letterbox.h"

namespace {

// A crash from here on leaves a report in the data folder; one the last run left is said now.
void startCrashReports(int argc, char** argv, const app::Options& o, app::Backends& backends) {
    std::string folder = app::dataFolder(o);
    if (folder.empty() || !eng::folderTakesFiles(folder)) return;
    std::string last = platform::crash::takeLastReport(folder);
    if (!last.empty()) {
        app::say("the last run stopped with a crash; its report is " + last +
                 " (please send it with a bug report; sandbox --script " + last + " replays it)");
        backends.notice = "The last run stopped with a crash. Its report: " + last;
    }
    std::string about = std::string("# version: ") + app::versionText() + "# command:";
    for (int i = 0; i < argc; ++i) about += std::string(" ") + argv[i];
    for (size_t i = about.find('\n', about.find("# command:")); i != std::string::npos; i = about.find('\n', i)) about[i] = ' ';
    platform::crash::install(folder, about + "\n");
}

}  // namespace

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
    // A thing whose row lacks what its behaviour needs would crash, fall silent or do nothing
    // in play: the game does not start, and says which thing lacks what.
    if (auto problems = content::catalogueProblems(); !problems.empty()) {
        for (const std::string& p : problems) app::say("the catalogue: " + p);
        return 1;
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
        startCrashReports(argc, argv, *options, backends);
        eng::Game game(backends.services, content::gameScenes(), options->seed);
        backends.pictures.setGame(&game);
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
        // The game could not go on: for the player that is a crash, and the report is theirs.
        platform::crash::writeReport(std::string("an exception: ") + e.what());
        app::say(e.what());
        return 1;
    }
}
