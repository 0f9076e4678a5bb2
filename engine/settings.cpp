#include "engine/settings.h"

#include <charconv>
#include <sstream>

#include "engine/file_io.h"

namespace eng {

int MemorySettings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool MemorySettings::has(const std::string& key) const { return values_.count(key) != 0; }

void MemorySettings::setInt(const std::string& key, int value) { values_[key] = value; }

namespace {

constexpr const char* kFileName = "settings.txt";
constexpr size_t kMaxFileBytes = 1 << 20;  // far above any real settings file

// Keys are written as plain text before '='; anything that would break a line is refused.
bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::map<std::string, int> parseSettings(std::string_view text) {
    std::map<std::string, int> values;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;  // damaged line: as if absent
        std::string key = line.substr(0, eq);
        int value = 0;
        if (!validKey(key) || !parseInt(std::string_view(line).substr(eq + 1), value)) continue;
        values[key] = value;
    }
    return values;
}

FileSettings::FileSettings(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
    // Only the real file counts: a leftover temporary file is an interrupted write.
    std::string text;
    ReadStatus status = readRegularFile(file_, kMaxFileBytes, text);
    // A file that is there but cannot be read may still hold what the player chose; writing
    // only the values of this run over it would lose the rest, so this run keeps to memory.
    if (status != ReadStatus::Ok) {
        keepOff_ = status != ReadStatus::Missing;
        return;
    }
    values_ = parseSettings(text);
}

void FileSettings::setInt(const std::string& key, int value) {
    if (!validKey(key)) return;
    values_[key] = value;
    std::ostringstream text;
    for (auto& [k, v] : values_) text << k << '=' << v << '\n';
    // Each write has a temporary file of its own, so copies of the game sharing the folder
    // never write into each other's; the last rename wins, and every rename is a whole file.
    writeFailed_ = keepOff_ || !writeFileAtomically(file_, text.str());
}

}  // namespace eng
