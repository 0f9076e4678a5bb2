// Letting go after a drag: the body keeps the speed it really moved with, never more than a
// throw, and never a speed the finger forced into the floor or into another body.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

constexpr float kThrow = game::stickPress::kThrowSpeed;

float fastestPart(eng::GameObject* r) {
    float best = 0;
    for (size_t i = 0; i < stickOf(r).childrens.size(); ++i)
        best = std::max(best, part(r, i).get<eng::RigidBody>()->velocity().length());
    return best;
}

float highestPart(eng::GameObject* r) {
    float best = -1e9f;
    for (size_t i = 0; i < stickOf(r).childrens.size(); ++i) best = std::max(best, partAt(r, i).y);
    return best;
}

struct FloorCase {
    const char* name;
    size_t part;      // taken by this body part
    eng::Vec2 finger; // held there, below the floor, for half a second
    bool collapsed;
};

// A ragdoll dragged into the ground and let go lies where it is instead of leaping away.
TEST(Throw, DraggedIntoTheFloorAndLetGoItStaysDown) {
    const FloorCase cases[] = {
        {"torso straight down", 1, {0, -9}, false},
        {"torso down and sideways", 1, {3, -9}, false},
        {"torso far below the view", 1, {-2, -14}, false},
        {"head into the floor", 0, {1, -8}, false},
        {"a collapsed figure by the torso", 1, {0, -9}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        eng::GameObject* r = landed(s, "Stick");
        if (c.collapsed) {
            stickOf(r).stayOff();
            s.step(90);
        }
        s.touchDown(partAt(r, c.part));
        s.dragTo(c.finger, 20);
        s.step(30);
        float top = highestPart(r);
        s.release();
        float fastest = 0, highest = top;
        for (int f = 0; f < 40; ++f) {
            s.step(1);
            fastest = std::max(fastest, fastestPart(r));
            highest = std::max(highest, highestPart(r));
        }
        // A figure pushed into a heap settles at a few units a second; a leap is 20 and more.
        EXPECT_LT(fastest, 8.0f);
        EXPECT_LT(highest, top + 0.5f);
    }
}

struct FlickCase {
    const char* name;
    eng::Vec2 by;  // the finger's last move, in world units over `frames`
    int frames;
    float expected;  // the finger's speed, up to a throw
};

// The speed after letting go is the speed the body moved with, up to a throw.
TEST(Throw, ItLeavesWithTheSpeedItMovedWithUpToAThrow) {
    const FlickCase cases[] = {
        {"a slow carry", {1, 0}, 12, 5},
        {"a brisk drag", {3, 0}, 12, 15},
        {"a flick", {6, 0}, 6, kThrow},
        {"a violent flick", {15, 0}, 3, kThrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        addThing(s, "thing");
        eng::GameObject* crate = s.spawn("thing", {-6, -3});
        s.touchDown({-6, -3});
        s.step(20);
        s.dragTo(eng::Vec2{-6, -3} + c.by, c.frames);
        s.release();
        eng::Vec2 v = crate->get<eng::RigidBody>()->velocity();
        // Frames come at 60 Hz and physics steps at 50, so the last step carried one frame's
        // finger move or two: the speed is that step's, between 5/6 and 5/3 of the finger's.
        EXPECT_GT(v.x, 0.8f * c.expected);
        EXPECT_LT(v.length(), std::min(1.7f * c.expected, 1.02f * kThrow));
    }
}

struct HangCase {
    const char* name;
    size_t part;
    eng::Vec2 lift;  // the finger's move after taking hold, in world units over `frames`
    int frames;
};

// A figure lifted by one part and held still hangs from the finger: the part held stays on the
// finger instead of being carried past it by the rest of the figure and springing back. Flicked
// afterwards, it is thrown as it was: the rest of the figure hanging on the part keeps it
// slower than a loose thing (a half to a quarter of a throw, slowest by a hand), and no faster
// than a throw.
TEST(Throw, AFigureHeldStillHangsFromTheFingerAndAFlickStillThrowsIt) {
    const HangCase cases[] = {
        {"by the head, quickly", game::ragdoll::kHeadPart, {0, 3}, 4},
        {"by the head, slowly", game::ragdoll::kHeadPart, {0, 3}, 30},
        {"by the torso, up and across", game::ragdoll::kTorsoPart, {-2, 2.5f}, 5},
        {"by a hand", game::ragdoll::kHandPart, {-1, 3}, 6},
        {"by a shin", 9, {0, 3.5f}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.press("InventoryButton");  // the panel closed: the bin up out of the way
        eng::GameObject* r = landed(s, "Stick2", -2);
        eng::Ref<eng::GameObject> figure = r;
        eng::GameObject& held = part(r, c.part);
        eng::Vec2 lo, hi;
        ASSERT_TRUE(held.get<eng::Collider>()->worldBounds(lo, hi));
        // Low in its box: the arms hang in front of the torso's upper half.
        s.touchDown({(lo.x + hi.x) * 0.5f, lo.y + 0.3f * (hi.y - lo.y)});
        ASSERT_TRUE(game::stickPress::isHeld(held));
        s.dragTo(held.position().xy() + c.lift, c.frames);
        ASSERT_TRUE(figure);
        const eng::Vec2 finger = s.screenToWorld(s.fingerScreen());
        s.stepSeconds(0.3f);
        float off = 0;
        for (int i = 0; i < 60; ++i) {
            s.step(1);
            off = std::max(off, eng::distance(held.position().xy(), finger));
        }
        EXPECT_LT(off, 0.1f);
        s.dragTo(finger + eng::Vec2{-6, 0}, 6);
        s.release();
        ASSERT_TRUE(figure);
        eng::Vec2 v = held.get<eng::RigidBody>()->velocity();
        EXPECT_LT(v.x, -0.2f * kThrow);
        EXPECT_LT(v.length(), 1.02f * kThrow);
    }
}

struct PushCase {
    const char* name;
    const char* kind;
    bool lying;
    eng::Vec2 from, to;  // the crate is taken at `from` and pushed to `to`
    int frames;
};

// A crate pushed through a ragdoll, down onto a lying one or fast sideways through the legs
// of a standing one, and let go, ends beside or on the body, not inside it.
TEST(Throw, ACratePushedThroughARagdollDoesNotEndInsideIt) {
    const PushCase cases[] = {
        {"down onto a lying figure's left", "Stick", true, {-0.6f, -1}, {-0.6f, -9}, 10},
        {"down onto a lying figure's middle", "Stick", true, {0, -1}, {0, -9}, 10},
        {"down onto a lying figure's right", "Stick", true, {0.7f, -1}, {0.7f, -9}, 10},
        {"fast through a tall figure's legs", "Stick3", false, {-4, -5}, {4, -5}, 3},
        {"through a tall figure's legs", "Stick3", false, {-4, -5}, {4, -5}, 6},
        {"through a figure's middle", "Stick2", false, {-4, -4}, {4, -4}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        eng::GameObject* r = landed(s, c.kind);
        if (c.lying) {
            stickOf(r).stayOff();
            s.step(90);
        }
        eng::GameObject* crate = s.spawn("crate", c.from);
        s.step(c.lying ? 1 : 60);
        s.touchDown(crate->position().xy());
        s.dragTo(c.from, 20);
        s.step(10);
        s.dragTo(c.to, c.frames);
        s.step(10);
        s.release();
        s.step(30);
        auto* box = crate->get<eng::Collider>();
        ASSERT_NE(box, nullptr);
        for (size_t i = 0; i < stickOf(r).childrens.size(); ++i) {
            auto* limb = part(r, i).get<eng::Collider>();
            EXPECT_FALSE(limb->overlapPoint(crate->position().xy())) << "part " << i;
            EXPECT_FALSE(box->overlapPoint(part(r, i).position().xy())) << "part " << i;
        }
        EXPECT_FALSE(crate->get<eng::RigidBody>()->bullet()) << "let go, the crate sweeps no more";
    }
}

}  // namespace
