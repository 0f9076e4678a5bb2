// Outside text on its way to a terminal or a JSON file: whatever the bytes, the terminal form
// holds no control byte and the JSON form is a valid UTF-8 string literal.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    for (unsigned char c : eng::escapeControls(in))
        if (c < 0x20 || c == 0x7f) std::abort();
    std::string json;
    eng::appendJsonString(json, in);
    if (json.size() < 2 || json.front() != '"' || json.back() != '"') std::abort();
    for (size_t i = 0; i < json.size();) {
        char32_t cp;
        size_t n = eng::utf8Sequence(json, i, cp);
        if (n == 0 || cp < 0x20) std::abort();
        i += n;
    }
    return 0;
}
