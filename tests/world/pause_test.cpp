// Pause and step: a paused world carries no game time, so every timer stands still, and one
// step runs exactly one physics step and moves each timer on by that step; the camera and the
// UI keep working.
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

// Every press of Step moves the world: one physics step each, however the frames that carry
// them fall against the step length (a 1/60 s frame used to leave a 0.02 s step undone about
// every other press), in slow motion too.
TEST_F(PausedWorld, EachStepRunsExactlyOnePhysicsStep) {
    for (bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "slow motion" : "normal speed");
        eng::Clock& clock = s.scene().clock();
        if (slow) clock.setSpeed(0.25f);
        crate->setPosition(eng::Vec3(6, 6, crate->position().z));
        s.press("Pause");
        s.step(2);
        int moved = 0;
        for (int press = 0; press < 24; ++press) {
            float y = crate->position().y;
            s.press("Step");
            s.step(1);
            EXPECT_EQ(clock.stepsThisFrame(), 1) << "press " << press;
            if (crate->position().y < y) ++moved;
            s.step(2);  // paused again: nothing more
            EXPECT_EQ(clock.stepsThisFrame(), 0);
        }
        EXPECT_EQ(moved, 24);
        s.press("Pause");
    }
}

TEST_F(PausedWorld, StandsStillAndStepsOnePhysicsStepAtATime) {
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
    const float step = s.scene().clock().fixedDeltaTime();
    EXPECT_NEAR(stepped.blood - still.blood, step, 1e-5);
    EXPECT_NEAR(stepped.removal - still.removal, step, 1e-5);
    EXPECT_NEAR(stepped.ad - still.ad, step, 1e-5);
    EXPECT_NEAR(stepped.time - still.time, step, 1e-6);
    EXPECT_LT(stepped.bodyY, still.bodyY) << "the crate fell by one step";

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
