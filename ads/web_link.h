// The game's own rule for links it hands to the system: http or https with a host, and no
// control characters or spaces. A promoted link comes from a remote text, so anything else
// (file:, intent:, javascript:, a bare word) is refused here, whatever the platform would do.
#pragma once
#include <string_view>

namespace game {

bool isWebLink(std::string_view link);

}  // namespace game
