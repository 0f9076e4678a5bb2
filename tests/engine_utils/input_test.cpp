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

}  // namespace
