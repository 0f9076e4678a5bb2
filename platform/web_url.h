// The one rule for links that leave the game (browser links and downloads): http and https
// only. Anything else (file:, javascript:, a custom scheme, a bare word) could make the system
// open a local file or another program, so it is refused.
#pragma once
#include <string_view>

namespace platform {

// True when the link starts with "http://" or "https://" (scheme in any case) followed by a
// host, and holds no control characters or spaces.
bool isWebUrl(std::string_view url);

}  // namespace platform
