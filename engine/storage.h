// Files the game keeps for the player beyond its settings (saved scenes and their pictures),
// by plain names in one folder of the data folder. Names are the game's own ("slot3.json"):
// letters, digits, '-', '_' and '.', never a path. Every write is a whole file or nothing
// (engine/file_io.h), so a crash or a kill in the middle of one leaves the file as it was.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/file_io.h"

namespace eng {

class Storage {
public:
    virtual ~Storage() = default;
    // `why` says what went wrong on a failure. A name that is not a plain name fails.
    virtual ReadStatus read(const std::string& name, size_t maxBytes, std::string& out, std::string* why) = 0;
    virtual bool write(const std::string& name, std::string_view data, std::string* why) = 0;
    // True when it is gone (or was never there).
    virtual bool remove(const std::string& name, std::string* why) = 0;
    bool has(const std::string& name);

    // Letters, digits, '-', '_' and '.', 1 to 64 of them, not starting with '.'.
    static bool plainName(std::string_view name) {
        if (name.empty() || name.size() > 64 || name.front() == '.') return false;
        for (char c : name)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                  c == '.'))
                return false;
        return true;
    }
};

// In memory only: tests, and a replay (which never touches the player's own files).
class MemoryStorage : public Storage {
public:
    ReadStatus read(const std::string& name, size_t maxBytes, std::string& out, std::string* why) override;
    bool write(const std::string& name, std::string_view data, std::string* why) override;
    bool remove(const std::string& name, std::string* why) override;
    const std::map<std::string, std::string>& files() const { return files_; }

private:
    std::map<std::string, std::string> files_;
};

// A folder on disk, made on the first write.
class FolderStorage : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ReadStatus read(const std::string& name, size_t maxBytes, std::string& out, std::string* why) override;
    bool write(const std::string& name, std::string_view data, std::string* why) override;
    bool remove(const std::string& name, std::string* why) override;
    const std::filesystem::path& folder() const { return folder_; }

protected:
    // After a file changed (written or removed): nothing here; the browser copies it out.
    virtual void changed(const std::filesystem::path& file) { (void)file; }

private:
    std::filesystem::path folder_;
};

}  // namespace eng
