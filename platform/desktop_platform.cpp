/*
 * Turns platform words into ids and back, and passes web links to an opener function chosen at
 * construction. The recording variant plugs in an opener that only notes the link, so both share
 * the filter in DesktopPlatform::openUrl.
 */
#include "platform/desktop_platform.h"

#include <SDL.h>

#include "platform/web_url.h"

namespace platform {

std::optional<eng::PlatformId> parsePlatformId(std::string_view word) {
    if (word == "android") return eng::PlatformId::Android;
    if (word == "ios") return eng::PlatformId::IPhone;
    if (word == "editor") return eng::PlatformId::WindowsEditor;
    if (word == "other") return eng::PlatformId::Other;
    return std::nullopt;
}

const char* platformIdName(eng::PlatformId id) {
    switch (id) {
    case eng::PlatformId::Android: return "android";
    case eng::PlatformId::IPhone: return "ios";
    case eng::PlatformId::WindowsEditor: return "editor";
    case eng::PlatformId::Other: break;
    }
    return "other";
}

DesktopPlatform::DesktopPlatform(eng::PlatformId id, std::function<bool(const std::string&)> opener)
    : id_(id), opener_(std::move(opener)) {
    // SDL_OpenURL reports success as 0.
    if (!opener_) opener_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

bool DesktopPlatform::openUrl(const std::string& url) {
    if (!isWebUrl(url)) return false;
    return opener_(url);
}

// The base is constructed before `opened` exists. The lambda only stores `this` at that point, so
// the opener must not be called until construction is over.
RecordingPlatform::RecordingPlatform(eng::PlatformId id)
    : DesktopPlatform(id, [this](const std::string& url) {
          opened.push_back(url);
          return true;
      }) {}

bool RecordingPlatform::openUrl(const std::string& url) {
    asked.push_back(url);
    return DesktopPlatform::openUrl(url);
}

}  // namespace platform
