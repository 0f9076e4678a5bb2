// The settings reader: any file gives a set of keys that writes back and reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto values = eng::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (eng::parseSettings(eng::settingsText(values)) != values) std::abort();
    return 0;
}
