#include "world/thing_search.h"

#include <algorithm>

#include "engine/text.h"

namespace game::search {

namespace {

// Reads one UTF-8 character at `i`, moving past it; a broken byte reads as U+FFFD.
char32_t next(std::string_view s, size_t& i) {
    char32_t c = 0;
    size_t n = eng::utf8Sequence(s, i, c);
    if (n == 0) {
        ++i;
        return 0xFFFD;
    }
    i += n;
    return c;
}

// U+00C0 to U+00FF without their accents, lower-case; '*' is no letter (× and ÷), '#' a pair.
constexpr std::string_view kLatin1 = "aaaaaa#ceeeeiiii" "dnooooo*ouuuuyt#" "aaaaaa#ceeeeiiii" "dnooooo*ouuuuyty";
// U+0100 to U+017F, the same.
constexpr std::string_view kExtendedA =
    "aaaaaaccccccccdd" "ddeeeeeeeeeegggg" "gggghhhhiiiiiiii" "ii##jjkkklllllll"
    "lllnnnnnnnnnoooo" "oo##rrrrrrssssss" "ssttttttuuuuuuuu" "uuuuwwyyyzzzzzzs";

// What the character reads as in a search: its letters (none for a mark, a space for the rest).
std::string_view plain(char32_t c, char (&one)[2]) {
    one[1] = 0;
    if (c < 0x80) {
        char a = char(c);
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        bool word = (a >= 'a' && a <= 'z') || (a >= '0' && a <= '9');
        one[0] = word ? a : ' ';
        return {one, 1};
    }
    if (c >= 0x300 && c <= 0x36F) return {};  // a combining accent: the letter before keeps it
    switch (c) {
    case 0xC6: case 0xE6: return "ae";
    case 0xDE: case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x132: case 0x133: return "ij";
    case 0x152: case 0x153: return "oe";
    case 0x149: return "n";
    default: break;
    }
    char a = 0;
    if (c >= 0xC0 && c <= 0xFF) a = kLatin1[c - 0xC0];
    else if (c >= 0x100 && c <= 0x17F) a = kExtendedA[c - 0x100];
    if (a == '*' || a == '#') a = ' ';
    if (a) {
        one[0] = a;
        return {one, 1};
    }
    return {};
}

}  // namespace

std::string folded(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = next(utf8, i);
        char one[2];
        std::string_view p = plain(c, one);
        if (!p.empty() || (c >= 0x300 && c <= 0x36F)) {
            out += p;
            continue;
        }
        // Other scripts keep their letters as they are; the rest of Latin-1 (signs, spaces) parts words.
        if (c < 0x100 || c == 0xFFFD || c == 0x2019 || (c >= 0x2000 && c <= 0x206F)) out += ' ';
        else eng::appendUtf8(out, c);
    }
    return out;
}

std::vector<std::string> words(std::string_view utf8) {
    std::vector<std::string> out;
    std::string f = folded(utf8);
    size_t i = 0;
    while (i < f.size()) {
        size_t end = f.find(' ', i);
        if (end == std::string::npos) end = f.size();
        if (end > i) out.push_back(f.substr(i, end - i));
        i = end + 1;
    }
    return out;
}

bool matches(const std::vector<std::string>& queryWords, const std::vector<std::string>& textWords) {
    if (queryWords.empty()) return false;
    return std::all_of(queryWords.begin(), queryWords.end(), [&](const std::string& q) {
        return std::any_of(textWords.begin(), textWords.end(),
                           [&](const std::string& w) { return w.compare(0, q.size(), q) == 0; });
    });
}

bool matches(std::string_view query, std::string_view text) { return matches(words(query), words(text)); }

}  // namespace game::search
