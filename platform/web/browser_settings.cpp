/*
 * Passes the settings file's path to persistToIndexedDb each time the base class calls written().
 */
#include "platform/web/browser_settings.h"

#include "platform/web/browser_storage.h"

namespace platform {

BrowserSettings::BrowserSettings(std::filesystem::path folder) : FileSettings(std::move(folder)) {}

void BrowserSettings::written() { persistToIndexedDb(file()); }

}  // namespace platform
