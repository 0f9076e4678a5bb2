// A recording's downloads: any `download` lines give a replay's answers without a cost that
// grows with the numbers they name; each request is answered only from the frame its line
// says, with the bytes of its line or as a failure, and a line is checked against what the
// game asked for, never past the answers it holds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/script.h"
#include "engine/script_downloads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ScriptParse parsed = eng::parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    eng::ScriptHttp answers(parsed.commands);
    long frames = 0;
    int asked = 0;
    for (const eng::ScriptCommand& c : parsed.commands) {
        if (c.kind == eng::ScriptCommand::Kind::Step) frames += c.count;
        if (c.kind != eng::ScriptCommand::Kind::Download) continue;
        // The game asks, in order, for what the recording says it asked for (a few times over
        // another address, to see the mismatch said).
        while (asked <= c.count && asked < 64) {
            auto request = answers.get((asked % 3 == 2) ? "http://elsewhere/" : c.name, eng::HttpKind::Text);
            ++asked;
            answers.setFrame(frames);
            if (request->done() && request->error().empty() && request->bytes().size() > size) std::abort();
        }
        std::string why = answers.check(c);
        if (c.count >= asked && why.empty()) std::abort();  // never asked for: always an error
    }
    // An answer is never due before its frame.
    eng::ScriptHttp late(parsed.commands);
    late.setFrame(-1);
    if (late.get("x", eng::HttpKind::Image)->done()) std::abort();
    return 0;
}
