#include "app/backends.h"

#include <SDL.h>

#include <filesystem>

#include "ads/demo_sdk.h"
#include "content/deployment.h"
#include "engine/file_io.h"
#include "platform/sdl/sdl_mixer.h"


namespace app {

std::string dataFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("studio", "sandbox"), SDL_free);
    return pref ? std::string(pref.get()) : std::string();
}

namespace {

platform::FontPaths fontsOf(const Options& o) {
    platform::FontPaths f;
    if (!o.font.empty()) f.text = o.font;
    if (!o.emojiFont.empty()) f.emoji = o.emojiFont;
    return f;
}

}  // namespace

Backends::Backends(const Options& options) : pictures(fontsOf(options)) {
    // A recording is a file from anyone: its replay opens no link it names (they are only
    // noted, as headless runs do) and downloads nothing.
    bool replay = options.deployment.has_value();
    if (options.headless || replay)
        platform = std::make_unique<platform::RecordingPlatform>(options.platform);
    else
        platform = std::make_unique<platform::DesktopPlatform>(options.platform);
    if (options.headless)
        mixer = std::make_unique<eng::RecordingMixer>();
    else
        mixer = platform::openMixerOrSilence();

    std::string folder = dataFolder(options);
    if (options.settings) {
        // A recording brings its own settings; the player's own stay as they are.
        settings = std::make_unique<eng::MemorySettings>();
        for (auto& [key, value] : *options.settings) settings->set(key, value);
    } else if (folder.empty()) {
        warnings.push_back("no data folder; settings last only for this run");
        settings = std::make_unique<eng::MemorySettings>();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string why;
        if (!eng::folderTakesFiles(folder, &why)) {
            // A file in the way, a read-only disk, a folder that cannot be made: the player
            // hears once that nothing chosen now will be there next time.
            warnings.push_back("data folder " + folder + ": " + (ec ? ec.message() : why) +
                               "; settings will not be kept");
            settings = std::make_unique<eng::MemorySettings>();
        } else {
            auto kept = std::make_unique<platform::SystemSettings>(folder);
            if (kept->readFailed())
                warnings.push_back(kept->file().string() + " cannot be read; settings will not be kept");
            settings = std::move(kept);
        }
    }

    // Saved scenes live beside the settings, and only where the settings do: a replay, and a
    // run without a usable data folder, keep them for the run alone.
    // A recording brings the saved scenes it started with. The monkey's random play saves and
    // shares too, but into this run alone: the player's scenes are not its to write over.
    if (dynamic_cast<eng::FileSettings*>(settings.get()) && !options.monkey) {
        storage = std::make_unique<platform::SystemStorage>(std::filesystem::path(folder) / "scenes");
    } else {
        auto memory = std::make_unique<eng::MemoryStorage>();
        for (auto& [name, bytes] : options.stored) memory->write(name, bytes, nullptr);
        storage = std::move(memory);
    }

    // A replay hands nothing on; the desktop puts shared scenes in the data folder's exports/.
    if (replay || folder.empty() || options.monkey)
        sharing = std::make_unique<platform::NotedSharing>();
    else
#ifdef __EMSCRIPTEN__
        sharing = std::make_unique<platform::BrowserSharing>();
#else
        sharing = std::make_unique<platform::FolderSharing>(std::filesystem::path(folder) / "exports");
#endif

    adsKind_ = options.ads;
    restartAds();

    services.platform = platform.get();
    services.settings = settings.get();
    services.mixer = mixer.get();
    services.storage = storage.get();
    services.pictures = &pictures;
    services.sharing = sharing.get();
    if (replay) replayHttp = std::make_unique<eng::ScriptHttp>(options.parsedScript->commands);
    recordedHttp = std::make_unique<eng::RecordedHttp>(replayHttp ? static_cast<eng::Http&>(*replayHttp) : http);
    services.http = recordedHttp.get();
    services.images = &images;
    if (options.deployment) {
        services.config = *options.deployment;
        for (auto& [key, value] : options.overrides) services.config[key] = value;
    } else {
        services.config = content::loadDeployment(folder, options.overrides, &warnings);
    }
    if (options.ads == "demo") {
        // The demo SDK serves any unit; give the ad controller one where the release has none.
        for (const char* key : {"ads.android.interstitial", "ads.ios.interstitial", "ads.android.banner", "ads.ios.banner"})
            if (services.config[key].empty()) services.config[key] = "demo";
    }
}

void Backends::restartAds() {
    if (adsKind_ == "demo")
        ads = std::make_unique<game::DemoAdsSdk>();
    else
        ads = std::make_unique<eng::NoAdsSdk>();
    services.ads = ads.get();
}

}  // namespace app
