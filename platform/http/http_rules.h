// What every HTTP backend of the game holds to: the time-outs, the size cap of each kind of
// download, and the words a failed request gives, so the desktop's libcurl and the browser's
// fetch fail the same way.
#pragma once
#include <cstddef>
#include <string>

#include "engine/services.h"

namespace platform {

struct HttpLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    size_t textCap = size_t(1) << 20;   // remote texts are a few lines
    size_t imageCap = size_t(8) << 20;  // a promotion picture
    size_t capFor(eng::HttpKind kind) const { return kind == eng::HttpKind::Image ? imageCap : textCap; }
};

namespace http_error {
inline std::string refused() { return "refused: only http and https links are fetched"; }
inline std::string tooLarge(size_t cap) { return "too large (over " + std::to_string(cap) + " bytes)"; }
inline std::string timedOut(long ms) { return "timed out after " + std::to_string(ms) + " ms"; }
inline std::string status(long code) { return "HTTP " + std::to_string(code); }
inline std::string cancelled() { return "cancelled"; }
inline std::string closing() { return "cancelled: the game is closing"; }
// A 2xx status is the only success.
inline bool isSuccess(long code) { return code >= 200 && code < 300; }
}  // namespace http_error

}  // namespace platform
