// The deployment reader: any file fills only known keys, with single printable lines.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "content/deployment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, std::string> values;
    std::vector<std::string> warnings;
    content::parseDeployment(std::string_view(reinterpret_cast<const char*>(data), size), "deployment.txt", values,
                             &warnings);
    const auto& keys = content::deploymentKeys();
    for (auto& [k, v] : values) {
        // Aborting is how a broken promise reaches the fuzzer; the warnings are gathered but not
        // checked.
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) std::abort();
        // Taken as unsigned char so that UTF-8 bytes from 0x80 up pass; a signed char would make
        // them negative, below 0x20.
        for (unsigned char c : v)
            if (c < 0x20 || c == 0x7f) std::abort();
    }
    return 0;
}
