// Small files the game reads and writes itself (settings, deployment values, scripts, dumps,
// pictures). Reading takes only a regular file of bounded size and never blocks on a FIFO or a
// device; writing goes through a fresh temporary file beside the target that is renamed over
// it, so a failed or interrupted write never leaves half a file under the asked name, and two
// processes writing the same file never share a temporary.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

enum class ReadStatus {
    Ok,
    Missing,     // nothing by that name
    NotRegular,  // a folder, FIFO, device or socket
    TooBig,      // larger than the cap
    Failed,      // exists but could not be opened or read
};

// Reads the whole file into `out` when it is a regular file of at most maxBytes. `why` gets a
// short reason on anything but Ok ("is a folder", "is larger than 1048576 bytes", ...).
ReadStatus readRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& out,
                           std::string* why = nullptr);

// Writes `data` to a new temporary file in the target's folder (created exclusively, never
// through a symlink), forces it to disk and renames it over `file`. On failure the target is
// unchanged, the temporary is gone, `why` says what failed and the result is false.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view data, std::string* why = nullptr);

}  // namespace eng
