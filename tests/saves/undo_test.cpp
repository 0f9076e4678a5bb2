// Undo and redo: each kind of act taken back and done again, a broom undone bringing every
// thing back where it was, a long history, a new act after an undo dropping what was undone,
// and the keys of a script.
#include <gtest/gtest.h>

#include "content/keys.h"
#include "content/world_rules.h"
#include "engine/script.h"
#include "engine/ui.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/saves/saves_helpers.h"
#include "world/names.h"
#include "world/rope_tool.h"

using namespace saves_test;
using eng::GameObject;
using eng::Ref;
namespace names = game::names;

namespace {

struct Acts {
    Scenario s;
    game::sceneKeeper& k() { return keeper(s); }
    GameObject* slot(const std::string& name) {
        s.press(name + "Slot");
        s.step(1);
        auto things = game::savedThings(s.disp());
        return things.empty() ? nullptr : things.back();
    }
    // Between frames an undo or redo is done at once.
    void undo() { ASSERT_TRUE(k().undo()); }
    void redo() { ASSERT_TRUE(k().redo()); }
    GameObject* first(std::string_view templateName) {
        for (GameObject* o : game::savedThings(s.disp()))
            if (o->templateName() == templateName) return o;
        return nullptr;
    }
    void settle() { s.step(120); }
    eng::Vec2 binCentre() { return s.screenToWorld(s.scene().find("bin")->get<eng::UIRect>()->screenRect().center()); }
    void drag(GameObject* what, eng::Vec2 to) {
        s.touchDown(what->position().xy());
        s.dragTo(to, 20);
        s.release();
        s.step(3);
    }
};

TEST(Undo, ABroomUndoneBringsEveryThingBackWhereItWasAndRedoSweepsAgain) {
    Acts a;
    a.s.scene().mainCamera()->gameObject().setPosition(eng::Vec3(0, -2.6f, -10));
    a.slot("crate");
    a.settle();
    a.slot("Stick");
    a.settle();
    a.slot("crate");
    a.settle();
    ASSERT_EQ(game::savedThings(a.s.disp()).size(), 3u);
    // The ragdoll goes into the bin.
    a.drag(stickOf(a.first("Stick")).part(1), a.binCentre());
    a.settle();
    ASSERT_EQ(game::savedThings(a.s.disp()).size(), 2u);
    std::string beforeBroom = dumpOfThings(a.s);
    a.s.press("DeleteAll");
    a.s.step(1);
    ASSERT_TRUE(game::savedThings(a.s.disp()).empty());

    a.undo();  // the broom
    expectSameDump(beforeBroom, dumpOfThings(a.s), 1e-4, "the broom undone: ");
    a.undo();  // the bin: the ragdoll is back over the bin, where the finger let it go
    EXPECT_EQ(game::savedThings(a.s.disp()).size(), 3u);
    EXPECT_TRUE(a.first("Stick"));
    a.undo();  // the third spawn
    EXPECT_EQ(game::savedThings(a.s.disp()).size(), 2u);

    a.redo();
    a.redo();
    EXPECT_EQ(game::savedThings(a.s.disp()).size(), 2u) << "the crate back, the ragdoll binned again";
    a.redo();
    EXPECT_TRUE(game::savedThings(a.s.disp()).empty()) << "swept again";
    EXPECT_FALSE(a.k().redo());
}

// Each act that hands something to a ragdoll or ties or cuts: undone it is as it was, done
// again as it became.
TEST(Undo, EveryKindOfActIsTakenBackAndDoneAgain) {
    Acts a;
    a.s.press("InventoryButton");  // the panel away, so the bin is out of the drags' way
    a.s.spawn("Stick", {0, 1.5f}, Scenario::Registry::Yes);
    a.s.spawn("crate", {6, 0}, Scenario::Registry::Yes);
    a.settle();
    auto ragdoll = [&] { return &stickOf(a.first("Stick")); };
    ragdoll()->minusHealth(4);  // so that food has something to give
    auto count = [&](std::string_view name) {
        int n = 0;
        for (GameObject* o : game::savedThings(a.s.disp())) n += o->templateName() == name;
        return n;
    };

    struct Step {
        const char* act;
        std::function<void()> doIt;
        std::function<bool()> done;  // true once the act has happened
    };
    const Step steps[] = {
        {"a gun put in the hand",
         [&] {
             GameObject* gun = a.s.spawn("puska3", {-5, -5}, Scenario::Registry::Yes);
             a.s.step(60);
             a.drag(gun, ragdoll()->part(game::ragdoll::kHandPart)->position().xy());
         },
         [&] { return ragdoll()->puskaActive && count("puska3") == 0; }},
        {"a hat given",
         [&] {
             GameObject* hat = a.s.spawn(std::string(names::kWitchHat), {-5, -5}, Scenario::Registry::Yes);
             a.s.step(60);
             a.drag(hat, ragdoll()->part(0)->position().xy());
         },
         [&] { return ragdoll()->mask && count(names::kWitchHat) == 0; }},
        {"food given",
         [&] {
             GameObject* food = a.s.spawn("pizza", {-5, -5}, Scenario::Registry::Yes);
             a.s.step(60);
             a.drag(food, ragdoll()->part(0)->position().xy());
         },
         [&] { return ragdoll()->health > 6 && count("pizza") == 0; }},
        {"a tie",
         [&] {
             for (int i = 0; i < 3 && a.s.disp().ropeMode != 1; ++i) a.s.press("Rope");
             a.s.touchDown(ragdoll()->part(1)->position().xy());
             a.s.release();
             a.s.touchDown(a.first("crate")->position().xy());
             a.s.release();
         },
         [&] { return a.s.disp().ropeList.size() == 1; }},
        {"a cut",
         [&] {
             for (int i = 0; i < 3 && a.s.disp().ropeMode != 2; ++i) a.s.press("Rope");
             a.s.touchDown(a.first("crate")->position().xy());
             a.s.release();
             for (int i = 0; i < 3 && a.s.disp().ropeMode != 0; ++i) a.s.press("Rope");
         },
         [&] { return a.s.disp().ropeList.empty(); }},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.act);
        ASSERT_FALSE(st.done());
        st.doIt();
        a.s.step(5);
        ASSERT_TRUE(st.done()) << "the act itself";
        a.undo();
        a.s.step(30);
        EXPECT_FALSE(st.done()) << "undone";
        a.redo();
        a.s.step(30);
        EXPECT_TRUE(st.done()) << "done again";
        EXPECT_EQ(a.s.disp().ropeList.size(), a.s.disp().ropeList2.size());
    }
    // Undone all the way back, each in turn: the cut, the tie, the food, the hat, the gun.
    for (int i = 0; i < 5; ++i) a.undo();
    a.s.step(30);
    EXPECT_FALSE(ragdoll()->puskaActive);
    EXPECT_FALSE(ragdoll()->mask);
    EXPECT_EQ(count("puska3") + count(names::kWitchHat) + count("pizza"), 3);
    EXPECT_TRUE(a.s.disp().ropeList.empty());
}

TEST(Undo, TwentyFiveActsAreUndoneAndANewActDropsWhatWasUndone) {
    Acts a;
    for (int i = 0; i < 25; ++i) {
        a.slot("ball");
        a.s.step(10);
    }
    ASSERT_EQ(game::savedThings(a.s.disp()).size(), 25u);
    for (int i = 0; i < 25; ++i) a.undo();
    EXPECT_TRUE(game::savedThings(a.s.disp()).empty());
    EXPECT_FALSE(a.k().undo()) << "nothing before the first spawn";
    a.redo();
    a.redo();
    EXPECT_EQ(game::savedThings(a.s.disp()).size(), 2u);
    a.slot("crate");
    EXPECT_FALSE(a.k().redo()) << "the new act dropped the 23 spawns still undone";
    a.undo();
    EXPECT_EQ(game::savedThings(a.s.disp()).size(), 2u);
}

// Undone, a thing changed by an act keeps where it has gone since; a thing that has gone since
// by itself stays gone.
TEST(Undo, AChangedThingKeepsItsPlaceAndAGoneOneStaysGone) {
    Acts a;
    a.s.press("InventoryButton");
    GameObject* r = a.s.spawn("Stick", {0, 1.5f}, Scenario::Registry::Yes);
    a.settle();
    GameObject* hat = a.s.spawn(std::string(names::kWitchHat), {-5, -5}, Scenario::Registry::Yes);
    a.s.step(60);
    a.drag(hat, stickOf(r).part(0)->position().xy());
    ASSERT_TRUE(stickOf(r).mask);
    // The figure is pushed along since.
    for (GameObject* o : eng::objectsInOrder(*r))
        if (auto* b = o->get<eng::RigidBody>()) b->setVelocity({6, 0});
    a.s.step(40);
    float x = stickOf(a.first("Stick")).part(1)->position().x;
    a.undo();
    GameObject* back = a.first("Stick");
    EXPECT_FALSE(stickOf(back).mask);
    EXPECT_NEAR(stickOf(back).part(1)->position().x, x, 0.05) << "where it is now, not where it was";
    // Gone by itself (as a blast or the sweep would take it), it stays gone when redone.
    a.s.scene().destroy(back);
    a.s.step(1);
    a.redo();
    for (GameObject* o : game::savedThings(a.s.disp())) EXPECT_NE(o->templateName(), "Stick");
}

TEST(Undo, AScriptsKeysUndoAndRedo) {
    Acts a;
    eng::ScriptRunner runner(a.s.game(), Scenario::kFrame, nullptr);
    runner.setSpawner(content::scriptSpawn);
    runner.setKeys(content::scriptKey);
    std::string why;
    ASSERT_TRUE(runner.run(eng::parseScript("spawn crate 0 0\nstep 2\nspawn ball 3 0\nstep 2\nkey undo\nstep 1\n").commands,
                           &why))
        << why;
    EXPECT_EQ(game::savedThings(a.s.disp()).size(), 1u);
    ASSERT_TRUE(runner.run(eng::parseScript("key redo\nstep 1\n").commands, &why)) << why;
    EXPECT_EQ(game::savedThings(a.s.disp()).size(), 2u);
    EXPECT_FALSE(runner.run(eng::parseScript("key jump\n").commands, &why));
    EXPECT_NE(why.find("unknown key jump"), std::string::npos) << why;
}

}  // namespace
