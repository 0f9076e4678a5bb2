/*
 * Compares the text eng::dumpScene makes of a scene with one exact string, so key order, spacing
 * and number format all count. Each scene is built by the callback handed to eng::Game, and
 * loadSceneNow(0) comes before the dump. A behaviour adds its own fields through inspect, and they
 * follow its type in the entry. The kind names are then checked on bare behaviours, with no scene
 * at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/dump.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/inspect.h"

namespace {

// Shows one field of every kind an inspector takes.
class Everything : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> target, gone;
    // JSON has no NaN, so the dump is expected to write null here.
    float odd = NAN;
    void inspect(eng::Inspector& out) const override {
        out.field("flag", true);
        out.field("count", -3);
        out.field("speed", 1.23456f);
        // Rounds to zero at four decimals, and the expected text is 0.0000 with no minus sign left
        // over.
        out.field("tiny", -0.00001f);
        out.field("odd", odd);
        out.field("label", "say \"hi\"\\\n\x01");
        out.field("aim", eng::Vec2(0.5f, -2));
        out.field("target", target.get());
        out.field("gone", gone.get());
        out.field("list", std::vector<const eng::GameObject*>{target.get(), nullptr});
    }
};

TEST(Dump, WritesEveryObjectInCreationOrderWithItsFields) {
    eng::Services services;
    eng::Game game(services,
                   {[](eng::Scene& s) {
                       auto& parent = s.create("Parent");
                       parent.setPosition(eng::Vec3(1, 2, 3));
                       parent.setTag("stick");
                       auto& child = s.create("Child \"one\"", &parent);
                       // Local to the parent at (1, 2, 3), while the dump gives the world
                       // position: (2, 2, 3).
                       child.setLocalPosition(eng::Vec3(1, 0, 0));
                       child.setLocalScale({2, -1});
                       // An inactive object still gets its entry, with active false.
                       child.setActive(false);
                       auto& e = parent.add<Everything>();
                       e.target = &child;
                       auto& doomed = s.create("Doomed");
                       // The reference is set while the object lives and must read as null once it
                       // is destroyed, which also keeps Doomed out of the dump.
                       e.gone = &doomed;
                       s.destroyImmediate(&doomed);
                   }},
                   1);
    game.loadSceneNow(0);
    EXPECT_EQ(eng::dumpScene(game.scene()),
              "[\n"
              "  {\"name\": \"Parent\", \"tag\": \"stick\", \"active\": true, \"position\": [1.0000, 2.0000, 3.0000], "
              "\"rotation\": 0.0000, \"scale\": [1.0000, 1.0000], \"parent\": null, \"behaviours\": [{\"type\": "
              "\"Everything\", \"flag\": true, \"count\": -3, \"speed\": 1.2346, \"tiny\": 0.0000, \"odd\": null, "
              "\"label\": \"say \\\"hi\\\"\\\\\\n\\u0001\", \"aim\": [0.5000, -2.0000], \"target\": \"Child "
              "\\\"one\\\"\", \"gone\": null, \"list\": [\"Child \\\"one\\\"\", null]}]},\n"
              "  {\"name\": \"Child \\\"one\\\"\", \"tag\": \"Untagged\", \"active\": false, \"position\": [2.0000, "
              "2.0000, 3.0000], \"rotation\": 0.0000, \"scale\": [2.0000, -1.0000], \"parent\": \"Parent\", "
              "\"behaviours\": []}\n"
              "]\n");
}

TEST(Dump, EmptySceneIsAnEmptyArray) {
    eng::Services services;
    eng::Game game(services, {[](eng::Scene&) {}}, 1);
    game.loadSceneNow(0);
    EXPECT_EQ(eng::dumpScene(game.scene()), "[]\n");
}

}  // namespace

namespace sandbox_outer::inner {
struct Spelled : eng::Behaviour {};
template <class T>
struct Boxed : eng::Behaviour {};
}  // namespace sandbox_outer::inner

namespace {

// No behaviour spells its own kind: the dump names it after its class, whatever namespace
// holds it, and a template keeps its arguments.
TEST(Dump, ABehavioursKindIsItsClassesOwnName) {
    sandbox_outer::inner::Spelled spelled;
    sandbox_outer::inner::Boxed<sandbox_outer::inner::Spelled> boxed;
    Everything everything;
    EXPECT_EQ(spelled.typeName(), "Spelled");
    EXPECT_EQ(boxed.typeName(), "Boxed<sandbox_outer::inner::Spelled>");
    EXPECT_EQ(everything.typeName(), "Everything");
    // Compares addresses, not text: asking through the base class must give the very same stored
    // characters.
    EXPECT_EQ(static_cast<const eng::Behaviour&>(spelled).typeName().data(), spelled.typeName().data())
        << "worked out once per kind";
}

}  // namespace
