// The script file named by --script: a regular file of bounded size, read whole before the
// game starts, so a wrong name, a folder or a device is a command-line error.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace app {

// Generous for hand-written scripts and for the replay of a long random run.
constexpr size_t kMaxScriptBytes = size_t(64) << 20;

// The file's text, or nothing with the reason ("script FILE: does not exist", ...).
std::optional<std::string> readScriptFile(const std::string& path, std::string* why);

}  // namespace app
