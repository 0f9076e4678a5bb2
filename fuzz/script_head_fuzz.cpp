// The head of a recording: whatever a file's head says, once read it is written again by the
// recorder and read back the same (seed, platform, scene, ads, every setting and deployment
// value, odd keys and values included, and the saved scenes it starts with), so a recording of
// a replay starts where it did.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/script.h"
#include "engine/script_recorder.h"

namespace {

// The program refuses any platform or ads name but its own few before a run starts
// (app/script_head.cpp), so a recorder is only ever given such plain words.
bool plainWord(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ScriptParse first = eng::parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first.ok()) return 0;
    eng::ScriptHeader h = first.header;
    if (!plainWord(h.platform)) h.platform.clear();
    if (!plainWord(h.ads)) h.ads.clear();
    std::string text;
    eng::ScriptRecorder recorder([&](const std::string& lines) { text += lines; }, 1.0f / 60);
    recorder.header(h);
    // The recorder writes plain text lines: no control character but the line ends.
    for (char c : text)
        if (c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) std::abort();
    eng::ScriptParse again = eng::parseScript(text);
    if (!again.ok() || !again.commands.empty()) std::abort();
    const eng::ScriptHeader& g = again.header;
    if (g.seed != h.seed || g.scene != h.scene || g.settings != h.settings || g.deployment != h.deployment ||
        g.stored != h.stored)
        std::abort();
    // Names of a platform or ads SDK are single words, checked by the program against its own.
    if ((!h.platform.empty() && g.platform != h.platform) || (!h.ads.empty() && g.ads != h.ads)) std::abort();
    return 0;
}
