#include "app/backends.h"

#include <SDL.h>

#include <filesystem>

#include "content/deployment.h"
#include "platform/sdl/sdl_mixer.h"

#if __has_include("ads/demo_sdk.h")
#include "ads/demo_sdk.h"
#define SANDBOX_HAS_DEMO_ADS 1
#endif

namespace app {

std::string dataFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("studio", "sandbox"), SDL_free);
    return pref ? std::string(pref.get()) : std::string();
}

Backends::Backends(const Options& options) {
    if (options.headless) {
        platform = std::make_unique<platform::RecordingPlatform>(options.platform);
        mixer = std::make_unique<eng::RecordingMixer>();
    } else {
        platform = std::make_unique<platform::DesktopPlatform>(options.platform);
        mixer = platform::openMixerOrSilence();
    }

    std::string folder = dataFolder(options);
    if (folder.empty()) {
        warnings.push_back("no data folder; settings last only for this run");
        settings = std::make_unique<eng::MemorySettings>();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        settings = std::make_unique<eng::FileSettings>(folder);
    }

    if (options.ads == "demo") {
#ifdef SANDBOX_HAS_DEMO_ADS
        ads = std::make_unique<game::DemoAdsSdk>();
#else
        warnings.push_back("the demo ads are not built in; running without ads");
#endif
    }
    if (!ads) ads = std::make_unique<eng::NoAdsSdk>();

    services.platform = platform.get();
    services.settings = settings.get();
    services.mixer = mixer.get();
    services.http = &http;
    services.images = &images;
    services.ads = ads.get();
    services.config = content::loadDeployment(folder, options.overrides, &warnings);
}

}  // namespace app
