#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

std::vector<TouchPhase> phases(const eng::Input& in) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < in.touchCount(); ++i) out.push_back(in.touch(i).phase);
    return out;
}

TEST(Input, TouchGoesThroughItsPhasesAndIsGoneAfterEnded) {
    eng::Input in;
    in.fingerDown(0, {10, 20});
    in.newFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).position, Vec2(10, 20));

    in.newFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);

    in.fingerMove(0, {15, 20});
    in.newFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).position, Vec2(15, 20));

    in.fingerMove(0, {15, 20});  // a move to where it already is, is no move
    in.newFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);

    in.fingerUp(0, {16, 21});
    in.newFrame();
    ASSERT_EQ(in.touchCount(), 1);  // still counted on its last frame
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).position, Vec2(16, 21));

    in.newFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, TapBetweenTwoFramesIsSeenAsBeganThenEnded) {
    eng::Input in;
    in.fingerDown(0, {5, 5});
    in.fingerUp(0, {5, 5});
    in.newFrame();
    EXPECT_EQ(phases(in), std::vector{TouchPhase::Began});
    in.newFrame();
    EXPECT_EQ(phases(in), std::vector{TouchPhase::Ended});
    in.newFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, CancelledTouchIsReportedOnceThenGone) {
    eng::Input in;
    in.fingerDown(0, {1, 1});
    in.newFrame();
    in.fingerCancel(0);
    in.newFrame();
    EXPECT_EQ(phases(in), std::vector{TouchPhase::Cancelled});
    in.newFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, TouchesKeepTheOrderFingersWentDown) {
    eng::Input in;
    in.fingerDown(7, {1, 1});
    in.fingerDown(3, {2, 2});
    in.newFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).fingerId, 7);
    EXPECT_EQ(in.touch(1).fingerId, 3);

    in.fingerUp(7, {1, 1});
    in.newFrame();
    in.newFrame();
    // With the first finger gone, the second one becomes touch 0.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).fingerId, 3);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
}

TEST(Input, FingerComingBackBeforeItsEndWasSeenStartsANewTouch) {
    eng::Input in;
    in.fingerDown(0, {1, 1});
    in.newFrame();
    in.fingerUp(0, {1, 1});
    in.fingerDown(0, {9, 9});
    in.newFrame();
    EXPECT_EQ(phases(in), (std::vector{TouchPhase::Ended, TouchPhase::Began}));
    EXPECT_EQ(in.touch(1).position, Vec2(9, 9));
    in.fingerMove(0, {8, 8});  // moves the new touch, not the ended one
    in.newFrame();
    EXPECT_EQ(phases(in), std::vector{TouchPhase::Moved});
    EXPECT_EQ(in.touch(0).position, Vec2(8, 8));
}

TEST(Input, EventsForUnknownFingersAndBadPositionsAreIgnored) {
    eng::Input in;
    in.fingerMove(4, {1, 1});
    in.fingerUp(4, {1, 1});
    in.fingerCancel(4);
    in.fingerDown(1, {NAN, 0});
    in.newFrame();
    EXPECT_EQ(in.touchCount(), 0);

    in.fingerDown(1, {3, 3});
    in.newFrame();
    in.fingerMove(1, {INFINITY, 3});
    in.newFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touch(0).position, Vec2(3, 3));
}

// The observer hears what counts, in the order it came, the overlay's taps included: a replay
// of exactly these calls makes the same touches. What the input ignores it is not told.
TEST(Input, TheObserverHearsEveryEventThatCounts) {
    using K = eng::FingerEvent::Kind;
    eng::Input in;
    std::vector<eng::FingerEvent> heard;
    in.observer = [&](const eng::FingerEvent& e) { heard.push_back(e); };
    in.takeTouch = [](Vec2 p) { return p.y > 600; };

    in.fingerMove(4, {1, 1});       // nobody down: ignored
    in.fingerDown(0, {NAN, 1});     // ignored
    in.fingerDown(0, {10, 10});
    in.fingerDown(0, {12, 10});     // a repeated down is a move
    in.fingerDown(1, {10, 700});    // the overlay takes it ...
    in.fingerMove(1, {10, 100});    // ... and all that follows, out of the game's sight
    in.fingerUp(1, {10, 100});
    in.fingerUp(0, {NAN, NAN});     // a lift where the finger last was
    in.newFrame();
    EXPECT_EQ(in.touchCount(), 1) << "the taken finger never reached the game";
    struct Expected {
        K kind;
        int finger;
        Vec2 pos;
    };
    const Expected expected[] = {{K::Down, 0, {10, 10}}, {K::Move, 0, {12, 10}}, {K::Down, 1, {10, 700}},
                                 {K::Move, 1, {10, 100}}, {K::Up, 1, {10, 100}},  {K::Up, 0, {12, 10}}};
    ASSERT_EQ(heard.size(), std::size(expected));
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].kind, expected[i].kind);
        EXPECT_EQ(heard[i].finger, expected[i].finger);
        EXPECT_EQ(heard[i].pos, expected[i].pos);
    }
}

// A right click is no touch: it shows for one frame where it was, the overlay's part of the
// screen takes it, and the observer hears it either way.
TEST(Input, ARightClickShowsForOneFrame) {
    eng::Input in;
    std::vector<eng::FingerEvent> heard;
    in.observer = [&](const eng::FingerEvent& e) { heard.push_back(e); };
    in.takeTouch = [](Vec2 p) { return p.y > 600; };
    in.contextClick({10, 20});
    in.newFrame();
    EXPECT_TRUE(in.contextClicked());
    EXPECT_EQ(in.contextPosition(), (Vec2{10, 20}));
    EXPECT_EQ(in.touchCount(), 0);
    in.newFrame();
    EXPECT_FALSE(in.contextClicked());
    in.contextClick({10, 700});
    in.contextClick({NAN, 1});
    in.newFrame();
    EXPECT_FALSE(in.contextClicked()) << "taken by the overlay";
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].kind, eng::FingerEvent::Kind::Context);
}

TEST(Input, ClearForgetsEveryFinger) {
    eng::Input in;
    in.takeTouch = [](Vec2 p) { return p.y > 600; };
    in.fingerDown(0, {1, 1});
    in.fingerDown(1, {1, 700});
    in.newFrame();
    in.clear();
    EXPECT_EQ(in.touchCount(), 0);
    int heard = 0;
    in.observer = [&](const eng::FingerEvent&) { ++heard; };
    in.fingerMove(0, {2, 2});  // the fingers held through the clear belong to no one now
    in.fingerUp(1, {2, 2});
    in.newFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(heard, 0);
}

// What tells a tap, a drag and a long press apart: the time held, the way strayed, and the
// two flags that once set stay set. A long press is seen on exactly one frame, and a finger
// that has strayed past the slop never becomes one, even held still for long after.
TEST(Input, TouchesKnowHowLongAndHowFarAndWhetherTheyAreADragOrALongPress) {
    eng::Input in;
    eng::Screen screen;
    screen.pixelsPerDp = 2;  // the slop is 8 dp: 16 pixels
    in.setScreen(screen);
    in.fingerDown(0, {100, 100});
    in.fingerDown(1, {300, 100});
    in.newFrame(0.1f);
    EXPECT_EQ(in.touch(0).heldFor, 0) << "its first frame";
    int longPresses[2] = {0, 0};
    for (int frame = 1; frame <= 10; ++frame) {
        in.fingerMove(0, {100 + float(frame), 100});  // strays 10 px: 5 dp, within the slop
        if (frame == 2) in.fingerMove(1, {320, 100});  // 10 dp: a drag from here on
        if (frame == 3) in.fingerMove(1, {300, 100});  // back where it went down
        in.newFrame(0.1f);
        for (int i = 0; i < 2; ++i) longPresses[i] += in.touch(i).longPressBegan;
    }
    const eng::Touch& still = in.touch(0);
    EXPECT_NEAR(still.heldFor, 1.0f, 1e-5f);
    EXPECT_NEAR(still.travel, 5, 1e-4f);
    EXPECT_FALSE(still.dragging);
    EXPECT_TRUE(still.longPress);
    EXPECT_EQ(longPresses[0], 1);
    EXPECT_EQ(still.start, Vec2(100, 100));
    const eng::Touch& dragged = in.touch(1);
    EXPECT_TRUE(dragged.dragging) << "back at its start, it is still a drag";
    EXPECT_NEAR(dragged.travel, 10, 1e-4f);
    EXPECT_FALSE(dragged.longPress);
    EXPECT_EQ(longPresses[1], 0);
}

// The world hears only fingers that did not go down on the UI, in the order they went down.
TEST(Input, TheWorldsFingersAreThoseNotOnTheUi) {
    eng::Input in;
    in.fingerDown(5, {1, 1});
    in.fingerDown(6, {2, 2});
    in.fingerDown(7, {3, 3});
    in.newFrame();
    in.setOnUi(5);  // as the scene says on the first frame
    ASSERT_NE(in.worldTouch(0), nullptr);
    EXPECT_EQ(in.worldTouch(0)->fingerId, 6);
    EXPECT_EQ(in.worldTouch(1)->fingerId, 7);
    EXPECT_EQ(in.worldTouch(2), nullptr);
    in.newFrame();
    EXPECT_TRUE(in.touch(0).onUi) << "a finger on the UI stays one";
    EXPECT_EQ(in.worldTouch(0)->fingerId, 6);
    EXPECT_EQ(in.findTouch(7)->position, Vec2(3, 3));
    EXPECT_EQ(in.findTouch(8), nullptr);
}

// The view a display shows the game in: never less than 1280x720, 720 high and as wide as the
// display from 16:9 to the widest shape, 1280 wide and as tall as the display from 16:9 down to
// 4:3; outside those, as large as fits with bars, and a notch's inset that falls in a bar takes
// nothing from the view.
TEST(Screen, FitsTheViewToTheDisplay) {
    struct Case {
        Vec2 dp;
        eng::Insets safe;
        Vec2 view;
        float pixelsPerDp;
        eng::Insets inView;
    } cases[] = {
        {{915, 412}, {}, {720 * 915.0f / 412, 720}, 720 / 412.0f, {}},
        {{640, 360}, {20, 0, 20, 0}, {1280, 720}, 2, {20, 0, 20, 0}},
        {{1024, 768}, {0, 30, 0, 100}, {1280, 960}, 1.25f, {0, 30, 0, 100}},  // a 4:3 tablet: taller, no bars
        {{1280, 800}, {}, {1280, 800}, 1, {}},                                // 16:10
        {{1280, 1024}, {0, 30, 0, 0}, {1280, 960}, 1, {0, 0, 0, 0}},          // 5:4: bars of 32 dp above and below
        {{3000, 1000}, {300, 0, 0, 0}, {1728, 720}, 0.72f, {0, 0, 0, 0}},     // wider than 2.4: bars of 300 dp at the sides
        {{0, 0}, {}, {1280, 720}, 1, {}},                                     // no window yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dp.x) + "x" + std::to_string(c.dp.y));
        eng::Screen s = eng::Screen::fit(c.dp, 2.625f, c.safe, 2.4f);
        EXPECT_NEAR(s.size.x, c.view.x, 0.01f);
        EXPECT_NEAR(s.size.y, c.view.y, 0.01f);
        EXPECT_NEAR(s.pixelsPerDp, c.pixelsPerDp, 1e-4f);
        EXPECT_NEAR(s.safe.left, c.inView.left, 1e-3f);
        EXPECT_NEAR(s.safe.top, c.inView.top, 1e-3f);
        EXPECT_NEAR(s.safe.right, c.inView.right, 1e-3f);
        EXPECT_NEAR(s.safe.bottom, c.inView.bottom, 1e-3f);
    }
}

}  // namespace
