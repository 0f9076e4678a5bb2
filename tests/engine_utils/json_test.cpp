// The strict JSON reader and the writer: what it accepts, what it refuses and where it says
// the fault is, the limits a hostile file meets, and numbers that come back as they went.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json.h"

using eng::json::Limits;
using eng::json::parse;
using eng::json::Value;

namespace {

// Folds both outcomes into one string, so a test compares or searches a single value: the parser's
// reason on refusal, "accepted" otherwise. None of the reasons searched for below occurs in
// "accepted", so a document wrongly let through fails its check too.
std::string refusal(std::string_view text, const Limits& lim = {}) {
    std::string why;
    auto v = parse(text, lim, &why);
    return v ? "accepted" : why;
}

TEST(Json, ReadsEveryKindOfValue) {
    std::string why;
    auto v = parse(" {\"a\": [1, -2.5e3, true, false, null], \"s\": \"x\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\", "
                   "\"o\": {}} ",
                   {}, &why);
    ASSERT_TRUE(v) << why;
    // The reference points into v, so v has to outlive it. Dereferencing find() is sound only
    // because the key is in the text; a missing key gives nullptr, as checked further down.
    const Value& a = *v->find("a");
    ASSERT_EQ(a.items().size(), 5u);
    EXPECT_EQ(a.items()[1].number(), -2500);
    EXPECT_TRUE(a.items()[2].boolean());
    EXPECT_TRUE(a.items()[4].isNull());
    EXPECT_EQ(v->find("s")->string(), "x\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_TRUE(v->find("o")->isObject());
    EXPECT_EQ(v->find("missing"), nullptr);
    EXPECT_TRUE(parse("\xEF\xBB\xBF[]", {}, &why)) << "a byte-order mark is skipped";
}

TEST(Json, RefusesWhatIsNotStrictlyJsonAndSaysWhere) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each entry gives only a part of the message, and some include the position. Columns count
    // from 1: "[1, 2" has five characters, so its fault is at column 6, just past the end. The
    // repeated key is reported at column 10, the opening quote of the second "a", not at the first
    // one.
    const Case cases[] = {
        {"", "line 1, column 1: the text ends where a value should be"},
        {"[1, 2", "line 1, column 6: the text ends inside an array"},
        {"[1,]", "line 1, column 4: not a JSON value"},
        {"{\"a\": 1,}", "expected a key in quotes"},
        {"{\"a\" 1}", "expected ':' after the key"},
        {"{\"a\": 1, \"a\": 2}", "line 1, column 10: the key \"a\" appears twice"},
        {"[NaN]", "not a JSON value"},
        {"[Infinity]", "not a JSON value"},
        {"[1e999]", "a number too large"},
        {"[-1e999]", "a number too large"},
        {"[01]", "a leading zero"},
        {"[1.]", "digits after its point"},
        {"[1e]", "digits in its exponent"},
        {"[.5]", "not a JSON value"},
        {"[+1]", "not a JSON value"},
        {"// note\n[]", "not a JSON value"},
        {"[]\n[]", "line 2, column 1: more text after the document"},
        {"[\"a\nb\"]", "a control character inside a string"},
        {"[\"\\x\"]", "an unknown escape"},
        {"[\"\\u12\"]", "four hex digits"},
        {"[\"\\ud800\"]", "half of a surrogate pair alone"},
        {"[\"\\udc00\"]", "half of a surrogate pair alone"},
        {"[\"\xff\"]", "bytes that are not UTF-8"},
        {"[\"\xc0\xaf\"]", "bytes that are not UTF-8"},  // an overlong '/'
        {"[tru]", "not a JSON value"},
    };
    for (const Case& c : cases) EXPECT_NE(refusal(c.text).find(c.says), std::string::npos) << c.text << ": " << refusal(c.text);
}

TEST(Json, LimitsHoldAgainstHostileDocuments) {
    Limits lim;
    lim.maxBytes = 100;
    lim.maxDepth = 4;
    lim.maxValues = 10;
    lim.maxString = 8;
    // Spaces alone would hold no value, yet the size is what gets reported. This message is
    // compared whole because it carries no line or column.
    EXPECT_EQ(refusal(std::string(101, ' '), lim), "larger than 100 bytes");
    // Five brackets against a limit of 4 are refused and the next line's four are accepted, so the
    // limit itself is still allowed.
    EXPECT_NE(refusal("[[[[[1]]]]]", lim).find("nested more than 4 levels deep"), std::string::npos);
    EXPECT_EQ(refusal("[[[[1]]]]", lim), "accepted");
    // The array counts as a value as well: ten numbers and their array make 11, one over the
    // limit.
    EXPECT_NE(refusal("[1,2,3,4,5,6,7,8,9,10]", lim).find("more than 10 values"), std::string::npos);
    EXPECT_NE(refusal("[\"123456789\"]", lim).find("longer than 8 bytes"), std::string::npos);
    // Keys fall under the same length limit as string values; this one has 9 bytes against 8.
    EXPECT_NE(refusal("{\"123456789\": 1}", lim).find("longer than 8 bytes"), std::string::npos);
    // A document nested far beyond any limit is refused without running out of stack.
    Limits big;
    // 4 MiB leaves room for the 1 MiB of brackets, so the depth limit has to refuse them and not
    // the size limit.
    big.maxBytes = size_t(4) << 20;
    EXPECT_NE(refusal(std::string(1 << 20, '['), big).find("nested more than 32"), std::string::npos);
}

TEST(Json, NumbersComeBackAsTheyWent) {
    // The list includes the largest finite float, the smallest normal one and values whose short
    // decimal form is not exact.
    const float floats[] = {0.1f, -5.04503e-09f, 22.000044f, 3.4028235e38f, 1.17549435e-38f, -9.81f, 1e15f, 123456.78f};
    for (float f : floats) {
        std::string out;
        eng::json::write(out, Value(f));
        std::string why;
        auto back = parse(out, {}, &why);
        ASSERT_TRUE(back) << out << ": " << why;
        // The cast matters: the text need only identify the float, and the number read from it may
        // differ from f before it is narrowed.
        EXPECT_EQ(float(back->number()), f) << out;
    }
    std::string out;
    Value a = Value::array();
    // Not everything survives writing: negative zero loses its sign, and NaN, for which JSON has
    // no form, becomes null. The last element is a double, so it gets 17 significant digits.
    a.push(0.0f);
    a.push(-0.0f);
    a.push(42);
    a.push(std::numeric_limits<float>::quiet_NaN());
    a.push(0.1);
    eng::json::write(out, a);
    EXPECT_EQ(out, "[0, 0, 42, null, 0.10000000000000001]");
}

TEST(Json, PrettyWritingBreaksOnlyTheOuterLevels) {
    Value v = Value::object();
    v.set("a", 1);
    Value list = Value::array();
    list.push(Value::object());
    v.set("list", list);
    std::string out;
    eng::json::write(out, v, 2);
    // Members sit two spaces in and the list's element four, while the empty object stays closed
    // on one line.
    EXPECT_EQ(out, "{\n  \"a\": 1,\n  \"list\": [\n    {}\n  ]\n}");
    std::string why;
    auto back = parse(out, {}, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_TRUE(*back == v);
}

}  // namespace
