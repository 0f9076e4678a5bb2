/*
 * Decides by its text alone whether a link may leave the game, without parsing or looking up the
 * host.
 */
#include "platform/web_url.h"

#include <cctype>

namespace platform {

namespace {
// Only s is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool isWebUrl(std::string_view url) {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    size_t rest;
    if (startsWithNoCase(url, "https://")) rest = 8;
    else if (startsWithNoCase(url, "http://")) rest = 7;
    else return false;
    // A host must follow: "http://" alone or "http:///path" names nothing.
    return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

}  // namespace platform
