// The per-device settings store: whole numbers and short lists of texts, by string key.
#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// A short list of texts (the names of the things a player starred, say).
using SettingList = std::vector<std::string>;
// A stored value: a whole number, or a list.
using SettingValue = std::variant<int, SettingList>;
using SettingValues = std::map<std::string, SettingValue>;

// What a list may hold: more is cut off when it is stored, and a file holding more is damaged.
inline constexpr size_t kMaxSettingListItems = 64;
inline constexpr size_t kMaxSettingItemBytes = 128;

// A list as one word, the same in the settings file and in a recording's head: "[a,b,c]",
// each item with spaces, control characters and any of "%,[]" written as %XX, so a list
// never breaks a line or a word and reads back the same. "[]" is the empty list.
std::string settingListText(const SettingList& list);
// False when the text is not one (then `out` is left as it was).
bool parseSettingList(std::string_view text, SettingList& out);

class Settings {
public:
    virtual ~Settings() = default;
    // A key holding a list reads as absent to getInt, and one holding a number to getList.
    virtual int getInt(const std::string& key, int defaultValue) const = 0;
    virtual SettingList getList(const std::string& key) const = 0;
    virtual bool has(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    // Items past kMaxSettingListItems, and bytes of an item past kMaxSettingItemBytes, are not
    // kept.
    virtual void setList(const std::string& key, SettingList list) = 0;
    // Every value stored now (a recording starts from them).
    virtual SettingValues values() const = 0;
    // A number or a list, whichever it holds.
    void set(const std::string& key, const SettingValue& value) {
        if (const int* n = std::get_if<int>(&value)) setInt(key, *n);
        else setList(key, std::get<SettingList>(value));
    }
};

class MemorySettings : public Settings {
public:
    int getInt(const std::string& key, int defaultValue) const override;
    SettingList getList(const std::string& key) const override;
    bool has(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setList(const std::string& key, SettingList list) override;
    SettingValues values() const override { return values_; }

protected:
    // Stores the value; false (nothing stored) for a key the file could not hold.
    virtual bool store(const std::string& key, SettingValue value);
    SettingValues values_;
};

// Keys are written as plain text before '=': anything that would break a line is refused.
bool validSettingKey(const std::string& key);
// The `key=value` lines of a settings file, a value being a whole number or a list; damaged
// lines are left out.
SettingValues parseSettings(std::string_view text);
// The file's text for these values: one `key=value` line each, in key order.
std::string settingsText(const SettingValues& values);

// A text file "settings.txt" of `key=value` lines in a folder. Each change is written at once
// and atomically (a temporary file of its own, flushed, then renamed over the old one), so a
// crash, or another copy of the game writing the same folder, leaves a whole file: the old one
// or the last written. A damaged line reads as absent (defaults); a folder that cannot be
// written, or a settings file that exists but cannot be read (a folder, too large, no read
// permission), keeps the values in memory and leaves the file alone. Neither throws.
//
// The numbers are written as they always were (`bg=2`), so a file from before lists existed
// reads the same, and a list line (`favourites=[a,b]`) is one an older game skips.
class FileSettings : public MemorySettings {
public:
    explicit FileSettings(std::filesystem::path folder);
    const std::filesystem::path& file() const { return file_; }
    bool lastWriteFailed() const { return writeFailed_; }
    // The file is there but could not be read: this run keeps its values in memory only.
    bool readFailed() const { return keepOff_; }

protected:
    bool store(const std::string& key, SettingValue value) override;
    // Told after each whole file written (the page copies it on to the browser's storage).
    virtual void written() {}

private:
    std::filesystem::path folder_, file_;
    bool writeFailed_ = false;
    bool keepOff_ = false;  // the file is there but unreadable: never replace it
};

}  // namespace eng
