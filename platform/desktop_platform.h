// Platform identity and web links on the desktop. The identity is "other" unless the command
// line simulates a phone or the editor. Links go to the system browser through SDL_OpenURL,
// http and https only.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

namespace platform {

// "android", "ios", "editor", "other"; nothing for any other word.
std::optional<eng::PlatformId> parsePlatformId(std::string_view word);
// The word parsePlatformId reads.
const char* platformIdName(eng::PlatformId id);

class DesktopPlatform : public eng::Platform {
public:
    // opener hands a checked link to the system; the default is SDL_OpenURL.
    explicit DesktopPlatform(eng::PlatformId id = eng::PlatformId::Other,
                             std::function<bool(const std::string&)> opener = {});
    eng::PlatformId id() const override { return id_; }
    bool openUrl(const std::string& url) override;
    void setTargetFrameRate(int fps) override { fps_ = fps; }
    int targetFrameRate() const override { return fps_; }

private:
    eng::PlatformId id_;
    std::function<bool(const std::string&)> opener_;
    int fps_ = -1;
};

// Headless runs and tests: links are recorded, never opened.
class RecordingPlatform : public DesktopPlatform {
public:
    explicit RecordingPlatform(eng::PlatformId id = eng::PlatformId::Other);
    bool openUrl(const std::string& url) override;
    // Links that passed the filter, in order.
    std::vector<std::string> opened;
    // Every link asked for, refused ones included.
    std::vector<std::string> asked;
};

}  // namespace platform
