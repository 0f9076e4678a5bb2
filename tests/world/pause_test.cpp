// Pause and step: a paused world carries no game time, so every timer stands still, and one
// step moves each of them on by exactly one frame; the camera and the UI keep working.
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "ragdoll/blood.h"
#include "ragdoll/stick.h"
#include "tests/support/scenario.h"
#include "world/display.h"

namespace {

struct Timers {
    float blood = 0, removal = 0, ad = 0;
    double time = 0;
    float bodyY = 0;
};

struct PausedWorld : ::testing::Test {
    Scenario s;
    eng::GameObject* figure = nullptr;
    eng::GameObject* crate = nullptr;

    void SetUp() override {
        figure = s.spawn("Stick", {0, 0});
        crate = s.spawn("crate", {6, 6});
        s.step(10);
        game::stick* st = figure->get<game::stick>();
        st->createKrv({1, 1});
        st->deleteJoints();  // the removal countdown runs
        s.step(3);
    }

    Timers read() {
        Timers t;
        for (eng::GameObject* o : s.scene().objects())
            if (auto* b = o->get<game::blood>()) t.blood = b->timer;
        t.removal = figure->get<game::stick>()->timerCount;
        t.ad = s.disp().adTimer;
        t.time = s.scene().clock().time();
        t.bodyY = crate->position().y;
        return t;
    }
};

TEST_F(PausedWorld, StandsStillAndStepsOneFrameAtATime) {
    s.press("Pause");
    ASSERT_TRUE(s.scene().clock().paused());
    s.step(1);  // the frame of the press itself may still have run
    Timers before = read();
    s.step(120);
    Timers still = read();
    EXPECT_EQ(still.blood, before.blood);
    EXPECT_EQ(still.removal, before.removal);
    EXPECT_EQ(still.ad, before.ad);
    EXPECT_EQ(still.time, before.time);
    EXPECT_EQ(still.bodyY, before.bodyY) << "the crate went on falling";
    EXPECT_TRUE(figure->alive()) << "the removal countdown went on";

    s.press("Step");
    s.step(3);  // one frame runs, then the world stands still again
    Timers stepped = read();
    const float frame = Scenario::kFrame;
    EXPECT_NEAR(stepped.blood - still.blood, frame, 1e-5);
    EXPECT_NEAR(stepped.removal - still.removal, frame, 1e-5);
    EXPECT_NEAR(stepped.ad - still.ad, frame, 1e-5);
    EXPECT_NEAR(stepped.time - still.time, frame, 1e-6);

    s.press("Pause");
    s.step(10);
    EXPECT_GT(read().time, stepped.time) << "resuming lets time run again";
}

TEST_F(PausedWorld, TheStepButtonShowsOnlyWhilePausedAndTheCameraStillZooms) {
    EXPECT_EQ(s.scene().find("Step"), nullptr);
    s.press("Pause");
    EXPECT_NE(s.scene().find("Step"), nullptr);
    float h = s.scene().mainCamera()->halfHeight;
    s.press("ZoomIn");
    s.step(30);
    EXPECT_LT(s.scene().mainCamera()->halfHeight, h) << "zoom steps per frame, paused or not";
    s.press("Pause");
    EXPECT_EQ(s.scene().find("Step"), nullptr);
}

}  // namespace
