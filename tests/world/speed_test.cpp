// The speed control: a long press on pause opens the four speeds, a pick runs the world at that
// time scale, a blast's slow motion ends back at the picked speed, and the pick is saved in a
// scene file and undone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/clock.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "items/bureExplode.h"
#include "tests/saves/saves_helpers.h"
#include "world/names.h"
#include "world/speed.h"

using namespace saves_test;
using eng::GameObject;
using eng::Vec2;

namespace {

// The finger held still on the pause button until its long press, then lifted.
void longPressPause(Scenario& s) {
    eng::Rect r = s.object("Pause").get<eng::UIRect>()->screenRect();
    s.touchDownScreen(r.center());
    s.step(32);
    s.release();
}

// How far a crate dropped from the middle of the room has fallen after each frame.
std::vector<float> fallen(float speed, int frames) {
    Scenario s;
    game::setSpeed(s.scene(), speed);
    GameObject* crate = s.spawn("crate", {0, 0});
    const float top = crate->position().y;
    std::vector<float> out{0};
    for (int i = 0; i < frames; ++i) {
        s.step(1);
        out.push_back(top - crate->position().y);
    }
    return out;
}

TEST(Speed, ALongPressOnPauseOpensTheSpeedsAndAPickRunsTheWorldThere) {
    Scenario s;
    const char* names[] = {"Speed025", "Speed05", "Speed1", "Speed2"};
    EXPECT_EQ(s.scene().find(names[0]), nullptr) << "hidden at first";
    longPressPause(s);
    EXPECT_FALSE(s.scene().clock().paused()) << "the long press is not a press";
    for (const char* n : names) ASSERT_NE(s.scene().find(n), nullptr) << n;
    EXPECT_EQ(s.object("Speed1").get<eng::Image>()->color, game::kChosenTile);
    s.press("Speed05");
    s.step(1);
    EXPECT_EQ(s.scene().find(names[0]), nullptr) << "closed by the pick";
    EXPECT_FLOAT_EQ(s.disp().speed, 0.5f);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(s.scene().clock().fixedDeltaTime(), 0.01f) << "a slower world steps in shorter steps";
    double before = s.scene().clock().time();
    s.step(60);
    EXPECT_NEAR(s.scene().clock().time() - before, 0.5, 1e-3) << "half a second of game time a second";

    // While the rope tool ties, the speeds stand in for its links (the two rows may share a place).
    s.press("Rope");
    ASSERT_TRUE(s.disp().linkButtons[0]->activeSelf());
    longPressPause(s);
    EXPECT_FALSE(s.disp().linkButtons[0]->activeSelf());
    s.press("Speed2");
    EXPECT_TRUE(s.disp().linkButtons[0]->activeSelf()) << "back when the speeds close";
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 2);
    EXPECT_FLOAT_EQ(s.scene().clock().fixedDeltaTime(), 0.02f) << "a faster one takes more steps, not longer ones";
}

// At half speed a falling crate covers half the distance a frame that it covers at full speed
// at the same moment of its fall, and the same fall over twice the frames. (Frames of 1/60 s
// and steps of 1/50 s meet every 12 frames: the distances are taken over such stretches.)
TEST(Speed, AtHalfSpeedAFallingCrateCoversHalfTheDistanceAFrame) {
    std::vector<float> full = fallen(1, 36), half = fallen(0.5f, 72);
    for (int f : {12, 24, 36}) {
        SCOPED_TRACE(f);
        // The same fall over twice the frames, but for what a step itself gets wrong: half-length
        // steps fall short of full-length ones by g t (0.02 - 0.01) / 2.
        const float t = float(f) / 60;
        EXPECT_NEAR(half[size_t(2 * f)], full[size_t(f)], 0.06f * t) << "the same fall over twice the frames";
        float perFrameFull = (full[size_t(f)] - full[size_t(f - 12)]) / 12;
        float perFrameHalf = (half[size_t(2 * f)] - half[size_t(2 * f - 24)]) / 24;
        EXPECT_NEAR(perFrameHalf / perFrameFull, 0.5f, 0.03f) << "half as far a frame";
    }
    EXPECT_GT(full[36], 1) << "it fell";
}

// A barrel's blast at half speed: its slow motion runs at a quarter and ends back at half.
TEST(Speed, ABlastsSlowMotionEndsBackAtThePickedSpeed) {
    Scenario s;
    game::setSpeed(s.scene(), 0.5f);
    GameObject* barrel = s.spawn(std::string(game::names::kBarrel), {2, -5});
    s.step(30);
    barrel->get<game::bureExplode>()->light();
    bool slowed = false;
    for (int i = 0; i < 1200 && !(slowed && !s.disp().slowMotionGo); ++i) {
        s.step(1);
        if (s.disp().slowMotionGo) {
            slowed = true;
            EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 0.25f);
        }
    }
    ASSERT_TRUE(slowed) << "the blast slowed the world";
    EXPECT_FALSE(s.disp().slowMotionGo);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 0.5f) << "back at the picked speed, not at 1";
    EXPECT_FLOAT_EQ(s.scene().clock().fixedDeltaTime(), 0.01f);
}

// The pick goes into a scene file and comes back from it; a file with a speed the game has not
// is refused; the pick is an act to undo and do again.
TEST(Speed, ThePickIsSavedLoadedAndUndone) {
    Scenario s;
    s.spawn("crate", {0, -5}, Scenario::Registry::Yes);
    game::chooseSpeed(s.scene(), 2);
    const std::string text = keeper(s).saveText();
    EXPECT_NE(text.find("\"scale\": 2"), std::string::npos);

    Scenario fresh;
    std::string why;
    ASSERT_TRUE(keeper(fresh).loadText(text, &why)) << why;
    EXPECT_FLOAT_EQ(fresh.disp().speed, 2);
    EXPECT_FLOAT_EQ(fresh.scene().clock().timeScale(), 2);
    std::string odd = text;
    odd.replace(odd.find("\"scale\": 2"), 10, "\"scale\": 3");
    EXPECT_FALSE(keeper(fresh).loadText(odd, &why));
    EXPECT_NE(why.find("time.scale: not a speed this game runs at"), std::string::npos) << why;

    ASSERT_TRUE(keeper(s).undo());
    s.step(1);
    EXPECT_FLOAT_EQ(s.disp().speed, 1);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 1);
    ASSERT_TRUE(keeper(s).redo());
    s.step(1);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 2);
}

}  // namespace
