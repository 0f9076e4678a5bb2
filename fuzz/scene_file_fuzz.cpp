// A saved scene is a file from anyone (a shared scene, a bug report): whatever the bytes, the
// reader returns a scene or a reason and nothing else, and what it accepts writes back out as a
// file that reads back to the very same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto doc = game::readSceneFile(in, game::SceneLimits{}, &why);
    if (!doc) {
        if (why.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    std::string text = game::writeSceneFile(*doc);
    auto again = game::readSceneFile(text, game::SceneLimits{}, &why);
    if (!again || game::writeSceneFile(*again) != text) std::abort();
    return 0;
}
