#include "ads/web_link.h"

#include <string>

namespace game {

namespace {
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The part after "scheme://" when the scheme is http or https (any case), else nothing.
std::string_view afterWebScheme(std::string_view link) {
    size_t colon = link.find("://");
    if (colon == std::string_view::npos) return {};
    std::string scheme;
    for (char c : link.substr(0, colon)) scheme += lower(c);
    if (scheme != "http" && scheme != "https") return {};
    return link.substr(colon + 3);
}
}  // namespace

bool isWebLink(std::string_view link) {
    for (char c : link)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    std::string_view rest = afterWebScheme(link);
    // "https://" alone, or "https:///path", names no host.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace game
