// Settings in a browser page. The file is the desktop's own (FileSettings: the whole file
// written beside the old one, flushed and renamed over it) in a folder that the page mounts on
// the browser's IndexedDB before the game starts (see the page's script). After each change the
// folder is copied to IndexedDB in one transaction, which the browser applies whole or not at
// all, so a reload finds the old values or the new ones, never half of a file.
#pragma once
#include <filesystem>

#include "engine/settings.h"

namespace platform {

class BrowserSettings : public eng::FileSettings {
public:
    explicit BrowserSettings(std::filesystem::path folder);

protected:
    void written() override;
};

}  // namespace platform
