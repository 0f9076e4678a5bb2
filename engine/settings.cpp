#include "engine/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace eng {

int MemorySettings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool MemorySettings::has(const std::string& key) const { return values_.count(key) != 0; }

void MemorySettings::setInt(const std::string& key, int value) { values_[key] = value; }

namespace {

constexpr const char* kFileName = "settings.txt";
constexpr const char* kTempSuffix = ".tmp";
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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Writes the whole file next to the real one, forces it to disk, then renames it over: a crash
// at any point leaves either the old file or the new one, never half of one.
bool writeAtomically(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path tmp = file;
    tmp += kTempSuffix;
    bool ok = false;
    {
        File f(std::fopen(tmp.c_str(), "wb"));
        if (!f) return false;
        ok = std::fwrite(text.data(), 1, text.size(), f.get()) == text.size() && std::fflush(f.get()) == 0 &&
             ::fsync(::fileno(f.get())) == 0;
    }
    if (ok) ok = std::rename(tmp.c_str(), file.c_str()) == 0;
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
    }
    return ok;
}

}  // namespace

FileSettings::FileSettings(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
    // Only the real file counts: a leftover temporary file is an interrupted write.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) return;
    auto size = std::filesystem::file_size(file_, ec);
    if (ec || size > kMaxFileBytes) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;  // damaged line: as if absent
        std::string key = line.substr(0, eq);
        int value = 0;
        if (!validKey(key) || !parseInt(std::string_view(line).substr(eq + 1), value)) continue;
        values_[key] = value;
    }
}

void FileSettings::setInt(const std::string& key, int value) {
    if (!validKey(key)) return;
    values_[key] = value;
    std::ostringstream text;
    for (auto& [k, v] : values_) text << k << '=' << v << '\n';
    writeFailed_ = !writeAtomically(file_, text.str());
}

}  // namespace eng
