// The head of the script named by --script (see engine/script.h) says what a recorded run
// started from, and wins over the command line, so a recording replays as it was made whatever
// options it is given; --set values still apply on top of its deployment values.
#pragma once
#include <string>

#include "app/options.h"

namespace app {

// Applies the head of o.scriptText to o. False with "FILE: line N: reason" when the script
// cannot be read, its head names what this build does not have, or a dump or screenshot
// line would write outside the folder given with --out (or there is none).
bool applyScriptHead(Options& o, int sceneCount, std::string* why);

}  // namespace app
