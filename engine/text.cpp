/*
 * Decodes and encodes UTF-8 by hand, and uses the decoder to cut, escape or quote text. The three
 * text functions walk their input with utf8Sequence and treat a result of 0 as one bad byte,
 * stepping a single byte on. That step keeps the loops moving on broken input and lets them pick
 * up again at the next good character.
 */
#include "engine/text.h"

#include <cstdio>

namespace eng {

// The lead byte carries the top bits and the length, each later byte six more bits. U+00E9 becomes
// C3 A9: 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

size_t utf8Sequence(std::string_view s, size_t at, char32_t& cp) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(at);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    size_t len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (len == 0 || at + len > s.size()) return 0;
    // Drops the length marker from the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4
    // bytes.
    char32_t v = b & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        unsigned char c = byte(at + i);
        if ((c & 0xC0) != 0x80) return 0;
        v = (v << 6) | (c & 0x3F);
    }
    // The least code point that needs each length, indexed by length. E0 9F BF decodes to 0x7FF,
    // below 0x800, so it is overlong and refused. `cp` is not written on a refusal.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kLeast[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    cp = v;
    return len;
}

std::string shownName(std::string_view name, size_t maxBytes) {
    if (name.size() <= maxBytes) return std::string(name);
    size_t keep = 0;
    // Leaves 24 bytes for the ending. With the default 80, a 100-byte ASCII name keeps 56 bytes
    // and adds "... (100 bytes)", 71 in all. A limit of 24 or less has no such reserve, so the
    // result can be longer than the limit.
    const size_t room = maxBytes > 24 ? maxBytes - 24 : maxBytes;
    for (char32_t cp = 0; keep < name.size();) {
        size_t n = utf8Sequence(name, keep, cp);
        if (n == 0) n = 1;  // a stray byte is one byte (escaped later, on its way out)
        if (keep + n > room) break;
        keep += n;
    }
    return std::string(name.substr(0, keep)) + "... (" + std::to_string(name.size()) + " bytes)";
}

std::string escapeControls(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    char buf[16];
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        size_t n = utf8Sequence(s, i, cp);
        if (n == 0) {
            std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(static_cast<unsigned char>(s[i])));
            out += buf;
            ++i;
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(cp));
            out += buf;
        } else if (cp >= 0x80 && cp < 0xA0) {
            // A C1 character such as U+0085 arrives as two valid bytes; the braces tell it from a
            // stray byte 85, shown as \x85.
            std::snprintf(buf, sizeof buf, "\\u{%04X}", unsigned(cp));
            out += buf;
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out;
}

// Appends to `out` without clearing it, so a caller can build a document piece by piece. Two bad
// bytes in a row give two replacement characters.
void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    char buf[8];
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        size_t n = utf8Sequence(s, i, cp);
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD: the bytes were not text
            ++i;
            continue;
        }
        switch (cp) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (cp < 0x20) {
                std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(cp));
                out += buf;
            } else {
                out.append(s.substr(i, n));
            }
        }
        i += n;
    }
    out += '"';
}

}  // namespace eng
