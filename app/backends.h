// Everything the game reaches from outside, made for one run from the command line: the
// desktop forms for a windowed run, the recording forms for a headless one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/view_picture.h"
#include "engine/ads_sdk.h"
#include "engine/audio.h"
#include "engine/script_downloads.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/storage.h"
#include "platform/desktop_platform.h"
#include "platform/sdl/image_decoder.h"
#include "platform/sdl/video.h"
#include "platform/system_backends.h"

namespace app {

struct Backends {
    explicit Backends(const Options& options);
    Backends(const Backends&) = delete;
    Backends& operator=(const Backends&) = delete;

    platform::SdlLibrary sdl;  // first made, last gone
    std::unique_ptr<eng::Platform> platform;
    std::unique_ptr<eng::Settings> settings;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<eng::Sharing> sharing;
    std::unique_ptr<eng::Mixer> mixer;
    platform::SystemHttp http;
    // A recording's downloads are answered from the recording, never from the network.
    std::unique_ptr<eng::ScriptHttp> replayHttp;
    // What the game downloads goes through here, so a recording can keep the answers.
    std::unique_ptr<eng::RecordedHttp> recordedHttp;
    platform::SdlImageDecoder images;
    std::unique_ptr<eng::AdsSdk> ads;
    ViewPictures pictures;  // the game it draws is set once it exists
    eng::Services services;
    std::vector<std::string> warnings;  // said on stderr once the run starts
    std::string notice;                 // shown on screen as a window's run starts

    // A fresh ads SDK of the same kind, as at start (a recording starts the world afresh).
    // Only between scenes: the old scene's handles mean nothing to the new SDK.
    void restartAds();

private:
    std::string adsKind_;
};

// The settings folder: --data-dir, or the user's data folder for this game.
std::string dataFolder(const Options& options);

}  // namespace app
