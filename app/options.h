// The `sandbox` command line.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/file_io.h"
#include "engine/screen.h"
#include "engine/script.h"
#include "engine/services.h"

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = -1;  // -1: not given
    std::string script;
    std::string scriptText;  // the script file's contents, read before the game starts
    std::shared_ptr<const eng::ScriptParse> parsedScript;  // and read as a script
    std::string record;      // --record FILE
    std::string screenshot;
    // --out DIR: the only folder a script's dump and screenshot lines write into (null: none).
    std::shared_ptr<const eng::OutputFolder> outputs;
    uint64_t seed = 1;
    std::string dataDir;  // empty: the user's data folder
    // The demo ads only run where a phone's would, so `--ads demo` alone acts as Android.
    eng::PlatformId platform = eng::PlatformId::Other;
    bool platformGiven = false;
    int scene = 0;
    bool sceneGiven = false;
    // --monkey SEED: random play with invariant checks (app/monkey.h).
    bool monkey = false;
    uint64_t monkeySeed = 0;
    std::string replay;  // where the monkey writes the script of its run
    std::map<std::string, std::string> overrides;  // --set KEY=VALUE
    std::string ads = "none";
    std::string font, emojiFont;  // empty: the Debian font paths
    // A recording's own settings and deployment values: when set, the run reads none from the
    // data folder and saves no setting it changes.
    std::optional<eng::SettingValues> settings;
    std::optional<std::map<std::string, std::string>> deployment;
    std::map<std::string, std::string> stored;  // its saved scenes (file name: bytes)
    // The screen: its size in dp, device pixels per dp, and what its own shape takes.
    eng::Vec2 size{1280, 720};
    bool sizeGiven = false;
    float dpr = 1;
    eng::Insets safeArea;
    std::string exportPhysics;    // --export-physics FILE: the physics world as JSON at the end
    std::string load;             // --load FILE: a saved scene, in the sandbox, before the first frame
    std::string save;             // --save FILE: the sandbox as a scene file at the end
};

// Nothing, with the reason, when the command line is wrong.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string* error);
const char* usage();
const char* versionText();

}  // namespace app
