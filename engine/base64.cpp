/*
 * Turns bytes into padded base64 text and back, both ways packing a group of three bytes and four
 * digits through one 24-bit number. Decoding is strict: line breaks, spaces and misplaced padding
 * make it fail.
 */
#include "engine/base64.h"

#include <cstdint>

namespace eng {

namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string toBase64(const std::vector<unsigned char>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kDigits[n >> 18 & 63];
        out += kDigits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// Empty text succeeds with no bytes. After a failure `out` may still hold the groups decoded
// before the bad one.
bool fromBase64(std::string_view text, std::vector<unsigned char>& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group; elsewhere '=' has no value and fails
        // the decode.
        int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            int v = k >= 4 - pad ? 0 : value(text[i + size_t(k)]);
            if (v < 0) return false;
            n = n << 6 | uint32_t(v);
        }
        // "TQ==" has pad 2: digits 19 and 16 give n = 0x4D0000, so only the byte 0x4D comes out.
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8 & 255));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n & 255));
    }
    return true;
}

}  // namespace eng
