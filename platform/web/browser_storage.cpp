#include "platform/web/browser_storage.h"

#include <emscripten.h>

namespace platform {

namespace {

// Copies the memory file system's IndexedDB folders to the database. A copy asked for while
// one is running is made once that one ends, so the last change always reaches the database
// and two copies never run at once. The copy takes files whose time stamp differs from the
// stored one, and stamps are milliseconds: each change gets a later stamp than the one before,
// so two changes within a millisecond are not taken for one.
// A file that was removed has no stamp to set; the copy takes its removal all the same.
EM_JS(void, persistFile, (const char* file), {
    var state = Module['settingsSync'] || (Module['settingsSync'] = {running: false, again: false, stamp: 0});
    state.stamp = Math.max(Date.now(), state.stamp + 1);
    try { FS.utime(UTF8ToString(file), state.stamp, state.stamp); } catch (e) {}
    if (state.running) {
        state.again = true;
        return;
    }
    var run = function() {
        state.running = true;
        state.again = false;
        FS.syncfs(false, function(error) {
            state.running = false;
            if (error) console.warn('sandbox: the data folder was not saved: ' + error);
            if (state.again) run();
        });
    };
    run();
});

}  // namespace

void persistToIndexedDb(const std::filesystem::path& file) { persistFile(file.c_str()); }

}  // namespace platform
