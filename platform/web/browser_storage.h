// Saved scenes in a browser page: the desktop's folder of files (FolderStorage) in the page's
// memory file system, under the folder the page mounts on IndexedDB, copied to the database
// after each change as the settings file is (see browser_settings.h).
#pragma once
#include <filesystem>

#include "engine/storage.h"

namespace platform {

// Copies the memory file system's IndexedDB folders to the database, once `file` has changed
// (been written or removed).
void persistToIndexedDb(const std::filesystem::path& file);

class BrowserStorage : public eng::FolderStorage {
public:
    explicit BrowserStorage(std::filesystem::path folder) : FolderStorage(std::move(folder)) {}

protected:
    void changed(const std::filesystem::path& file) override { persistToIndexedDb(file); }
};

}  // namespace platform
