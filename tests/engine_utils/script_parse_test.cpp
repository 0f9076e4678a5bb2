#include <gtest/gtest.h>

#include "engine/script.h"

namespace {

using eng::ScriptCommand;
using eng::TouchPhase;
using K = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommand) {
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
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"Step 3", "unknown command 'Step'"},
        {"step", "step needs"},
        {"step -1", "step needs"},
        {"step 2.5", "step needs"},
        {"step 99999999999", "step needs"},
        {"step 3 4", "step needs"},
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
        {"spawn noz1 1", "template name, X and Y"},
        {"spawn noz1 x 1", "numbers"},
        {"dump", "file name"},
        {"screenshot", "file name"},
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

TEST(ScriptParse, EmptyScriptIsValid) {
    for (const char* text : {"", "\n\n", "# only a comment", "   \t\n"}) {
        auto p = eng::parseScript(text);
        EXPECT_TRUE(p.ok()) << text;
        EXPECT_TRUE(p.commands.empty());
    }
}

}  // namespace
