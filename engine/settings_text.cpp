// The settings file's text and a list's one-word form, apart from any file: the recording's
// head and the fuzz targets read them too.
#include <charconv>
#include <sstream>

#include "engine/settings.h"

namespace eng {

namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

// Accepts only a whole number that fills the text: "12" passes, while "12x", " 12", "+12" and a
// value outside the range of int fail. out may already be changed when "12x" fails.
bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool plainInList(unsigned char c) { return c > ' ' && c != 127 && c != '%' && c != ',' && c != '[' && c != ']'; }

// Gives -1 for a character that is not a hex digit. Lower case is folded first, so "2c" and "2C"
// decode alike.
int hexDigit(char c) {
    if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
    size_t at = kHex.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

}  // namespace

bool validSettingKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

std::string settingListText(const SettingList& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        // Read as unsigned so that bytes from 128 up, as in UTF-8 text, count as plain, and kHex
        // is indexed with 0 to 15. A space is 32: 32 >> 4 is 2 and 32 & 15 is 0, giving %20.
        for (unsigned char c : list[i]) {
            if (plainInList(c)) {
                out += char(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    }
    return out + "]";
}

bool parseSettingList(std::string_view text, SettingList& out) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
    text = text.substr(1, text.size() - 2);
    SettingList list;
    if (!text.empty()) {
        list.emplace_back();
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == ',') {
                list.emplace_back();
            } else if (c == '%') {
                // For "a%2Cb", hi is 2 and lo is 12, so the byte is 2 * 16 + 12 = 44, a comma
                // inside the item. A % with fewer than two characters after it fails.
                int hi = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1, lo = hi >= 0 ? hexDigit(text[i + 2]) : -1;
                if (lo < 0) return false;
                list.back() += char(hi * 16 + lo);
                i += 2;
            } else if (plainInList(c)) {
                list.back() += char(c);
            } else {
                return false;
            }
            if (list.back().size() > kMaxSettingItemBytes) return false;
        }
        if (list.size() > kMaxSettingListItems) return false;
        // Empty items are refused, so "[a,,b]" and "[a,]" fail; "[]" skips this whole block and
        // gives an empty list.
        for (const std::string& item : list)
            if (item.empty()) return false;
    }
    out = std::move(list);
    return true;
}

SettingValues parseSettings(std::string_view text) {
    SettingValues values;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        // Drops the \r of Windows line ends, which would otherwise make both value parsers reject
        // the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;  // damaged line: as if absent
        std::string key = line.substr(0, eq);
        if (!validSettingKey(key)) continue;
        std::string_view rest = std::string_view(line).substr(eq + 1);
        int number = 0;
        SettingList list;
        // The number is tried first. A value that is neither kind leaves the key as it was, so
        // when a key appears twice the last readable line wins.
        if (parseInt(rest, number)) values[key] = number;
        else if (parseSettingList(rest, list)) values[key] = std::move(list);
    }
    return values;
}

std::string settingsText(const SettingValues& values) {
    std::ostringstream text;
    for (auto& [k, v] : values) {
        text << k << '=';
        if (const int* n = std::get_if<int>(&v)) text << *n;
        else text << settingListText(std::get<SettingList>(v));
        text << '\n';
    }
    return text.str();
}

}  // namespace eng
