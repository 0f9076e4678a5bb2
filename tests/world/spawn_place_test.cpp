// Where a new thing goes, when it is refused, and how the world sweeps what has left the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/demo_sdk.h"
#include "content/sandbox_room.h"
#include "content/world_rules.h"
#include "engine/clock.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "ragdoll/stickPress.h"
#include "tests/support/scenario.h"
#include "tools/spawn_place.h"
#include "world/display.h"
#include "world/invariants.h"
#include "world/worldBounds.h"

namespace {

// An axis-aligned box in world units, from its lower left corner to its upper right.
struct Box {
    eng::Vec2 lo, hi;
};

// The box around every solid collider of the thing.
Box boxOf(const eng::GameObject& o) {
    // Starts inside out, so the first collider sets both corners. A thing with no solid collider
    // keeps these values, and such a box overlaps nothing.
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (eng::Collider* c : o.getInHierarchy<eng::Collider>()) {
        eng::Vec2 lo, hi;
        // Triggers don't take up room, and a collider that reports no bounds leaves lo and hi
        // unset, so both are passed over.
        if (c->isTrigger() || !c->worldBounds(lo, hi)) continue;
        b.lo = {std::min(b.lo.x, lo.x), std::min(b.lo.y, lo.y)};
        b.hi = {std::max(b.hi.x, hi.x), std::max(b.hi.y, hi.y)};
    }
    return b;
}

// The comparisons are strict, so boxes that only touch don't overlap: one spanning x 0 to 1 and
// another 1 to 2 fail at 1 < 1. A crate may therefore rest flush on another.
bool overlap(const Box& a, const Box& b) {
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

// Counts by exact name, so a spawned thing needs its "(Clone)" ending. One already scheduled for
// destruction counts as gone, even while the scene still lists it.
size_t liveCount(eng::Scene& scene, const std::string& name) {
    size_t n = 0;
    for (eng::GameObject* o : scene.objects())
        if (o->alive() && !o->destroyScheduled() && o->name() == name) ++n;
    return n;
}

// Hands out the scene's own bounds by reference, so a test can move the walls through it.
game::worldBounds& room(Scenario& s) { return *game::worldBounds::of(s.scene()); }

// The list must not be empty, so call this only after a spawn has been asserted to succeed.
eng::GameObject* lastSpawned(Scenario& s) { return s.disp().globalList.back().get(); }

TEST(SpawnPlace, AFreePointIsKeptATakenOneGivesTheNearestFreePlaceAboveThenBeside) {
    struct Case {
        const char* what;
        float y;         // where both are asked for
        bool above;      // the second goes straight above (else beside, at the same height or higher)
    };
    // Both crates are asked for at the same point. Only the height differs: 0.7 under the ceiling
    // there is no room for a second crate on top of the first, so it has to go sideways.
    const Case cases[] = {
        {"room above: straight up", 1.5f, true},
        {"under the ceiling: to the side", content::room::kCeilingY - 0.7f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        // scriptSpawn answers with an empty string on success and the reason otherwise. The
        // assertion stops the test before lastSpawned could read an empty list.
        ASSERT_EQ(content::scriptSpawn(s.scene(), "crate", {3, c.y}), "");
        eng::GameObject* first = lastSpawned(s);
        EXPECT_EQ(first->position(), eng::Vec3(3, c.y, 100)) << "a free point is kept";
        ASSERT_EQ(content::scriptSpawn(s.scene(), "crate", {3, c.y}), "");
        eng::GameObject* second = lastSpawned(s);
        ASSERT_NE(first, second);
        eng::Vec3 p = second->position();
        // No frame is stepped between the spawns and this check, so it measures the place that was
        // chosen, not where physics pushed the crates afterwards.
        EXPECT_FALSE(overlap(boxOf(*first), boxOf(*second)));
        if (c.above) {
            EXPECT_EQ(p.x, 3);
            EXPECT_GT(p.y, c.y);
        } else {
            EXPECT_NE(p.x, 3);
            EXPECT_GE(p.y, c.y);
        }
        Box b = boxOf(*second);
        EXPECT_GE(b.lo.x, room(s).left);
        EXPECT_LE(b.hi.x, room(s).right);
        EXPECT_LE(b.hi.y, room(s).top);
    }
}

TEST(SpawnPlace, RefusedSpawnsMakeNothingAndShowAndSoundTheirSign) {
    struct Case {
        const char* what;
        eng::Vec2 at;
        // Sets the scene up before the refused spawn; null when a fresh scene will do. It is a
        // plain function pointer, so the lambdas can't capture anything.
        void (*prepare)(Scenario&);
        const char* said;
    };
    const Case cases[] = {
        {"past the right wall", {content::room::kWallX + 6, 1.5f}, nullptr, "outside the world"},
        {"below the floor", {0, -20}, nullptr, "outside the world"},
        {"over the ceiling", {0, 70}, nullptr, "outside the world"},
        {"far away", {1909582.8f, -47.2f}, nullptr, "outside the world"},
        {"the body ceiling reached",
         {0, 1.5f},
         [](Scenario& s) { game::spawnGuard::of(s.scene())->bodyCeiling = s.scene().physics().bodyCount() + 1; },
         "the world is full"},
        {"no free place in a small room",
         {0, 1.5f},
         [](Scenario& s) {
             game::worldBounds& r = room(s);
             // Leaves a room two units wide, and the crate spawned next takes its middle, so a
             // second finds no place above or beside it.
             r.left = -1, r.right = 1, r.top = 2.5f;
             ASSERT_EQ(content::scriptSpawn(s.scene(), "crate", {0, 1.5f}), "");
         },
         "no free place for crate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        if (c.prepare) c.prepare(s);
        // Taken after prepare, because the small room already holds one crate by then. The refusal
        // must leave both numbers as they are here, not at zero.
        size_t listed = s.disp().globalList.size(), crates = liveCount(s.scene(), "crate(Clone)");
        std::string why = content::scriptSpawn(s.scene(), "crate", c.at);
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
        EXPECT_EQ(s.disp().globalList.size(), listed);
        EXPECT_EQ(liveCount(s.scene(), "crate(Clone)"), crates);
        // Exactly one: the crate that prepare spawns successfully must not sound the refusal.
        EXPECT_EQ(s.mixer().count("refuse"), 1u);
        EXPECT_NE(s.scene().find("refused"), nullptr) << "the mark is shown";
        s.step(60);
        EXPECT_EQ(s.scene().find("refused"), nullptr) << "and goes after a moment";
    }
}

// The script's spawn is a slot's: the thing is registered, so the broom takes it, and the
// swish plays.
TEST(SpawnPlace, AScriptSpawnIsRegisteredAsASlotsIsAndTheBroomTakesIt) {
    Scenario s;
    eng::ScriptRunner runner(s.game(), Scenario::kFrame, nullptr);
    runner.setSpawner(content::scriptSpawn);
    std::string error;
    ASSERT_TRUE(runner.run(eng::parseScript("spawn Stick 2 1.5\nspawn crate -2 1.5\nstep 2\n").commands, &error))
        << error;
    // Entries stand in the order of the script's lines, so the Stick comes first.
    ASSERT_EQ(s.disp().globalList.size(), 2u);
    EXPECT_EQ(s.disp().globalList[0]->name(), "Stick(Clone)");
    EXPECT_EQ(s.mixer().count("swish"), 2u);
    // The runner still drives the same game, so this second script acts on what the first one
    // spawned.
    ASSERT_TRUE(runner.run(eng::parseScript("press DeleteAll\nstep 2\n").commands, &error)) << error;
    EXPECT_EQ(liveCount(s.scene(), "Stick(Clone)"), 0u);
    EXPECT_EQ(liveCount(s.scene(), "crate(Clone)"), 0u);
    EXPECT_FALSE(runner.run(eng::parseScript("spawn crate 0 -40\n").commands, &error));
    EXPECT_EQ(error, "line 1: cannot spawn crate at 0.000000 -40.000000: outside the world");
}

// A pile made by pressing a ragdoll slot once a frame: every figure is there afterwards, none
// inside another when it came, and the world holds its invariants throughout.
TEST(Pile, SlotPressedOnceAFrameLosesNothing) {
    Scenario s;
    constexpr int kPresses = 40;
    for (int i = 0; i < kPresses; ++i) {
        s.press("StickSlot");
        s.step(1);
        ASSERT_EQ(game::brokenInvariant(s.scene()), "");
    }
    s.step(120);
    // The size alone only proves that every press registered a figure, since an entry outlasts its
    // thing. The loop below checks that each entry still has its figure.
    ASSERT_EQ(s.disp().globalList.size(), size_t(kPresses));
    for (auto& entry : s.disp().globalList) {
        ASSERT_TRUE(entry) << "a figure was lost";
        eng::Vec2 p = entry->position().xy();
        EXPECT_FALSE(room(s).lost(p)) << p.x << ", " << p.y;
    }
    EXPECT_EQ(liveCount(s.scene(), "Stick(Clone)"), size_t(kPresses));
    EXPECT_EQ(game::brokenInvariant(s.scene()), "");
}

TEST(WorldBounds, ThingsThatLeaveTheRoomAreRemovedAsTheBinWould) {
    struct Case {
        const char* what;
        const char* thing;
        eng::Vec2 at;
        bool removed;
    };
    // Crossing the wall line is not enough to be removed: a crate 0.5 past kWallX stays, one 16
    // past it goes.
    const Case cases[] = {
        {"inside", "crate", {0, 0}, false},
        {"half into a wall", "crate", {content::room::kWallX + 0.5f, 0}, false},
        {"pushed out past a wall", "crate", {content::room::kWallX + 16, 0}, true},
        {"fallen below the floor", "ball", {0, -30}, true},
        {"over the ceiling", "crate", {0, 80}, true},
        {"a figure far away", "Stick", {1909582.8f, -47.2f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        eng::GameObject* thing = s.spawn(c.thing, c.at, Scenario::Registry::Yes);
        ASSERT_NE(thing, nullptr);
        // Copied before stepping, since the sweep may destroy the thing and leave the pointer
        // dangling.
        std::string name = thing->name();
        s.step(2);
        EXPECT_EQ(liveCount(s.scene(), name), c.removed ? 0u : 1u);
        EXPECT_EQ(s.disp().globalList.size(), 1u) << "the entry stays and reads as absent";
        EXPECT_EQ(game::brokenInvariant(s.scene()), "");
    }
}

TEST(WorldBounds, AHeldThingThatLeavesIsLetGoAndTheButtonsHide) {
    Scenario s;
    eng::GameObject* crate = s.spawn("crate", {0, -4}, Scenario::Registry::Yes);
    s.step(1);
    s.touchDown({0, -4});
    ASSERT_EQ(s.disp().pressedInst.get(), crate);
    // Switched on by hand, so that finding it off later shows that the sweep hid it.
    s.disp().gunButton->setActive(true);
    crate->setPosition(eng::Vec3(-70, 0, 100));
    s.step(1);
    EXPECT_EQ(s.disp().pressedInst.get(), nullptr);
    EXPECT_FALSE(s.disp().gunButton->activeSelf());
    // The finger stays down until here, so this also lifts it after the held thing has gone.
    s.release();
}

TEST(Invariants, EachBrokenOneIsNamed) {
    struct Case {
        const char* what;
        void (*breakIt)(Scenario&);
        const char* said;
    };
    const Case cases[] = {
        {"ropes out of step", [](Scenario& s) { s.disp().ropeList.push_back({}); }, "ropeList has 1 entries, ropeList2 0"},
        {"odd time scale", [](Scenario& s) { s.scene().clock().setTimeScale(0.5f); }, "time scale is 0.5"},
        {"over the body ceiling",
         [](Scenario& s) {
             // With the crate every case starts with, this makes two against a ceiling of 1.
             s.spawn("crate", {-2, 0});
             game::spawnGuard::of(s.scene())->bodyCeiling = 1;
         },
         "over the ceiling of 1"},
        {"zoomed past the limits", [](Scenario& s) { s.scene().mainCamera()->halfHeight = 12; }, "past the zoom limits"},
        {"panned past the limits",
         [](Scenario& s) { s.scene().mainCamera()->gameObject().setPosition(eng::Vec3(30, 0, -10)); },
         "past the pan limits"},
        {"held but not pressed",
         [](Scenario& s) { s.disp().pressedInst = s.spawn("crate", {0, 0}); },
         "does not know it is held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.spawn("crate", {2, 0});
        // The scene must be sound first, so that the message found afterwards can only come from
        // breakIt. No frame runs in between, and the state is read just as breakIt left it.
        EXPECT_EQ(game::brokenInvariant(s.scene()), "");
        c.breakIt(s);
        EXPECT_NE(game::brokenInvariant(s.scene()).find(c.said), std::string::npos) << game::brokenInvariant(s.scene());
    }
}

// Every frame advances the advertising SDK's clock too, a script's `step` included: the demo
// interstitial loads 3 s after its request.
TEST(ScriptStep, AdvancesTheAdsSdkAsAFrameDoes) {
    // Declared before the game that uses it, so it is destroyed after it.
    game::DemoAdsSdk sdk;
    eng::Services services;
    services.ads = &sdk;
    eng::Game game(services, {[](eng::Scene&) {}}, 1);
    game.loadSceneNow(0);
    int ad = sdk.createInterstitial("demo");
    sdk.loadInterstitial(ad);
    eng::ScriptRunner runner(game, 1.0f / 60, nullptr);
    std::string error;
    // 170 frames of 1/60 s make about 2.83 s, just short of the 3 s load. The 20 more below bring
    // it to about 3.17 s, which works only if the SDK's clock carries on between runs.
    ASSERT_TRUE(runner.run(eng::parseScript("step 170\n").commands, &error)) << error;
    EXPECT_FALSE(sdk.isInterstitialLoaded(ad));
    ASSERT_TRUE(runner.run(eng::parseScript("step 20\n").commands, &error)) << error;
    EXPECT_TRUE(sdk.isInterstitialLoaded(ad));
}

}  // namespace
