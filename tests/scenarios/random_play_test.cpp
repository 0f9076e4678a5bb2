// Random play: long seeded runs of taps, drags, flicks, cancelled touches, toolbar and slot
// presses through the real sandbox. Whatever the order of touches, nothing may crash (the
// tests run under the address and undefined-behaviour sanitizers) and the world's shared
// state must stay consistent.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "ragdoll/stickPress.h"
#include "tests/support/scenario.h"
#include "world/display.h"

namespace {

// Buttons a player can reach; a press only happens when the button is on screen.
const std::vector<std::string> kButtons = {
    "ZoomIn", "ZoomOut", "Move", "Rope", "DeleteAll", "BgButton", "ThingsButton", "XButton",
    "InventoryButton", "Inventory1", "Inventory2", "Inventory3", "crateSlot", "ballSlot",
    "StickSlot", "Stick2Slot", "Stick3Slot", "Stick4Slot", "witchHatSlot", "birthdayHatSlot",
    "anonHatSlot", "batSlot", "duhSlot", "topSlot", "phoneSlot"};

bool onScreen(eng::Scene& scene, const std::string& name) {
    eng::GameObject* o = scene.find(name);
    return o && o->activeInHierarchy() && o->get<eng::Button>();
}

void expectConsistent(Scenario& s, int action) {
    game::display& d = s.disp();
    SCOPED_TRACE("after action " + std::to_string(action));
    EXPECT_EQ(d.ropeList.size(), d.ropeList2.size());
    eng::Camera* cam = s.scene().mainCamera();
    ASSERT_NE(cam, nullptr);
    eng::Vec3 p = cam->gameObject().position();
    EXPECT_GE(p.x, -25.0f);
    EXPECT_LE(p.x, 25.0f);
    EXPECT_GE(p.y, -5.72f);
    EXPECT_LE(p.y, 17.72f);
    EXPECT_GE(cam->halfHeight, 3.0f - 0.075f - 1e-3f);
    EXPECT_LE(cam->halfHeight, 10.0f + 0.075f + 1e-3f);
    EXPECT_GE(d.invPage, 1);
    EXPECT_LE(d.invPage, 4);  // the fourth: starred and recent
    // Whatever the finger holds is a live object that knows it is held.
    if (eng::GameObject* held = d.pressedInst.get()) {
        auto* grab = held->get<game::stickPress>();
        ASSERT_NE(grab, nullptr);
        EXPECT_TRUE(grab->press);
    }
}

class RandomPlay : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, NoSequenceOfTouchesBreaksTheSandbox) {
    Scenario s;
    std::mt19937 rng(GetParam());
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto anywhere = [&] { return eng::Vec2{uniform(0, 1280), uniform(0, 720)}; };

    const std::vector<std::string> things = {"Stick", "Stick2", "Stick3", "Stick4", "crate", "ball",
                                             "witchHat", "birthdayHat", "anonHat", "apple", "burger"};
    auto spawnSomething = [&] {
        s.spawn(things[rng() % things.size()], {uniform(-8, 8), uniform(-3, 3)}, Scenario::Registry::Yes);
    };
    for (int i = 0; i < 4; ++i) spawnSomething();

    for (int action = 0; action < 400; ++action) {
        if (action % 40 == 0) spawnSomething();
        int kind = int(rng() % 10);
        if (kind < 3) {
            const std::string& name = kButtons[rng() % kButtons.size()];
            if (!s.fingerDown() && onScreen(s.scene(), name)) s.press(name);
            s.step(1 + int(rng() % 4));
        } else if (kind < 6) {
            // A drag from somewhere to somewhere, quick or slow, ended or not.
            if (!s.fingerDown()) s.touchDownScreen(anywhere());
            s.dragToScreen(anywhere(), 1 + int(rng() % 20));
            if (rng() % 3) s.release();
        } else if (kind < 8) {
            if (s.fingerDown()) {
                if (rng() % 2) s.release(); else s.cancelTouch();
            } else {
                s.touchDownScreen(anywhere());  // a tap, held for a moment
                s.step(int(rng() % 3));
                s.release();
            }
        } else {
            s.step(1 + int(rng() % 30));
        }
        expectConsistent(s, action);
        if (HasFatalFailure()) return;
    }
    if (s.fingerDown()) s.release();
    s.step(60);
    expectConsistent(s, -1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
