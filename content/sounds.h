// The game's sounds, synthesized once in the background from start-up (there are no sound
// files); a clip is there at once with its name, and its samples as soon as they are made (a
// read before then makes them, see eng::Samples). Clips are
// looked up by name; an unknown name gives an empty clip rather than null, so a missing sound
// is silence, never a crash.
//
// Names: "cry1", "cry2" (ragdoll cries), "swish" (spawn), "stab", "gunshot", "explosion",
// "cannon", "zap" (shocker), "drill", "eat", "pop" (balloon), "splash", "click" (UI),
// "refuse" (a spawn that cannot be).
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"

namespace content {

eng::ClipPtr sound(const std::string& name);
std::vector<std::string> soundNames();

}  // namespace content
