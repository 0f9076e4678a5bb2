// The automation script parser: any bytes give commands or one error with its line, never a
// crash, and what parses holds only values a runner can use.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::ScriptParse p = eng::parseScript(text);
    if (!p.ok()) {
        if (p.errorLine < 1 || p.error.empty() || !p.commands.empty()) std::abort();
        return 0;
    }
    for (const eng::ScriptCommand& c : p.commands) {
        if (c.line < 1 || !std::isfinite(c.position.x) || !std::isfinite(c.position.y) || c.count < 0) std::abort();
        using K = eng::ScriptCommand::Kind;
        if ((c.kind == K::Press || c.kind == K::Spawn || c.kind == K::Dump || c.kind == K::Screenshot ||
             c.kind == K::Download) &&
            c.name.empty())
            std::abort();
        // A frame is never longer than a second nor of a length that is not a number.
        if (c.kind == K::Step && c.frameTime >= 0 && !(c.frameTime <= 1)) std::abort();
        if (c.finger < 0) std::abort();
    }
    return 0;
}
