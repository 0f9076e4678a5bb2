/*
 * Checks that raw bytes come out fit for JSON and for a terminal. One table drives
 * appendJsonString and escapeControls over the same inputs, and validUtf8 confirms the JSON
 * decodes. A second test puts malformed names through a whole scene dump.
 */
#include <gtest/gtest.h>

#include "engine/dump.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/text.h"

namespace {

struct Case {
    const char* what;
    std::string in;
    // Includes the enclosing quotes. Each malformed byte gets its own U+FFFD, so ED A0 80 gives
    // three, while DEL stays raw.
    std::string json;      // appendJsonString
    std::string terminal;  // escapeControls
};

// "\x9B" "2J" is split because a hex escape takes every hex digit that follows and would swallow
// the 2.
const Case kCases[] = {
    {"plain", "Stick(Clone)", "\"Stick(Clone)\"", "Stick(Clone)"},
    {"accents and emoji stay", "Zid\xC5\xBE \xF0\x9F\x8E\x83", "\"Zid\xC5\xBE \xF0\x9F\x8E\x83\"", "Zid\xC5\xBE \xF0\x9F\x8E\x83"},
    {"terminal escape", "a\x1B[31mred", "\"a\\u001b[31mred\"", "a\\x1B[31mred"},
    {"bell, DEL and newline", "\x07\x7F\n", "\"\\u0007\x7F\\n\"", "\\x07\\x7F\\x0A"},
    {"C1 control (CSI)", "x\xC2\x9B" "2J", "\"x\xC2\x9B" "2J\"", "x\\u{009B}2J"},
    {"lone continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\"", "a\\x80z"},
    {"cut-off sequence at the end", "ab\xE2\x82", "\"ab\xEF\xBF\xBD\xEF\xBF\xBD\"", "ab\\xE2\\x82"},
    {"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", "\\xC0\\xAF"},
    {"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", "\\xED\\xA0\\x80"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", "\\xF4\\x90\\x80\\x80"},
    {"a lone 0xFF", "\xFF", "\"\xEF\xBF\xBD\"", "\\xFF"},
};

// A length of 0 marks a malformed sequence; returning there also keeps the loop from sticking at
// i.
bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t n = eng::utf8Sequence(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

TEST(Text, JsonAndTerminalFormsOfOutsideText) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::string json;
        eng::appendJsonString(json, c.in);
        EXPECT_EQ(json, c.json);
        EXPECT_TRUE(validUtf8(json));
        EXPECT_EQ(eng::escapeControls(c.in), c.terminal);
    }
}

// A name read from a file with bytes that are not UTF-8 still gives a dump that is UTF-8.
TEST(Text, DumpOfInvalidUtf8NamesIsValidUtf8) {
    eng::Services services;
    eng::Game game(services, {[](eng::Scene& s) { s.create("bad\xFF\xC3name").setTag("t\xE2\x82"); }}, 1);
    game.loadSceneNow(0);
    std::string dump = eng::dumpScene(game.scene());
    EXPECT_TRUE(validUtf8(dump)) << dump;
    // FF cannot start a sequence and C3 lacks its continuation byte before the n, hence two
    // replacement characters.
    EXPECT_NE(dump.find("\"bad\xEF\xBF\xBD\xEF\xBF\xBDname\""), std::string::npos) << dump;
}

}  // namespace
