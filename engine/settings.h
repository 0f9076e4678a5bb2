// The per-device settings store: integers by string key.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace eng {

class Settings {
public:
    virtual ~Settings() = default;
    virtual int getInt(const std::string& key, int defaultValue) const = 0;
    virtual bool has(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
};

class MemorySettings : public Settings {
public:
    int getInt(const std::string& key, int defaultValue) const override;
    bool has(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;

protected:
    std::map<std::string, int> values_;
};

// A text file "settings.txt" of `key=value` lines in a folder. Each change is written at once
// and atomically (a temporary file, flushed, then renamed over the old one), so a crash leaves
// either the old or the new file. A damaged line or file reads as absent (defaults); a folder
// that cannot be written keeps the values in memory. Neither throws.
class FileSettings : public MemorySettings {
public:
    explicit FileSettings(std::filesystem::path folder);
    void setInt(const std::string& key, int value) override;
    const std::filesystem::path& file() const { return file_; }
    bool lastWriteFailed() const { return writeFailed_; }

private:
    std::filesystem::path folder_, file_;
    bool writeFailed_ = false;
};

}  // namespace eng
