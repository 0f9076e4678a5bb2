/*
 * Puts the option and path before the reader's reason when a read fails, and drops any text
 * already read.
 */
#include "app/script_file.h"

#include "engine/file_io.h"

namespace app {

std::optional<std::string> readScriptFile(const std::string& path, std::string* why) {
    std::string text, reason;
    if (eng::readRegularFile(path, kMaxScriptBytes, text, &reason) != eng::ReadStatus::Ok) {
        if (why) *why = "--script " + path + ": " + reason;
        return std::nullopt;
    }
    return text;
}

}  // namespace app
