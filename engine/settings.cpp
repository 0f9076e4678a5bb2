#include "engine/settings.h"

#include "engine/file_io.h"

namespace eng {

namespace {

constexpr const char* kFileName = "settings.txt";
constexpr size_t kMaxFileBytes = 1 << 20;  // far above any real settings file

// What a list keeps: no empty items (the empty list is "[]"), none past the limits.
SettingList trimmed(SettingList list) {
    SettingList out;
    for (std::string& item : list) {
        if (item.empty()) continue;
        if (out.size() == kMaxSettingListItems) break;
        if (item.size() > kMaxSettingItemBytes) item.resize(kMaxSettingItemBytes);
        out.push_back(std::move(item));
    }
    return out;
}

}  // namespace

int MemorySettings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

SettingList MemorySettings::getList(const std::string& key) const {
    auto it = values_.find(key);
    const SettingList* v = it == values_.end() ? nullptr : std::get_if<SettingList>(&it->second);
    return v ? *v : SettingList{};
}

bool MemorySettings::has(const std::string& key) const { return values_.count(key) != 0; }

void MemorySettings::setInt(const std::string& key, int value) { store(key, value); }

void MemorySettings::setList(const std::string& key, SettingList list) { store(key, trimmed(std::move(list))); }

bool MemorySettings::store(const std::string& key, SettingValue value) {
    values_[key] = std::move(value);
    return true;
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

bool FileSettings::store(const std::string& key, SettingValue value) {
    if (!validSettingKey(key)) return false;
    values_[key] = std::move(value);
    // Each write has a temporary file of its own, so copies of the game sharing the folder
    // never write into each other's; the last rename wins, and every rename is a whole file.
    writeFailed_ = keepOff_ || !writeFileAtomically(file_, settingsText(values_));
    if (!writeFailed_) written();
    return true;
}

}  // namespace eng
