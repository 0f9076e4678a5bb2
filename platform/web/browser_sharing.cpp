/*
 * Sends a scene out through the page and brings a chosen file back in. pick stores the caller's
 * callback in pending, opens the browser's picker and returns; later the page's handlers fill
 * buffers from sandbox_buffer and call sandbox_picked, which copies and frees them and runs the
 * callback. send does its work in one call and leaves pending alone.
 */
#include "platform/web/browser_sharing.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace platform {

namespace {

// 1: the share sheet took it; 2: it was downloaded. A share the player cancels is no fault.
EM_JS(int, shareOrDownload, (const char* name, const unsigned char* data, int size), {
    var file = new File([HEAPU8.slice(data, data + size)], UTF8ToString(name), {type: 'application/json'});
    if (navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
        // The promise settles after this function has returned 1, so a failure can only be logged
        // here.
        navigator.share({files: [file], title: 'Stick Sandbox scene'}).catch(function (e) {
            if (e && e.name !== 'AbortError') console.warn('sandbox: sharing failed: ' + e);
        });
        return 1;
    }
    var url = URL.createObjectURL(file);
    var a = document.createElement('a');
    a.href = url;
    a.download = file.name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 30000);
    return 2;
});

// The picker; what the player chose comes back through sandbox_picked (size -1: too large,
// -2: unreadable), its bytes in memory from sandbox_buffer.
EM_JS(void, pickFile, (int maxBytes), {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.onchange = function () {
        var f = input.files && input.files[0];
        if (!f) return;
        var nameSize = lengthBytesUTF8(f.name) + 1;
        var name = Module['_sandbox_buffer'](nameSize);
        stringToUTF8(f.name, name, nameSize);
        // Checked before the read, so an oversized file is never loaded; name is already
        // allocated, and sandbox_picked frees it.
        if (f.size > maxBytes) return Module['_sandbox_picked'](name, 0, -1);
        var reader = new FileReader();
        reader.onload = function () {
            var bytes = new Uint8Array(reader.result);
            // An empty file still gets a one-byte buffer but reports length 0, so it arrives as
            // empty bytes with no error. HEAPU8 is used only after this call, since growing the
            // memory replaces that view.
            var data = Module['_sandbox_buffer'](Math.max(1, bytes.length));
            HEAPU8.set(bytes, data);
            Module['_sandbox_picked'](name, data, bytes.length);
        };
        reader.onerror = function () { Module['_sandbox_picked'](name, 0, -2); };
        reader.readAsArrayBuffer(f);
    };
    input.click();
});

// One slot: a second pick replaces the callback of the first.
eng::Sharing::Picked pending;
size_t pendingMax = 0;

}  // namespace

bool BrowserSharing::send(const std::string& name, const std::string& bytes, std::string* where) {
    int how = shareOrDownload(name.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    *where = how == 1 ? "the share sheet" : "downloads";
    return true;
}

void BrowserSharing::pick(size_t maxBytes, Picked got) {
    pending = std::move(got);
    pendingMax = maxBytes;
    pickFile(int(maxBytes));
}

}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE void* sandbox_buffer(int size) { return std::malloc(size_t(size > 0 ? size : 1)); }

EMSCRIPTEN_KEEPALIVE void sandbox_picked(char* name, unsigned char* data, int size) {
    std::string n = name ? name : "";
    std::string bytes = data && size > 0 ? std::string(reinterpret_cast<char*>(data), size_t(size)) : std::string();
    std::free(name);
    std::free(data);
    std::string why = size == -1   ? "it is larger than " + std::to_string(platform::pendingMax) + " bytes"
                      : size == -2 ? "it could not be read"
                                   : std::string();
    // Moved out before it runs, so the callback may call pick again and fill pending anew.
    if (auto got = std::move(platform::pending)) got(n, bytes, why);
}

}  // extern "C"
