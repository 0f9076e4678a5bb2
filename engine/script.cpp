/*
 * Reads a text script into a header of start values and a list of commands; the functions near the
 * end write text and numbers for scripts. parseScript() walks the lines, gives those that open
 * with a head word to parseHeadLine() and the rest to parseLine(), and stops at the first one that
 * returns a reason instead of an empty string. Words are views into the line being read, so their
 * addresses also tell where the rest of a line begins; what is kept is copied into strings. Head
 * lines must come before the first command.
 */
#include "engine/script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/base64.h"
#include "engine/storage.h"
#include "engine/text.h"

namespace eng {

namespace {

// The views point into the caller's text, which must outlive them. A blank line gives no words, so
// callers must rule that out before they use w[0].
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Everything after the first `skip` words up to the last `keepBack` words, as written: names
// of objects and files may hold spaces.
std::string_view middle(const std::vector<std::string_view>& w, size_t skip, size_t keepBack) {
    // For `spawn Big Tree 10 20` with skip 1 and keepBack 2 this runs from `Big` to the end of
    // `Tree`, blanks between included. At least one word must remain, and all must be views of one
    // line, or the two pointers do not belong together.
    const char* begin = w[skip].data();
    const char* end = w[w.size() - 1 - keepBack].data() + w[w.size() - 1 - keepBack].size();
    return std::string_view(begin, size_t(end - begin));
}

std::string_view trimmed(std::string_view s) {
    size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
    return from == std::string_view::npos ? std::string_view() : s.substr(from, to - from + 1);
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// Reads a quoted head text ("..." with \\ \" \t \n \r and \xHH) from the start of `s`;
// `used` gets its length. False when it is not one.
bool unquote(std::string_view s, std::string& out, size_t& used) {
    // Upper case only, as scriptHeadText() writes it: \x1B is read, \x1b is refused.
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    out.clear();
    if (s.empty() || s[0] != '"') return false;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            // Counts both quotes: for `"ab" c` it is 4, the place just after the closing quote.
            used = i + 1;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x': {
            if (i + 2 >= s.size()) return false;
            size_t hi = kHex.find(s[i + 1]), lo = kHex.find(s[i + 2]);
            if (hi == std::string_view::npos || lo == std::string_view::npos) return false;
            out += char(hi * 16 + lo);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return false;
}

// A head text as written: quoted when it starts with a quote, as it is otherwise.
bool headText(std::string_view s, std::string& out) {
    size_t used = 0;
    if (s.empty() || s[0] != '"') return out = std::string(s), true;
    // The closing quote must end the text: `"ab"c` gives 4 used of 5 and is refused.
    return unquote(s, out, used) && used == s.size();
}

bool parseFloat(std::string_view s, float& out) {
    // strtof takes the C locale's form only (our scripts are written with '.').
    std::string str(s);
    char* end = nullptr;
    out = std::strtof(str.c_str(), &end);
    // The whole text must be the number, so `1.5x` fails, and so do an empty text, `nan`, `inf`
    // and a number too large for a float, which strtof turns into infinity.
    return end == str.c_str() + str.size() && !str.empty() && std::isfinite(out);
}

template <class T>
bool parseWhole(std::string_view s, T& out) {
    // from_chars takes no leading blanks or plus sign, refuses a minus for an unsigned type and
    // reports a number that does not fit; the pointer test refuses `12x`.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseCount(std::string_view s, int& out) { return parseWhole(s, out) && out >= 0; }

bool parsePhase(std::string_view s, TouchPhase& out) {
    static constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {
        {"began", TouchPhase::Began},       {"moved", TouchPhase::Moved},   {"stationary", TouchPhase::Stationary},
        {"ended", TouchPhase::Ended},       {"cancelled", TouchPhase::Cancelled},
    };
    for (auto& [name, phase] : kPhases)
        if (s == name) {
            out = phase;
            return true;
        }
    return false;
}

// Parses one non-empty line; returns an empty string or the reason it is wrong.
std::string parseLine(std::string_view line, ScriptCommand& c) {
    auto w = splitWords(line);
    std::string_view cmd = w[0];
    using K = ScriptCommand::Kind;
    if (cmd == "touch") {
        c.kind = K::Touch;
        if (w.size() < 2 || !parsePhase(w[1], c.phase)) return "touch needs a phase: began, moved, stationary, ended or cancelled";
        size_t at = 2;
        if (w.size() > 2 && w[2] == "world") {
            c.world = true;
            at = 3;
        }
        // In `touch began world 100 200 finger 2`, `at` is 3 and there are 7 words; the finger is
        // read and cut off, leaving the 5 that the X and Y test below expects.
        if (w.size() == at + 4 && w[at + 2] == "finger") {
            if (!parseCount(w[at + 3], c.finger)) return "touch: the finger must be a whole number (0 or more)";
            w.resize(at + 2);
        }
        if (w.size() != at + 2) return "touch needs X and Y";
        if (!parseFloat(w[at], c.position.x) || !parseFloat(w[at + 1], c.position.y)) return "touch: X and Y must be numbers";
        return {};
    }
    if (cmd == "wheel") {
        c.kind = K::Wheel;
        if (w.size() != 4 || !parseFloat(w[1], c.position.x) || !parseFloat(w[2], c.position.y) ||
            !parseFloat(w[3], c.notches))
            return "wheel needs X, Y and the turn in notches";
        return {};
    }
    if (cmd == "rightclick") {
        c.kind = K::RightClick;
        if (w.size() != 3 || !parseFloat(w[1], c.position.x) || !parseFloat(w[2], c.position.y))
            return "rightclick needs X and Y";
        return {};
    }
    if (cmd == "press" || cmd == "dump" || cmd == "screenshot") {
        c.kind = cmd == "press" ? K::Press : (cmd == "dump" ? K::Dump : K::Screenshot);
        if (w.size() < 2) return std::string(cmd) + (cmd == "press" ? " needs a button name" : " needs a file name");
        c.name = std::string(middle(w, 1, 0));
        return {};
    }
    if (cmd == "step") {
        c.kind = K::Step;
        if (w.size() < 2 || w.size() > 3 || !parseCount(w[1], c.count)) return "step needs a whole number of frames (0 or more)";
        // No run makes a frame longer than a second (a window counts a longer one as short).
        if (w.size() == 3 && (!parseFloat(w[2], c.frameTime) || c.frameTime < 0 || c.frameTime > 1))
            return "step: the frame time must be a number of seconds from 0 to 1";
        return {};
    }
    if (cmd == "download") {
        c.kind = K::Download;
        if (w.size() < 4 || !parseCount(w[1], c.count) || (w[3] != "ok" && w[3] != "failed"))
            return "download needs a number, an address and ok or failed";
        c.name = std::string(w[2]);
        c.ok = w[3] == "ok";
        if (c.ok) {
            std::vector<unsigned char> body;
            // The body is at most one word; without it the download succeeds with empty data.
            if (w.size() > 5 || (w.size() == 5 && !fromBase64(w[4], body))) return "download: the body must be base64";
            c.data.assign(body.begin(), body.end());
        } else {
            // A failure keeps the rest of the raw line, with its inner blanks, as text. The offset
            // is where the word `failed` ends within the line; nothing after it gives an empty
            // text.
            c.data = std::string(trimmed(line.substr(size_t(w[3].data() + w[3].size() - line.data()))));
        }
        return {};
    }
    if (cmd == "type") {
        c.kind = K::Type;
        // The rest of the line, or a quoted text where blanks at its ends count.
        std::string_view rest = w.size() < 2 ? std::string_view() : trimmed(line.substr(size_t(w[1].data() - line.data())));
        if (!headText(rest, c.name)) return "type: the text's quotes are not closed or hold an unknown escape";
        if (c.name.empty()) return "type needs the text to type";
        return {};
    }
    if (cmd == "key") {
        c.kind = K::Key;
        if (w.size() != 2) return "key needs the name of a key";
        c.name = std::string(w[1]);
        return {};
    }
    if (cmd == "load") {
        c.kind = K::Load;
        if (w.size() != 2 || !parseCount(w[1], c.count)) return "load needs a scene number";
        return {};
    }
    if (cmd == "screen") {
        c.kind = K::Screen;
        static const char* kWhat = "screen needs WxH in dp (64 to 16384), then maybe the device pixels per dp "
                                   "(0.25 to 8) and safe L T R B in dp";
        // `1280x720` splits at 4 into `1280` and `720`; a word without an x is refused before the
        // substr calls use the position.
        size_t x = w.size() > 1 ? w[1].find('x') : std::string_view::npos;
        if (x == std::string_view::npos || !parseFloat(w[1].substr(0, x), c.position.x) ||
            !parseFloat(w[1].substr(x + 1), c.position.y))
            return kWhat;
        size_t at = 2;
        // `at` moves on only when a density is there. For `screen 800x600 2 safe 0 0 0 0` it
        // becomes 3, and the 8 words match at + 5; without the density it stays 2 and 7 words are
        // needed.
        if (w.size() > at && w[at] != "safe" && !parseFloat(w[at++], c.density)) return kWhat;
        if (w.size() > at) {
            if (w.size() != at + 5 || w[at] != "safe") return kWhat;
            float* edges[] = {&c.safe.left, &c.safe.top, &c.safe.right, &c.safe.bottom};
            for (int i = 0; i < 4; ++i)
                if (!parseFloat(w[at + 1 + size_t(i)], *edges[i]) || *edges[i] < 0 || *edges[i] > 4096) return kWhat;
        }
        for (float v : {c.position.x, c.position.y})
            if (v < 64 || v > 16384) return kWhat;
        if (c.density < 0.25f || c.density > 8) return kWhat;
        return {};
    }
    if (cmd == "spawn") {
        c.kind = K::Spawn;
        if (w.size() < 4) return "spawn needs a template name, X and Y";
        if (!parseFloat(w[w.size() - 2], c.position.x) || !parseFloat(w[w.size() - 1], c.position.y))
            return "spawn: X and Y must be numbers";
        c.name = std::string(middle(w, 1, 2));
        return {};
    }
    return "unknown command '" + shownName(cmd) + "'";
}

// Must name the same words as parseHeadLine(), whose last branch takes whatever is left as a
// deployment line.
bool isHeadLine(std::string_view cmd) {
    return cmd == "seed" || cmd == "platform" || cmd == "scene" || cmd == "ads" || cmd == "setting" ||
           cmd == "deployment" || cmd == "stored";
}

// Parses one line of the head into the header; returns an empty string or the reason.
std::string parseHeadLine(std::string_view line, int lineNo, ScriptHeader& h) {
    auto w = splitWords(line);
    std::string_view cmd = w[0];
    h.any = true;
    // A head says each thing once: two values for one thing mean a damaged file.
    auto twice = [&](bool given) { return given ? std::string(cmd) + " given twice" : std::string(); };
    // Covers the words that may come once in a head. stored, setting and deployment may repeat
    // with different keys, and their emplace() calls below report a repeated key. An empty string
    // can stand for "not given" because a word is never empty.
    std::string again = cmd == "seed" ? twice(h.seed.has_value())
                        : cmd == "scene" ? twice(h.scene.has_value())
                        : cmd == "platform" ? twice(!h.platform.empty())
                        : cmd == "ads" ? twice(!h.ads.empty())
                        : std::string();
    if (!again.empty()) return again;
    if (cmd == "seed") {
        uint64_t seed = 0;
        if (w.size() != 2 || !parseWhole(w[1], seed)) return "seed needs a whole number";
        h.seed = seed;
    } else if (cmd == "scene") {
        int scene = 0;
        if (w.size() != 2 || !parseCount(w[1], scene)) return "scene needs a scene number";
        h.scene = scene;
        h.sceneLine = lineNo;
    } else if (cmd == "platform" || cmd == "ads") {
        if (w.size() != 2) return std::string(cmd) + " needs one name";
        (cmd == "ads" ? h.ads : h.platform) = std::string(w[1]);
        (cmd == "ads" ? h.adsLine : h.platformLine) = lineNo;
    } else if (cmd == "stored") {
        std::vector<unsigned char> bytes;
        if (w.size() < 2 || w.size() > 3 || !Storage::plainName(w[1])) return "stored needs a plain file name";
        if (w.size() == 3 && !fromBase64(w[2], bytes)) return "stored: the contents must be base64";
        if (!h.stored.emplace(std::string(w[1]), std::string(bytes.begin(), bytes.end())).second)
            return "stored " + shownName(w[1]) + " given twice";
    } else if (cmd == "setting") {
        int number = 0;
        SettingList list;
        std::string key;
        SettingValue value;
        // The value is the last word, tried as a number first and then as a list, so a list may
        // not hold blanks. What lies between belongs to the key: `setting my key 5` sets `my key`
        // to 5.
        if (w.size() >= 3 && parseWhole(w.back(), number)) value = number;
        else if (w.size() >= 3 && parseSettingList(w.back(), list)) value = std::move(list);
        else return "setting needs a key and a whole number or a list [a,b]";
        if (!headText(middle(w, 1, 1), key)) return "setting: the key's quotes are not closed or hold an unknown escape";
        if (!h.settings.emplace(key, std::move(value)).second) return "setting " + shownName(key) + " given twice";
    } else {  // deployment
        if (w.size() < 2) return "deployment needs a key";
        // The key is a word or a quoted text; the value is the rest of the line.
        std::string_view rest = line.substr(size_t(w[1].data() - line.data()));
        std::string key, value;
        // Where an unquoted key ends, or npos when the line has no value. For a quoted key
        // unquote() overwrites it, as the first blank may lie inside the quotes: `"a b" c` gives 5
        // and leaves ` c`.
        size_t used = rest.find_first_of(" \t");
        if (rest[0] == '"' && !unquote(rest, key, used)) return "deployment: the key's quotes are not closed or hold an unknown escape";
        if (rest[0] != '"') key = std::string(rest.substr(0, used));
        rest = used == std::string_view::npos ? std::string_view() : rest.substr(used);
        // Refuses `"a"b`; an unquoted key ends at a blank or at the end of the line, so this can
        // fail only after a quoted one.
        if (!rest.empty() && !blank(rest[0])) return "deployment: a space must follow the key";
        if (!headText(trimmed(rest), value)) return "deployment: the value's quotes are not closed or hold an unknown escape";
        if (!h.deployment.emplace(key, value).second) return "deployment " + shownName(key) + " given twice";
    }
    return {};
}

}  // namespace

// Makes a text into one word: blanks, control characters and the percent sign itself become % and
// two hex digits, so `a b%` gives `a%20b%25`. An empty text stays empty and is then no word at
// all.
std::string scriptWord(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes above 127, as in UTF-8 text, compare greater than a space and pass
    // unchanged instead of being escaped.
    for (unsigned char c : text) {
        if (c > ' ' && c != '%' && c != 127) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The counterpart of headText(): a text goes out as it is when it would be read back unchanged. An
// empty text, blanks at the ends, a leading quote or a control character call for quotes, and so
// does an inner space when `oneWord` is set.
std::string scriptHeadText(const std::string& text, bool oneWord) {
    bool plain = !text.empty() && text[0] != '"' && !blank(text.front()) && !blank(text.back());
    for (unsigned char c : text)
        if (c < ' ' || c == 127 || (oneWord && c == ' ')) plain = false;
    if (plain) return text;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < ' ' || c == 127) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string scriptNumber(float v) {
    char buf[32];
    // The shortest form that reads back as the same float, whatever the locale: 0.1f gives `0.1`.
    // The buffer is ample for a float, so the result code is not looked at.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string scriptLineError(int line, const std::string& reason) {
    return "line " + std::to_string(line) + ": " + reason;
}

// On the first bad line the commands are cleared and the line number and reason are filled in; the
// header keeps what was read up to then.
ScriptParse parseScript(std::string_view text) {
    ScriptParse out;
    int lineNo = 0;
    // Editors on some systems start a text file with a byte-order mark; it is no command.
    size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::set<int> downloads;
    // The <= lets the last line through when no newline ends it; pos then becomes size + 1 and
    // ends the loop. A text that does end in a newline gives one more, empty line, which is
    // skipped.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // Lines ending in \r\n lose the \r here, or it would stick to the last word and spoil
        // numbers.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = splitWords(line);
        // Skipped lines have been counted already, so the numbers in messages match the file. A #
        // starts a comment only at the front of the first word.
        if (words.empty() || words[0].front() == '#') continue;
        std::string reason;
        ScriptCommand c;
        c.line = lineNo;
        if (isHeadLine(words[0])) {
            // The head is read before the game starts: a head line among the commands would
            // have to change a run already under way.
            reason = out.commands.empty() ? parseHeadLine(line, lineNo, out.header)
                                          : std::string(words[0]) + " belongs to the head of the script, before the first command";
            if (reason.empty()) continue;
        } else {
            reason = parseLine(line, c);
            // Each download of a run has its own number: two answers to one are a damaged file.
            if (reason.empty() && c.kind == ScriptCommand::Kind::Download && !downloads.insert(c.count).second)
                reason = "download " + std::to_string(c.count) + " given twice";
        }
        if (!reason.empty()) {
            out.commands.clear();
            out.errorLine = lineNo;
            out.error = reason;
            return out;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace eng
