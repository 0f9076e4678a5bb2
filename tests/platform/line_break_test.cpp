// A label's lines break at spaces and after hyphens, never inside a word.
#include <gtest/gtest.h>

#include "platform/line_break.h"

namespace {

// Every character 10 pixels wide.
float tenEach(std::string_view s) { return 10.0f * float(s.size()); }

TEST(LineBreak, AtSpacesAndAfterHyphensNeverInsideAWord) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"Machine-gun tank", 90, "Machine-\ngun tank"},
        {"Machine-gun tank", 110, "Machine-gun\ntank"},
        {"Machine-gun tank", 400, "Machine-gun tank"},
        {"Hunting rifle", 70, "Hunting\nrifle"},
        {"Pitchfork", 40, "Pitchfork"},          // too wide: whole, on its own line
        {"a Pitchfork b", 40, "a\nPitchfork\nb"},
        {"one\ntwo three", 400, "one\ntwo three"},  // the text's own break stays
        {"  spaced   out  ", 400, "spaced out"},
        {"", 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::breakLines(c.text, c.width, tenEach), c.lines);
    }
    EXPECT_EQ(platform::breakableWords("Machine-gun tank"), (std::vector<std::string_view>{"Machine-", "gun", "tank"}));
}

}  // namespace
