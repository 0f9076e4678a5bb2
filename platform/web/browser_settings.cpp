#include "platform/web/browser_settings.h"

#include "platform/web/browser_storage.h"

namespace platform {

BrowserSettings::BrowserSettings(std::filesystem::path folder) : FileSettings(std::move(folder)) {}

void BrowserSettings::setInt(const std::string& key, int value) {
    FileSettings::setInt(key, value);
    if (!lastWriteFailed()) persistToIndexedDb(file());
}

}  // namespace platform
