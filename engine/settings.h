// The per-device settings store: integers by string key.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
public:
    virtual ~Settings() = default;
    virtual int getInt(const std::string& key, int defaultValue) const = 0;
    virtual bool has(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    // Every value stored now (a recording starts from them).
    virtual std::map<std::string, int> values() const = 0;
};

class MemorySettings : public Settings {
public:
    int getInt(const std::string& key, int defaultValue) const override;
    bool has(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    std::map<std::string, int> values() const override { return values_; }

protected:
    std::map<std::string, int> values_;
};

// The `key=value` lines of a settings file; damaged lines are left out.
std::map<std::string, int> parseSettings(std::string_view text);

// A text file "settings.txt" of `key=value` lines in a folder. Each change is written at once
// and atomically (a temporary file of its own, flushed, then renamed over the old one), so a
// crash, or another copy of the game writing the same folder, leaves a whole file: the old one
// or the last written. A damaged line reads as absent (defaults); a folder that cannot be
// written, or a settings file that exists but cannot be read (a folder, too large, no read
// permission), keeps the values in memory and leaves the file alone. Neither throws.
class FileSettings : public MemorySettings {
public:
    explicit FileSettings(std::filesystem::path folder);
    void setInt(const std::string& key, int value) override;
    const std::filesystem::path& file() const { return file_; }
    bool lastWriteFailed() const { return writeFailed_; }
    // The file is there but could not be read: this run keeps its values in memory only.
    bool readFailed() const { return keepOff_; }

private:
    std::filesystem::path folder_, file_;
    bool writeFailed_ = false;
    bool keepOff_ = false;  // the file is there but unreadable: never replace it
};

}  // namespace eng
