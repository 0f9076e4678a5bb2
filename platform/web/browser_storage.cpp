#include "platform/web/browser_storage.h"

#include <emscripten.h>

namespace platform {

namespace {

// Stamps the file and has the page copy the memory file system's IndexedDB folders to the
// database (page.js's Module.persist: one copy at a time, and one more after it when asked
// meanwhile, so the last change always reaches the database). The copy takes files whose time
// stamp differs from the stored one, and stamps are milliseconds: each change gets a later
// stamp than the one before, so two changes within a millisecond are not taken for one.
// A file that was removed has no stamp to set; the copy takes its removal all the same.
EM_JS(void, persistFile, (const char* file), {
    var stamp = Module['persistStamp'] = Math.max(Date.now(), (Module['persistStamp'] || 0) + 1);
    try { FS.utime(UTF8ToString(file), stamp, stamp); } catch (e) {}
    Module['persist']();
});

}  // namespace

void persistToIndexedDb(const std::filesystem::path& file) { persistFile(file.c_str()); }

}  // namespace platform
