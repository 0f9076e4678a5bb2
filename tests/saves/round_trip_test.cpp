// A scene saved and loaded in a fresh run is the same scene: every thing with its template,
// flags, pose and state, the ropes and the armed buttons; and it then plays on the same (the
// lit barrel goes off, the loaded cannon fires, the torn-apart figure goes).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/physics.h"
#include "engine/render.h"
#include "items/bureExplode.h"
#include "items/top.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/saves/saves_helpers.h"
#include "world/action_buttons.h"
#include "world/names.h"
#include "world/rope_tool.h"

using namespace saves_test;
namespace names = game::names;
using eng::GameObject;
using eng::Ref;

namespace {

constexpr int kSettle = 120;

struct Built {
    Scenario s;
    Ref<GameObject> armed, zombie, torn, collapsed, cannon, barrel, crate, ball, cracker;

    GameObject* thing(const std::string& name, eng::Vec2 at) { return s.spawn(name, at, Scenario::Registry::Yes); }
    void drag(GameObject* what, eng::Vec2 to) {
        s.touchDown(what->position().xy());
        s.dragTo(to, 20);
        s.release();
        s.step(3);
    }

    Built() {
        s.press("InventoryButton");  // the panel away, so the bin is out of the drags' way
        armed = thing("Stick", {-14, 1.5f});
        zombie = thing("Stick2", {-9, 1.5f});
        torn = thing("Stick3", {-5, 1.5f});
        collapsed = thing("Stick4", {-1, 1.5f});
        cannon = thing(std::string(names::kCannon), {10, -5});
        crate = thing("crate", {14, 0});
        ball = thing("ball", {17, 0});
        s.step(kSettle);

        // An armed ragdoll in a hat: the gun dragged into its hand, the hat onto its head, and
        // the figure taken hold of so that its gun button shows.
        drag(thing("puska3", {-17, -5}), stickOf(armed.get()).part(game::ragdoll::kHandPart)->position().xy());
        drag(thing(std::string(names::kWitchHat), {-11, -5}), stickOf(armed.get()).part(0)->position().xy());
        stickOf(zombie.get()).changeZombie2();
        stickOf(collapsed.get()).stayOff();
        // Two ropes: the fallen figure's hand to the crate, the crate to the ball.
        game::tieRope(s.disp(), *stickOf(collapsed.get()).part(game::ragdoll::kHandPart), *crate, 4);
        game::tieRope(s.disp(), *crate, *ball, 3);
        s.step(30);
        // A firecracker held and let go: its button stays.
        cracker = thing(std::string(names::kPetarda1), {6, -5});
        s.step(30);
        drag(cracker.get(), {6, -4});
        // A ragdoll dragged into the cannon loads it.
        GameObject* shot = thing("Stick", {6, 1.5f});
        s.step(kSettle);
        s.touchDown(stickOf(shot).part(1)->position().xy());
        s.dragTo(cannon->position().xy() + eng::Vec2{0, 0.3f}, 25);
        s.release();
        s.touchDown(stickOf(armed.get()).part(1)->position().xy());
        s.release();
        stickOf(torn.get()).deleteJoints();
        barrel = thing(std::string(names::kBarrel), {2, -5});
        s.step(20);
        barrel->get<game::bureExplode>()->light();
        s.step(2);
    }
};

std::map<std::string, int> templatesOf(Scenario& s) {
    std::map<std::string, int> n;
    for (GameObject* o : game::savedThings(s.disp())) ++n[o->templateName()];
    return n;
}

std::vector<std::string> armedButtons(Scenario& s) {
    std::vector<std::string> out;
    for (const game::ActionButton& row : game::actionButtons())
        if (GameObject* b = (s.disp().*row.button).get(); b && b->activeSelf()) out.emplace_back(row.name);
    return out;
}

TEST(SceneFile, ABuiltSceneLoadsTheSameInAFreshRun) {
    Built b;
    ASSERT_TRUE(b.armed && stickOf(b.armed.get()).puskaActive) << "the gun went into the hand";
    ASSERT_TRUE(stickOf(b.armed.get()).mask) << "the hat went on";
    ASSERT_TRUE(b.cannon->get<game::top>()->topGo) << "the cannon is loaded";
    ASSERT_EQ(b.s.disp().ropeList.size(), 2u);
    ASSERT_EQ(b.barrel->get<game::bureExplode>()->exp, 1) << "the fuse burns";

    std::string text = keeper(b.s).saveText();
    std::string before = dumpOfThings(b.s);
    std::string physical = physicalState(b.s);
    ASSERT_NE(physical.find("sprite zombie"), std::string::npos) << physical;

    Scenario fresh;
    std::string why;
    ASSERT_TRUE(keeper(fresh).loadText(text, &why)) << why;
    expectSameDump(before, dumpOfThings(fresh), 1e-4, "loaded: ");
    EXPECT_EQ(physicalState(fresh), physical);
    EXPECT_EQ(templatesOf(fresh), templatesOf(b.s));
    EXPECT_EQ(armedButtons(fresh), armedButtons(b.s));
    EXPECT_EQ(fresh.disp().globalGunGo->name(), b.s.disp().globalGunGo->name());
    EXPECT_EQ(fresh.disp().globalGunGo->root()->templateName(), "Stick");
    ASSERT_EQ(fresh.disp().ropeList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fresh.disp().ropeList[i]->name(), b.s.disp().ropeList[i]->name());
        EXPECT_EQ(fresh.disp().ropeList2[i]->name(), b.s.disp().ropeList2[i]->name());
        EXPECT_FLOAT_EQ(game::linkAt(fresh.disp(), i)->length, game::linkAt(b.s.disp(), i)->length);
    }
    // Saved again at once, the loaded scene is the same file.
    EXPECT_EQ(keeper(fresh).saveText(), text);

    // And it plays on the same: the barrel goes off in both, the cannon fires, the torn figure
    // goes, the zombie keeps its look.
    for (Scenario* s : {&b.s, &fresh}) s->stepSeconds(3);
    EXPECT_EQ(templatesOf(fresh), templatesOf(b.s));
    for (Scenario* s : {&b.s, &fresh}) {
        auto n = templatesOf(*s);
        EXPECT_EQ(n.count(std::string(names::kBarrel)), 0u) << "the barrel went off";
        EXPECT_EQ(n["Stick3"], 0) << "the torn figure is gone";
        EXPECT_EQ(n["Stick"], 2) << "the armed one and the one the cannon fired";
    }
    int zombies = 0;
    for (GameObject* o : game::savedThings(fresh.disp())) zombies += o->get<game::stick>() && stickOf(o).stickSkin == 2;
    EXPECT_EQ(zombies, 1);
}

// The fuzz target's seed is a scene the sandbox takes, so the fuzzer starts from a file that
// reaches every part of the reader.
TEST(SceneFile, TheFuzzSeedIsASceneTheSandboxTakes) {
    std::ifstream in(std::string(SANDBOX_SOURCE_DIR) + "/fuzz/seeds/scene_file/small.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    Scenario s;
    std::string why;
    ASSERT_TRUE(keeper(s).loadText(text.str(), &why)) << why;
    auto things = game::savedThings(s.disp());
    ASSERT_EQ(things.size(), 3u);
    EXPECT_EQ(stickOf(things[0]).stickSkin, 2);
    EXPECT_FALSE(stickOf(things[0]).part(9)->get<eng::HingeJoint>()) << "the shin's hinge is torn off";
    EXPECT_EQ(s.disp().ropeList.size(), 1u);
    EXPECT_TRUE(s.disp().petardaButton->activeSelf());
    EXPECT_TRUE(s.disp().slowMotionGo);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 0.25f);
}

}  // namespace
