// The controller's frame step: zoom stepping, panning, the banner line, slow motion's end and
// the interstitial timer.
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tests/support/scenario.h"
#include "world/cameraButton.h"
#include "world/display.h"
#include "world/slow_motion.h"

namespace {

// Drives a new scene in each test through the Scenario helper: buttons are pressed by name,
// touches are given in screen pixels, and step runs frames of 1/60 s. The results are read from
// the flags, targets and timers in s.disp(), along with the camera, the clock and the counted ad
// calls. Some tests set the camera or a timer directly to start near a threshold, so the frame
// counts that follow are exact and depend on the step sizes.
eng::Camera& camera(Scenario& s) { return *s.scene().mainCamera(); }

eng::Vec2 centreOf(Scenario& s, const std::string& name) {
    return s.object(name).get<eng::UIRect>()->screenRect().center();
}

bool buttonOver(Scenario& s, const std::string& name) { return s.object(name).get<game::cameraButton>()->over; }

// A point in the middle of the view that no UI covers.
constexpr eng::Vec2 kOpenScreen{640, 520};

// The press aims 1.3 below the current half-height, 5 - 1.3 = 3.7, and a frame takes off 0.075.
// Seventeen steps reach 3.725, still above the target; the eighteenth reaches 3.65, so the camera
// rests a little past 3.7, not on it.
TEST(Zoom, StepsPerFrameAndStopsAtTheFirstValuePastTheTarget) {
    Scenario s;
    ASSERT_FLOAT_EQ(camera(s).halfHeight, 5);
    s.press("ZoomIn");
    EXPECT_TRUE(s.disp().zoomIn);
    EXPECT_FLOAT_EQ(s.disp().orthSize, 3.7f);
    s.step(1);
    EXPECT_NEAR(camera(s).halfHeight, 4.925f, 1e-4);
    s.step(17);
    EXPECT_NEAR(camera(s).halfHeight, 3.65f, 1e-4);
    EXPECT_TRUE(s.disp().zoomIn) << "the flag clears on the frame after the last step";
    s.step(1);
    EXPECT_NEAR(camera(s).halfHeight, 3.65f, 1e-4);
    EXPECT_FALSE(s.disp().zoomIn);
}

TEST(Zoom, LimitsStopTheStepsAtThreeAndTen) {
    struct Case {
        const char* button;
        float start, lo, hi;
    };
    // The camera may end up to one step of 0.075 beyond a limit: from 3.5 the seventh step gives
    // 2.975, from 9.5 it gives 10.025. Hence the ranges 2.925 to 3 and 10 to 10.075.
    for (const Case& c : {Case{"ZoomIn", 3.5f, 3 - 0.075f, 3}, Case{"ZoomOut", 9.5f, 10, 10 + 0.075f}}) {
        Scenario s;
        camera(s).halfHeight = c.start;
        s.press(c.button);
        s.press(c.button);  // a second press aims from where the camera is, 1.3 further still
        s.step(40);
        EXPECT_FALSE(s.disp().zoomIn || s.disp().zoomOut) << c.button;
        EXPECT_GE(camera(s).halfHeight, c.lo - 1e-4) << c.button;
        EXPECT_LE(camera(s).halfHeight, c.hi + 1e-4) << c.button;
    }
}

TEST(Zoom, ZoomInGoesFirstAndAPendingZoomOutFollows) {
    Scenario s;
    s.press("ZoomOut");  // target 6.3
    s.press("ZoomIn");   // target 3.7 replaces it: zoom-in steps, zoom-out waits
    // Ten steps of 0.075 bring 5 down to 4.25, still short of 3.7, so zoom-in is caught midway
    // while zoomOut waits.
    s.step(10);
    EXPECT_LT(camera(s).halfHeight, 5);
    EXPECT_TRUE(s.disp().zoomOut);
    s.step(40);
    EXPECT_FALSE(s.disp().zoomIn);
    EXPECT_FALSE(s.disp().zoomOut) << "zoom-out saw its target below and stopped";
}

TEST(Pan, TheWorldFollowsTheFingerWithinTheLimits) {
    Scenario s;
    s.press("Move");
    ASSERT_TRUE(s.disp().move);
    eng::Vec2 camStart = camera(s).gameObject().position().xy();
    s.touchDownScreen(kOpenScreen);
    EXPECT_TRUE(s.disp().pressedMove);
    EXPECT_FLOAT_EQ(camera(s).gameObject().position().z, -10) << "depth is set from the first pan frame";
    EXPECT_NEAR(camera(s).gameObject().position().x, camStart.x, 1e-4);

    // 72 pixels per world unit at half-height 5 on a 720-pixel screen.
    s.dragToScreen(kOpenScreen + eng::Vec2(-144, 0), 4);
    EXPECT_NEAR(camera(s).gameObject().position().x, camStart.x + 2, 1e-3);
    // 5000 pixels are about 69 world units, far past the limit, so x is clamped to 25.
    s.dragToScreen(kOpenScreen + eng::Vec2(-5000, 0), 10);
    EXPECT_FLOAT_EQ(camera(s).gameObject().position().x, 25);
    EXPECT_FLOAT_EQ(camera(s).gameObject().position().z, -10);
    // Screen y runs downwards, so a finger moving up the screen pulls the camera down, here to its
    // lower limit.
    s.dragToScreen(kOpenScreen + eng::Vec2(0, -9000), 10);
    EXPECT_FLOAT_EQ(camera(s).gameObject().position().y, -5.72f);

    s.release();
    EXPECT_FALSE(s.disp().pressedMove);
    eng::Vec3 after = camera(s).gameObject().position();
    s.step(5);
    EXPECT_EQ(camera(s).gameObject().position(), after);
}

TEST(Pan, AZoomButtonKeepsAPanFromStartingButNotFromGoingOn) {
    Scenario s;
    s.press("Move");
    eng::Vec3 start = camera(s).gameObject().position();
    s.touchDownScreen(centreOf(s, "ZoomIn"));
    EXPECT_FALSE(s.disp().pressedMove);
    // Where the touch began decides: moving on to open screen within the same touch still starts
    // no pan.
    s.dragToScreen(kOpenScreen, 10);
    s.dragToScreen(kOpenScreen + eng::Vec2(-300, 0), 10);
    EXPECT_FALSE(s.disp().pressedMove);
    EXPECT_EQ(camera(s).gameObject().position(), start);
    s.release();

    // The other way round: a pan that slides over a zoom button keeps going.
    s.touchDownScreen(kOpenScreen);
    s.dragToScreen(centreOf(s, "ZoomOut"), 10);
    // Without the finger really over ZoomOut, the checks below would prove nothing about sliding
    // over a button.
    ASSERT_TRUE(buttonOver(s, "ZoomOut"));
    EXPECT_TRUE(s.disp().pressedMove);
    EXPECT_GT(camera(s).gameObject().position().x, start.x + 1);
}

TEST(Pan, ACancelledTouchKeepsThePanAndPanModeOffMovesNothing) {
    Scenario s;
    s.press("Move");
    s.touchDownScreen(kOpenScreen);
    // A release clears pressedMove, but a cancelled touch leaves it set.
    s.cancelTouch();
    EXPECT_TRUE(s.disp().pressedMove);

    Scenario off;
    eng::Vec3 start = camera(off).gameObject().position();
    off.touchDownScreen(kOpenScreen);
    off.dragToScreen(kOpenScreen + eng::Vec2(-300, 0), 5);
    EXPECT_FALSE(off.disp().pressedMove);
    EXPECT_EQ(camera(off).gameObject().position(), start);
}

TEST(Banner, HiddenOnceAboveTheLineAndShownOnceBack) {
    Scenario s;
    eng::GameObject& cam = camera(s).gameObject();
    s.step(3);
    ASSERT_FALSE(s.disp().bannerHiden) << "the scene starts looking at the floor";
    EXPECT_EQ(s.ads().count("hideBanner"), 0u);

    // Lower edge at -7.52: just above the line.
    cam.setPosition(eng::Vec3(0, -7.52f + 5, -10));
    s.step(5);
    EXPECT_TRUE(s.disp().bannerHiden);
    EXPECT_EQ(s.ads().count("hideBanner"), 1u);

    // The lower edge is the camera's y less the half-height of 5, so the line lies between -7.53
    // and -7.52. The counts stay at one over five frames because the ads are called on a change,
    // not per frame.
    cam.setPosition(eng::Vec3(0, -7.53f + 5, -10));
    s.step(5);
    EXPECT_FALSE(s.disp().bannerHiden);
    EXPECT_EQ(s.ads().count("hideBanner"), 1u);
    EXPECT_EQ(s.ads().count("showBanner"), 1u);
}

TEST(SlowMotion, EndsAfterHalfAScaledSecondAndASecondBlastDoesNotLengthenIt) {
    for (bool secondBlast : {false, true}) {
        Scenario s;
        auto blast = [&] { game::startSlowMotion(s.scene()); };
        blast();
        // 0.5 scaled seconds at a quarter speed: 120 frames of 1/60 s.
        s.step(60);
        if (secondBlast) blast();
        // By frame 118 the timer has used 118 / 60 * 0.25 = 0.492 scaled seconds, so slow motion
        // still runs; four more frames pass 0.5. Had the blast at frame 60 restarted the timer,
        // the end would move to frame 180 and the checks below would fail.
        s.step(58);
        EXPECT_TRUE(s.disp().slowMotionGo);
        EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 0.25f);
        s.step(4);
        EXPECT_FALSE(s.disp().slowMotionGo) << "second blast " << secondBlast;
        EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 1);
        EXPECT_FLOAT_EQ(s.scene().clock().fixedDeltaTime(), 0.02f);
        EXPECT_FLOAT_EQ(s.disp().slowMotionTimer, 0);
    }
}

TEST(AdTimer, ReadyOnTheFrameAfterPassingFifty) {
    Scenario s;
    // 49.99 plus 1/60 is about 50.007, so a single frame passes fifty. The next one sets adReady
    // and puts the timer back to zero.
    s.disp().adTimer = 50 - 0.01f;
    s.step(1);
    EXPECT_GT(s.disp().adTimer, 50);
    EXPECT_FALSE(s.disp().adReady);
    s.step(1);
    EXPECT_TRUE(s.disp().adReady);
    EXPECT_FLOAT_EQ(s.disp().adTimer, 0);
    s.step(30);
    EXPECT_FLOAT_EQ(s.disp().adTimer, 0) << "the timer stands still while ready";
    s.disp().adReady = false;
    s.step(1);
    EXPECT_NEAR(s.disp().adTimer, 1.0f / 60, 1e-5);
}

}  // namespace
