// Damaged, hostile and foreign files are refused whole with a message that says what and
// where, and the scene on screen stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "tests/saves/saves_helpers.h"
#include "world/rope_tool.h"

using namespace saves_test;

namespace {

// A sandbox with a ragdoll, a crate and a rope between them, and its save.
struct Saved {
    Scenario s;
    std::string text;
    Saved() {
        // Spawn order fixes the numbers the cases rely on: the ragdoll is things[0] and the crate
        // things[1]. The ragdoll's place is also part of the text one case searches for, "[-3,
        // 1.5, 100]", so moving it means editing that case too.
        eng::GameObject* r = s.spawn("Stick", {-3, 1.5f}, Scenario::Registry::Yes);
        eng::GameObject* c = s.spawn("crate", {3, 0}, Scenario::Registry::Yes);
        s.step(90);
        // The ragdoll's part is the rope's "from" end, the crate its "to" end, and the length 5
        // goes into the file; several cases search for these values. Part 4 is not object 4 in the
        // file: the cases look for it as object 12.
        game::tieRope(s.disp(), *stickOf(r).part(4), *c, 5);
        s.step(10);
        text = keeper(s).saveText();
    }
};

// Swaps only the first occurrence of `from`, so a pattern found on many objects, such as a
// velocity, damages a single place. The text is taken by value, which leaves the caller's good
// copy whole for the next case.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    // A pattern that no longer occurs in the save has to stop the test here; otherwise the case
    // would hand the loader an undamaged file.
    if (at == std::string::npos) throw std::runtime_error("no \"" + from + "\" in the file");
    return text.replace(at, from.size(), to);
}

// `n` things, each one figure standing alone at its own place.
std::string manyThings(const std::string& text, int n, const std::string& thing) {
    std::string list;
    // The separator goes before each item but the first: three things give "a, a, a".
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + thing;
    size_t from = text.find("\"things\": [");
    size_t to = text.find("\"links\"");
    // Keeps the head of the file up to the things and writes the rest anew. The old rope is
    // dropped because links name things by number and would point into the new list.
    return text.substr(0, from) + "\"things\": [" + list + "],\n  \"links\": [], \"armed\": []}";
    (void)to;
}

std::string standing(float x) {
    return "{\"template\": \"Stick\", \"position\": [" + std::to_string(x) + ", -4, 100], \"rotation\": 0, \"objects\": []}";
}

TEST(SceneFile, DamagedFilesAreRefusedWholeAndTheSceneStays) {
    Saved saved;
    const std::string& good = saved.text;
    // The hundred brackets are balanced, so the text is well formed and only its depth, far past
    // the limit of 16, can be the complaint.
    std::string deep = "{\"game\": \"stick sandbox scene\", \"version\": 1, \"background\": " + std::string(100, '[') +
                       std::string(100, ']') + "}";
    std::string crowd;
    struct Case {
        const char* what;
        std::string text;
        // A fragment the message must contain, not the whole of it, so the wording around it can
        // change freely.
        const char* says;
    };
    // Sizes are picked so that each case reaches its own limit. Thirty figures stay under the 4800
    // that a thousand exceed, so the piling check gets its turn. The 10001 empty things make only
    // about 40 kB and trip the entry count, while a million figures of some 80 characters each
    // pass the byte limit first.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"cut in half", good.substr(0, good.size() / 2), "the text ends"},
        {"not JSON", "hello", "line 1, column 1: not a JSON value"},
        {"another program's JSON", "{\"name\": \"x\"}", "not a scene file of this game"},
        {"a future version", replaced(good, "\"version\": 1", "\"version\": 7"), "made by a newer game"},
        {"version as text", replaced(good, "\"version\": 1", "\"version\": \"1\""), "version: not a version number"},
        {"NaN", replaced(good, "\"halfHeight\": 5", "\"halfHeight\": NaN"), "not a JSON value"},
        {"a number past a double", replaced(good, "\"halfHeight\": 5", "\"halfHeight\": 1e400"), "a number too large"},
        {"a huge position", replaced(good, "\"position\": [-3, 1.5, 100]", "\"position\": [-3e30, 1.5, 100]"),
         "things[0].position: outside"},
        {"a huge speed", replaced(good, "\"velocity\": [", "\"velocity\": [1e9, "), "not a pair of numbers"},
        {"an unknown template", replaced(good, "\"template\": \"crate\"", "\"template\": \"dragon\""),
         "things[1].template: \"dragon\" is not a thing this game has"},
        {"an inner template", replaced(good, "\"template\": \"crate\"", "\"template\": \"zombie1Real\""),
         "is not a thing this game has"},
        {"a rope to a missing thing", replaced(good, "\"to\": {\"thing\": 1", "\"to\": {\"thing\": 5"),
         "links[0].to.thing: outside 0 to 1"},
        {"a rope to a missing object", replaced(good, "\"from\": {\"thing\": 0, \"object\": 12",
                                                "\"from\": {\"thing\": 0, \"object\": 400"),
         "links[0].from.object: the thing has no such object"},
        {"a rope to itself", replaced(good, "\"to\": {\"thing\": 1", "\"to\": {\"thing\": 0"), "not a thing to itself"},
        {"an unknown link", replaced(good, "\"kind\": \"rope\"", "\"kind\": \"chain\""), "links[0].kind"},
        {"a hinge without its pin", replaced(good, "\"kind\": \"rope\"", "\"kind\": \"hinge\""), "links[0].at: missing"},
        {"a rope between two things at a point", replaced(good, "\"length\": 5", "\"length\": 5, \"at\": [0, 0]"),
         "holds at their origins"},
        {"a rope to the world outside the room",
         replaced(good, "\"to\": {\"thing\": 1, \"object\": 0}", "\"at\": [0, 900]"), "links[0].at: outside the room"},
        {"deep nesting", deep, "nested more than 16 levels deep"},
        {"a duplicate key", replaced(good, "\"background\": 1", "\"background\": 1, \"background\": 2"), "appears twice"},
        {"an unknown field", replaced(good, "\"background\": 1", "\"background\": 1, \"gravity\": 0"),
         "gravity: not a field this game knows"},
        {"a wrong type", replaced(good, "\"background\": 1", "\"background\": \"day\""), "background: not a whole number"},
        {"a background that is not", replaced(good, "\"background\": 1", "\"background\": 4"), "background: outside 1 to 3"},
        {"an object past the template", replaced(good, "\"index\": 28", "\"index\": 99"), "objects[12].index: Stick has 29"},
        {"an object renamed", replaced(good, "\"name\": \"shin2\"", "\"name\": \"tail\""), "\"tail\" where Stick has \"shin2\""},
        {"health past full", replaced(good, "\"health\": 10", "\"health\": 11"), "state.stick.health: outside"},
        {"a field the ragdoll keeps not", replaced(good, "\"health\": 10", "\"health\": 10, \"wings\": 2"),
         "state.stick.wings: not a field it keeps"},
        {"a behaviour it lacks", replaced(good, "\"state\": {\"stick\"", "\"state\": {\"top\": {}, \"stick\""),
         "state.top: Stick(Clone) has no such behaviour"},
        {"bytes that are not UTF-8", replaced(good, "\"name\": \"head\"", "\"name\": \"he\xff\xfe\""), "not UTF-8"},
        {"the camera past its limits", replaced(good, "\"position\": [0, -2.6]", "\"position\": [900, -2.6]"),
         "camera.position: outside the camera's pan limits"},
        {"a thing outside the room", replaced(good, "\"crate\", \"position\": [", "\"crate\", \"position\": [300"),
         "things[1].position: outside the room"},
        {"a thousand figures on one point", manyThings(good, 1000, standing(0)), "more than the 4800 the world carries"},
        {"figures piled on one point", manyThings(good, 30, standing(0)), "piled in one place"},
        {"ten thousand and one things", manyThings(good, 10001, "{}"), "things: more than 10000 entries"},
        {"a million things", manyThings(good, 1000000, standing(0)), "larger than 8388608 bytes"},
        {"an armed button that is not", replaced(good, "\"armed\": []", "\"armed\": [{\"button\": \"nuke\"}]"),
         "armed[0].button: \"nuke\" is not an action button"},
        {"a gun button on the crate", replaced(good, "\"armed\": []",
                                            "\"armed\": [{\"button\": \"gunButton\", \"target\": {\"thing\": 1, \"object\": 0}}]"),
         "acts on a gun in a hand"},
    };
    // Taken once, before the first case: no frame is stepped inside the loop, so the dump must
    // match to the character after every refusal.
    std::string dump = eng::dumpScene(saved.s.scene());
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left from the case before cannot satisfy the
        // search below.
        std::string why;
        EXPECT_FALSE(keeper(saved.s).loadText(c.text, &why)) << c.what;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": said \"" << why << "\"";
        EXPECT_EQ(eng::dumpScene(saved.s.scene()), dump) << c.what << ": the scene changed";
    }
    // Work put off to the end of a frame would not show in the dumps above. One step lets it
    // happen, and the count must still be the ragdoll and the crate.
    saved.s.step(1);
    EXPECT_EQ(game::savedThings(saved.s.disp()).size(), 2u) << "nothing was waiting for the frame's end";
    std::string why;
    // The control: the same text without damage loads into the same sandbox, so the refusals came
    // from the edits, and they did not leave the keeper unable to load.
    EXPECT_TRUE(keeper(saved.s).loadText(good, &why)) << "the good file itself loads: " << why;
}

}  // namespace
