/*
 * Checks the script text format from both sides. parseScript turns text into a header (the run's
 * starting state) and a list of commands, or into an error with its line number. The recorder and
 * its helpers produce such text, and the round-trip tests feed it back to the parser, expecting
 * the same values. Head lines must come before the first command. Nothing is executed here; only
 * the parsed result is examined.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/script.h"
#include "engine/script_recorder.h"
#include "engine/base64.h"

namespace {

using eng::ScriptCommand;
using eng::TouchPhase;
using K = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommand) {
    // Several lines carry a second purpose: the indented one ends in \r\n, the press and dump
    // names contain blanks, and the last line has no line break. All must parse like ordinary
    // lines.
    auto p = eng::parseScript(
        "# a comment\n"
        "\n"
        "touch began 10 20.5\n"
        "  touch moved world -1.5 2\r\n"
        "touch stationary 1 1\n"
        "touch ended world 0 0\n"
        "touch cancelled 3 4\n"
        "press Inventory Button\n"
        "step 30\n"
        "spawn noz1 0.5 1.5\n"
        "dump /tmp/a dump.json\n"
        "screenshot shot.png");
    // Later checks index into the commands, so a failed parse or a wrong count has to end the test
    // here.
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.commands.size(), 10u);
    auto& c = p.commands;
    EXPECT_EQ(c[0].kind, K::Touch);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].phase, TouchPhase::Began);
    EXPECT_FALSE(c[0].world);
    EXPECT_EQ(c[0].position, eng::Vec2(10, 20.5f));
    EXPECT_EQ(c[1].phase, TouchPhase::Moved);
    EXPECT_TRUE(c[1].world);
    EXPECT_EQ(c[1].position, eng::Vec2(-1.5f, 2));
    EXPECT_EQ(c[2].phase, TouchPhase::Stationary);
    EXPECT_EQ(c[3].phase, TouchPhase::Ended);
    EXPECT_EQ(c[4].phase, TouchPhase::Cancelled);
    EXPECT_EQ(c[5].kind, K::Press);
    // The name is the rest of the line, blanks included, not just the next word.
    EXPECT_EQ(c[5].name, "Inventory Button");
    EXPECT_EQ(c[6].kind, K::Step);
    EXPECT_EQ(c[6].count, 30);
    EXPECT_EQ(c[7].kind, K::Spawn);
    EXPECT_EQ(c[7].name, "noz1");
    EXPECT_EQ(c[7].position, eng::Vec2(0.5f, 1.5f));
    EXPECT_EQ(c[8].kind, K::Dump);
    EXPECT_EQ(c[8].name, "/tmp/a dump.json");
    EXPECT_EQ(c[9].kind, K::Screenshot);
    EXPECT_EQ(c[9].name, "shot.png");
    EXPECT_EQ(c[9].line, 12);
}

TEST(ScriptParse, BadLineIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* reason;  // part of the message
    };
    // The reasons are fragments, and which one appears shows how far the parser got: "step 3 0.5
    // 1" has a word too many and gets the general message, while "step 3 x" has the right shape
    // and fails on its frame time. Numbers must be finite and fit their type: 99999999999 is too
    // large for a 32-bit int and 1e99 for a float. Command words are case-sensitive, so "Step" is
    // unknown.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"Step 3", "unknown command 'Step'"},
        {"step", "step needs"},
        {"step -1", "step needs"},
        {"step 2.5", "step needs"},
        {"step 99999999999", "step needs"},
        {"step 3 0.5 1", "step needs"},
        {"step 3 x", "frame time"},
        {"step 3 -0.01", "frame time"},
        {"step 3 1.5", "frame time"},
        {"step 3 nan", "frame time"},
        {"touch began 1 2 finger", "X and Y"},
        {"touch began 1 2 finger -1", "finger"},
        {"touch began 1 2 finger one", "finger"},
        {"load", "scene number"},
        {"load -1", "scene number"},
        {"seed 4", "belongs to the head"},  // after the first command: too late
        {"setting bg 2", "belongs to the head"},
        {"touch", "phase"},
        {"touch pressed 1 2", "phase"},
        {"touch began 1", "X and Y"},
        {"touch began world 1", "X and Y"},
        {"touch began 1 2 3", "X and Y"},
        {"touch began one 2", "numbers"},
        {"touch began 1 nan", "numbers"},
        {"touch began 1 inf", "numbers"},
        {"touch began 1e99 0", "numbers"},
        {"press", "button name"},
        {"rightclick 1", "rightclick needs X and Y"},
        {"rightclick 1 x", "rightclick needs X and Y"},
        {"type", "text to type"},
        {"type   ", "text to type"},
        {"type \"\"", "text to type"},
        {"type \"rifle", "quotes are not closed"},
        {"type \"a\\q\"", "unknown escape"},
        {"key", "name of a key"},
        {"key Enter now", "name of a key"},
        {"spawn noz1 1", "template name, X and Y"},
        {"spawn noz1 x 1", "numbers"},
        {"dump", "file name"},
        {"screenshot", "file name"},
        {"screen", "screen needs"},
        {"screen 915", "screen needs"},
        {"screen 915x", "screen needs"},
        {"screen 10x10", "screen needs"},
        {"screen 915x412 0", "screen needs"},
        {"screen 915x412 nan", "screen needs"},
        {"screen 915x412 2 safe 1 2 3", "screen needs"},
        {"screen 915x412 2 safe 1 2 3 -4", "screen needs"},
        {"screen 915x412 2 notch 1 2 3 4", "screen needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto p = eng::parseScript(std::string("step 1\n# fine so far\n") + c.line + "\nstep 1\n");
        EXPECT_FALSE(p.ok());
        EXPECT_EQ(p.errorLine, 3);
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << p.error;
        EXPECT_TRUE(p.commands.empty());  // nothing of a bad script runs
    }
}

// What a recording writes besides the commands a person types.
TEST(ScriptParse, ReadsTheFormsOfARecording) {
    // These lines use the optional parts: a frame time after the step count, a finger after the
    // position, and density and safe insets after the screen size.
    auto p = eng::parseScript(
        "step 1 0.016667\n"
        "step 2 0\n"
        "touch began 10 20 finger 3\n"
        "touch moved world 1 2 finger 0\n"
        "load 0\n"
        "screen 915x412 2.625\n"
        "screen 640x360 1 safe 30 0 30.5 12\n"
        "screen 1280x720\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.commands.size(), 8u);
    auto& c = p.commands;
    EXPECT_EQ(c[0].frameTime, 0.016667f);
    // Zero is a valid frame time, distinct from one left out, which is negative as checked below.
    // Code that tests for a given time must therefore use >= 0, not > 0.
    EXPECT_EQ(c[1].frameTime, 0.0f);
    EXPECT_EQ(c[2].finger, 3);
    EXPECT_EQ(c[2].position, eng::Vec2(10, 20));
    EXPECT_EQ(c[3].finger, 0);
    EXPECT_TRUE(c[3].world);
    EXPECT_EQ(c[4].kind, K::Load);
    EXPECT_EQ(c[4].count, 0);
    EXPECT_EQ(c[5].kind, K::Screen);
    EXPECT_EQ(c[5].position, eng::Vec2(915, 412));
    EXPECT_EQ(c[5].density, 2.625f);
    // Without "safe" the insets stay at their defaults, and without a density the screen gets 1,
    // as c[7] shows.
    EXPECT_EQ(c[5].safe, eng::Insets{});
    EXPECT_EQ(c[6].safe, (eng::Insets{30, 0, 30.5f, 12}));
    EXPECT_EQ(c[7].density, 1.0f);
    EXPECT_LT(eng::parseScript("step 1").commands[0].frameTime, 0) << "no frame time: the run's own";
    // Commands alone do not make a header, so a script without head lines can be told from one
    // that sets its start.
    EXPECT_FALSE(p.header.any);
}

// Numbers as a recording prints them read back to the very same float: a replay's touches
// and frame times are the recorded ones to the bit.
TEST(ScriptParse, NumbersReadBackToTheSameFloat) {
    for (float v : {0.0f, 1.0f / 60.0f, 0.1f, 100.80001f, 1279.9999f, -3.4e-7f, 0.016712345f, 719.5f}) {
        // Each value is sent with both signs. A printer with too few digits would fail on values
        // such as 1/60 or 100.80001, which need many digits to be told from their neighbours.
        auto p = eng::parseScript("touch began " + eng::scriptNumber(v) + " " + eng::scriptNumber(-v) + "\n");
        ASSERT_TRUE(p.ok()) << eng::scriptNumber(v);
        EXPECT_EQ(p.commands[0].position, eng::Vec2(v, -v)) << eng::scriptNumber(v);
    }
}

TEST(ScriptParse, TheHeadSaysWhereTheRunStarts) {
    // The seed is 2^64 - 1, which neither a signed 64-bit integer nor a double can hold exactly. A
    // setting's value is its last word, so "high score" can be a key with a blank in it. For a
    // deployment it is the other way round: the key is the first word and the rest of the line is
    // the value, blanks included.
    auto p = eng::parseScript(
        "# a recording\n"
        "seed 18446744073709551615\n"
        "platform ios\n"
        "scene 1\n"
        "ads demo\n"
        "setting bg 3\n"
        "setting high score -2\n"
        "setting favourites [puska5,Stick%20two]\n"
        "deployment store.ios https://example.org/app?id=1 &x\n"
        "deployment promo.text1\n"
        "step 1\n");
    ASSERT_TRUE(p.ok()) << p.error;
    const eng::ScriptHeader& h = p.header;
    EXPECT_TRUE(h.any);
    EXPECT_EQ(h.seed, 18446744073709551615ull);
    EXPECT_EQ(h.platform, "ios");
    EXPECT_EQ(h.platformLine, 3);
    EXPECT_EQ(h.scene, 1);
    EXPECT_EQ(h.ads, "demo");
    // The list is split at commas and its items are percent-decoded, so Stick%20two comes back as
    // "Stick two".
    EXPECT_EQ(h.settings, (eng::SettingValues{{"bg", 3}, {"high score", -2},
                                              {"favourites", eng::SettingList{"puska5", "Stick two"}}}));
    // A deployment key with nothing after it is kept with an empty value; it is not an error and
    // not dropped.
    EXPECT_EQ(h.deployment, (std::map<std::string, std::string>{{"store.ios", "https://example.org/app?id=1 &x"},
                                                                 {"promo.text1", ""}}));
    ASSERT_EQ(p.commands.size(), 1u);  // the head is no command
    EXPECT_EQ(p.commands[0].line, 11);
}

TEST(ScriptParse, BadHeadLineIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // In a list, an empty item, a bare blank and a percent sign without two hex digits are each
    // refused. A quoted deployment key must be closed and followed by a space. "platform android"
    // is well formed and fails only because the script built below already names a platform.
    const Case cases[] = {
        {"seed", "seed needs"},         {"seed -3", "seed needs"},
        {"seed 1 2", "seed needs"},     {"scene one", "scene number"},
        {"ads", "one name"},            {"ads demo none", "one name"},
        {"setting bg", "key and a whole number"},
        {"setting bg two", "key and a whole number"},
        {"setting favourites [a,,b]", "a whole number or a list"},
        {"setting favourites [a b]", "a whole number or a list"},
        {"setting favourites [%4]", "a whole number or a list"},
        {"deployment", "needs a key"},
        {"platform android", "platform given twice"},
        {"setting \"bg 3", "quotes are not closed"},
        {"setting \"b\\q\" 3", "unknown escape"},
        {"deployment \"store.ios x", "quotes are not closed"},
        {"deployment \"store.ios\"x y", "a space must follow the key"},
        {"deployment store.ios \"x", "quotes are not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The good platform line in front puts the tested line at 2.
        auto p = eng::parseScript(std::string("platform ios\n") + c.line + "\nstep 1\n");
        EXPECT_FALSE(p.ok());
        EXPECT_EQ(p.errorLine, 2);
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << p.error;
    }
}

// A download's answer, body and all, as a recording writes it; any bytes come back as they were.
TEST(ScriptParse, DownloadAnswersKeepTheirBytes) {
    // Lengths 0 to 3 go through each form of base64 ending: "a" is YQ==, "ab" is YWI= and "abc" is
    // YWJj without padding. The string starting with \0 needs its length of 6 spelled out, or it
    // would be cut to nothing at the zero byte.
    for (std::string body : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                             std::string("\0\xff\n\r %", 6), std::string(1000, '\x80')}) {
        std::vector<unsigned char> bytes(body.begin(), body.end());
        // An empty body leaves nothing after "ok ", which must read as a successful, empty answer.
        // The failure text has extra blanks on both sides; they are trimmed, while the one inside
        // "time out" stays.
        std::string text = "download 3 http://h/a%20b ok " + eng::toBase64(bytes) + "\ndownload 4 http://h/c failed  time out \n";
        auto p = eng::parseScript(text);
        ASSERT_TRUE(p.ok()) << p.error;
        ASSERT_EQ(p.commands.size(), 2u);
        EXPECT_EQ(p.commands[0].kind, K::Download);
        EXPECT_EQ(p.commands[0].count, 3);
        // The address keeps its %20: the parser does not decode it.
        EXPECT_EQ(p.commands[0].name, "http://h/a%20b");
        EXPECT_TRUE(p.commands[0].ok);
        EXPECT_EQ(p.commands[0].data, body);
        EXPECT_FALSE(p.commands[1].ok);
        EXPECT_EQ(p.commands[1].data, "time out");
    }
    // Fields are separated by blanks, so an address has to be a single word. The percent sign is
    // escaped too, as %25; otherwise a literal "%20" could not be told from an escaped blank.
    EXPECT_EQ(eng::scriptWord("http://h/a b%\t"), "http://h/a%20b%25%09");
    struct Case {
        const char* line;
        const char* reason;
    };
    // Base64 is read strictly: missing padding, a character outside the alphabet and a second word
    // are all refused. The last entry holds two lines, since a number may be answered only once,
    // even if one answer is ok and the other failed.
    const Case bad[] = {
        {"download", "needs a number"},           {"download x http://h ok", "needs a number"},
        {"download 1 http://h", "needs a number"}, {"download 1 http://h maybe", "needs a number"},
        {"download 1 http://h ok YQ", "base64"},   {"download 1 http://h ok Y!==", "base64"},
        {"download 1 http://h ok YQ== YQ==", "base64"},
        {"download 1 http://h ok\ndownload 1 http://h failed no", "download 1 given twice"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.line);
        auto p = eng::parseScript(c.line);
        EXPECT_FALSE(p.ok());
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << p.error;
    }
}

// Whatever a key or value of the head holds (blanks at its ends, tabs, line breaks, quotes, a
// percent sign), the recorder writes it so that the head reads back the same.
TEST(ScriptParse, TheRecordersHeadReadsBackTheSame) {
    // "bg", " bg" and "bg " are three different keys, and trimming would merge them. "%41" and
    // "a\x41" look like escapes for "A" and must come back literally. The list items contain the
    // list's own separators: comma, brackets and percent sign.
    const eng::SettingValues settings = {
        {"bg", 1}, {" bg", 2}, {"bg ", 3}, {"a\tb", 4}, {"high score", 5}, {"\"q\"", 6}, {"%41", 7}, {"a\\x41", 8},
        {"favourites", eng::SettingList{"puska5", "two words", "a,b", "[x]", "100%", "tab\there", "\xc3\xa9"}},
        {"nothing starred", eng::SettingList{}},
        {"odd [list] key", eng::SettingList{"x"}}};
    // "odd key" contains a blank, which would end an unquoted deployment key after "odd". Line
    // breaks in a value would split it into lines of their own if written as they are.
    const std::map<std::string, std::string> deployment = {
        {"store.ios", "https://example.org/app?id=1 &x"},
        {"promo.text1", " leading"},
        {"promo.text2", "trailing\t"},
        {"ads.ios.banner", "two\nlines\r"},
        {"ads.ios.interstitial", "\"quoted\""},
        {"store.android", "https://cdn.example/a%20b"},
        {"odd key", "v"},
        {"empty", ""},
        {"ctrl", std::string("\x01\x1b[2J\x7f", 6)},
    };
    std::string text;
    // The recorder hands its lines to this callback, which appends to text by reference, so text
    // is declared first and outlives the recorder.
    eng::ScriptRecorder rec([&](const std::string& lines) { text += lines; }, 1.0f / 60);
    eng::ScriptHeader head;
    head.seed = 4;
    head.settings = settings;
    head.deployment = deployment;
    rec.header(head);
    // The unsigned type is needed: with a signed char, UTF-8 bytes from 0x80 up would be negative
    // and fail the comparison with a blank.
    for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= ' ' && c != 127)) << "the file stays plain text";
    auto p = eng::parseScript(text + "step 1\n");
    ASSERT_TRUE(p.ok()) << p.errorLine << ": " << p.error << "\n" << text;
    EXPECT_EQ(p.header.settings, settings);
    EXPECT_EQ(p.header.deployment, deployment);
    // Plain keys and values are written as they always were, so older recordings read the same.
    EXPECT_NE(text.find("\nsetting bg 1\n"), std::string::npos) << text;
    // An empty list is written as [], so its setting still comes back as a list and is not lost.
    // The leading line break in the search ties the match to the start of a line.
    EXPECT_NE(text.find("\nsetting nothing starred []\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ndeployment store.ios https://example.org/app?id=1 &x\n"), std::string::npos) << text;
}

// A file saved by an editor that starts it with a byte-order mark reads as without one.
TEST(ScriptParse, AByteOrderMarkIsSkipped) {
    auto p = eng::parseScript("\xEF\xBB\xBFseed 3\nstep 2\n");
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.header.seed, 3u);
    ASSERT_EQ(p.commands.size(), 1u);
    EXPECT_EQ(p.commands[0].line, 2);
    // Further down, the same three bytes become part of the command word, which is then unknown.
    EXPECT_FALSE(eng::parseScript("step 1\n\xEF\xBB\xBFstep 2\n").ok()) << "only at the very start";
}

TEST(ScriptParse, EmptyScriptIsValid) {
    // No text, blank lines, a lone comment and lines of nothing but spaces and tabs all give
    // success with no commands, so an empty list by itself does not mean a failure; ok() tells the
    // two apart.
    for (const char* text : {"", "\n\n", "# only a comment", "   \t\n"}) {
        auto p = eng::parseScript(text);
        EXPECT_TRUE(p.ok()) << text;
        EXPECT_TRUE(p.commands.empty());
    }
}

}  // namespace

namespace {

// What a player types comes back as it was typed: words with spaces between them as they are,
// a text with blanks at its ends or odd characters quoted; keys by their names.
TEST(ScriptParse, TypedTextAndKeysReadBackTheSame) {
    // The last entry is only blanks. Written plainly it would be a "type" line without text, which
    // the parser refuses, so it depends on the quotes. The entry starting with # must likewise not
    // be lost as a comment.
    const std::string typed[] = {"rifle", "hunting rifle", " leading", "trailing ", "\"quoted\"", "tab\there",
                                 "caf\xc3\xa9", "#not a comment", "  "};
    std::string text;
    eng::ScriptRecorder rec([&](const std::string& lines) { text += lines; }, 1.0f / 60);
    for (const std::string& t : typed) rec.type(t);
    rec.key("Enter");
    rec.key("Backspace");
    // The text is read without a flush, so the recorder must already have passed on each typed
    // text and key.
    auto p = eng::parseScript(text);
    ASSERT_TRUE(p.ok()) << p.errorLine << ": " << p.error << "\n" << text;
    // Nine texts and two keys, each exactly one command: the recorder may neither merge
    // neighbouring texts nor add steps between them.
    ASSERT_EQ(p.commands.size(), std::size(typed) + 2);
    for (size_t i = 0; i < std::size(typed); ++i) {
        EXPECT_EQ(p.commands[i].kind, K::Type);
        EXPECT_EQ(p.commands[i].name, typed[i]);
    }
    EXPECT_EQ(p.commands[std::size(typed)].kind, K::Key);
    EXPECT_EQ(p.commands[std::size(typed)].name, "Enter");
    EXPECT_NE(text.find("\ntype hunting rifle\n"), std::string::npos) << "plain text is written plain:\n" << text;
}

}  // namespace
