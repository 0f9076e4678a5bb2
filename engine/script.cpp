#include "engine/script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace eng {

namespace {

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
    const char* begin = w[skip].data();
    const char* end = w[w.size() - 1 - keepBack].data() + w[w.size() - 1 - keepBack].size();
    return std::string_view(begin, size_t(end - begin));
}

bool parseFloat(std::string_view s, float& out) {
    // strtof takes the C locale's form only (our scripts are written with '.').
    std::string str(s);
    char* end = nullptr;
    out = std::strtof(str.c_str(), &end);
    return end == str.c_str() + str.size() && !str.empty() && std::isfinite(out);
}

bool parseCount(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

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
        if (w.size() != at + 2) return "touch needs X and Y";
        if (!parseFloat(w[at], c.position.x) || !parseFloat(w[at + 1], c.position.y)) return "touch: X and Y must be numbers";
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
        if (w.size() != 2 || !parseCount(w[1], c.count)) return "step needs a whole number of frames (0 or more)";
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
    return "unknown command '" + std::string(cmd) + "'";
}

}  // namespace

std::string scriptLineError(int line, const std::string& reason) {
    return "line " + std::to_string(line) + ": " + reason;
}

ScriptParse parseScript(std::string_view text) {
    ScriptParse out;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = splitWords(line);
        if (words.empty() || words[0].front() == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        std::string reason = parseLine(line, c);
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
