/*
 * Prints messages to stderr as %s data, so their percent signs stay literal.
 */
#include "app/say.h"

#include <cstdio>

#include "engine/text.h"

namespace app {

void say(const std::string& message) { std::fprintf(stderr, "sandbox: %s\n", eng::escapeControls(message).c_str()); }

}  // namespace app
