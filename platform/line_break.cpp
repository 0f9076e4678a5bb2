#include "platform/line_break.h"

namespace platform {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// Calls `line` with each line of the text (split at '\n') and `word` with each piece of it.
template <class Word>
void pieces(std::string_view text, Word word) {
    size_t i = 0;
    while (i < text.size()) {
        if (blank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '\n') {
            word(std::string_view(), true);
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && !blank(text[i]) && text[i] != '\n' && text[i] != '-') ++i;
        if (i < text.size() && text[i] == '-') ++i;  // the hyphen stays with its word
        word(text.substr(start, i - start), false);
    }
}

}  // namespace

std::vector<std::string_view> breakableWords(std::string_view text) {
    std::vector<std::string_view> out;
    pieces(text, [&](std::string_view w, bool newline) {
        if (!newline) out.push_back(w);
    });
    return out;
}

std::string breakLines(std::string_view text, float width, const std::function<float(std::string_view)>& widthOf) {
    std::string out, line;
    bool lineEndsInHyphen = false;
    auto endLine = [&] {
        out += line;
        out += '\n';
        line.clear();
    };
    pieces(text, [&](std::string_view w, bool newline) {
        if (newline) {
            endLine();
            lineEndsInHyphen = false;
            return;
        }
        // After a hyphen the next piece follows straight on; after a word, a space.
        std::string joined = line.empty() ? std::string(w) : line + (lineEndsInHyphen ? "" : " ") + std::string(w);
        if (!line.empty() && widthOf(joined) > width) {
            endLine();
            line = std::string(w);
        } else {
            line = std::move(joined);
        }
        lineEndsInHyphen = !w.empty() && w.back() == '-';
    });
    out += line;
    return out;
}

}  // namespace platform
