#include "app/script_head.h"

#include "engine/script.h"
#include "engine/text.h"
#include "platform/desktop_platform.h"

namespace app {

namespace {

// Empty, or "line N: reason".
std::string apply(const eng::ScriptHeader& h, int sceneCount, Options& o) {
    if (!h.platform.empty()) {
        auto id = platform::parsePlatformId(h.platform);
        if (!id) return eng::scriptLineError(h.platformLine, "unknown platform " + eng::shownName(h.platform) + " (android, ios, editor or other)");
        o.platform = *id;
        o.platformGiven = true;
    }
    if (!h.ads.empty()) {
        if (h.ads != "none" && h.ads != "demo") return eng::scriptLineError(h.adsLine, "unknown ads " + eng::shownName(h.ads) + " (none or demo)");
        o.ads = h.ads;
        if (o.ads == "demo" && !o.platformGiven) o.platform = eng::PlatformId::Android;
    }
    if (h.seed) o.seed = *h.seed;
    if (h.scene) {
        if (*h.scene >= sceneCount) return eng::scriptLineError(h.sceneLine, "no scene " + std::to_string(*h.scene));
        o.scene = *h.scene;
        o.sceneGiven = true;
    }
    if (h.any) {
        o.settings = h.settings;
        o.deployment = h.deployment;
        o.stored = h.stored;
    }
    return {};
}

}  // namespace

bool applyScriptHead(Options& o, int sceneCount, std::string* why) {
    auto parsed = std::make_shared<eng::ScriptParse>(eng::parseScript(o.scriptText));
    std::string reason = parsed->ok() ? apply(parsed->header, sceneCount, o) : eng::scriptLineError(parsed->errorLine, parsed->error);
    // What the script would write is known before the game starts: a line that would write
    // where the run was not told it may stops the run before it begins.
    if (reason.empty()) reason = eng::scriptWritesRefused(parsed->commands, o.outputs.get());
    if (reason.empty()) {
        o.parsedScript = std::move(parsed);
        return true;
    }
    *why = o.script + ": " + reason;
    return false;
}

}  // namespace app
