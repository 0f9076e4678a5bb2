// The rope tool: tying two things, the picks it keeps and refuses, cutting every rope at a thing,
// the upkeep that drops a rope whose end is gone, and each rope's own joint and line.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render.h"
#include "items/blast.h"
#include "items/bureExplode.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/items/cannon_helpers.h"
#include "world/rope_tool.h"

using namespace cannon_test;
namespace names = game::names;

namespace {

struct RopeScene {
    Scenario s;
    eng::Ref<eng::GameObject> a, b, c, e, f;

    RopeScene() {
        addThing(s, "thing", "Untagged", kBoxHalf);
        a = s.spawn("thing", {-4, -5.7f});
        b = s.spawn("thing", {-1, -5.7f});
        c = s.spawn("thing", {2, -5.7f});
        e = s.spawn("thing", {5, -5.7f});
        f = s.spawn("thing", {7, -5.7f});
        s.step(30);
    }
    game::display& d() { return s.disp(); }
    void mode(int m) {
        for (int i = 0; i < 3 && d().ropeMode != m; ++i) s.press("Rope");
        ASSERT_EQ(d().ropeMode, m);
    }
    void touch(const eng::Ref<eng::GameObject>& o) {
        s.touchDown(o->position().xy());
        s.release();
    }
    size_t ropes() {
        EXPECT_EQ(d().ropeList.size(), d().ropeList2.size());
        return d().ropeList.size();
    }
    bool rope(const eng::Ref<eng::GameObject>& first, const eng::Ref<eng::GameObject>& second) {
        for (size_t i = 0; i < ropes(); ++i)
            if (d().ropeList[i] == first && d().ropeList2[i] == second) return true;
        return false;
    }
    static size_t joints(const eng::Ref<eng::GameObject>& o) { return o->getAll<eng::DistanceJoint>().size(); }
    static size_t lines(const eng::Ref<eng::GameObject>& o) { return o->getAll<eng::LineRenderer>().size(); }
};

TEST(Rope, TouchingTwoThingsTiesTheFirstToTheSecond) {
    RopeScene r;
    r.mode(1);
    r.touch(r.a);
    EXPECT_EQ(r.d().preesedInstRope1, r.a);
    eng::Vec2 pa = r.a->position().xy(), pb = r.b->position().xy();
    r.touch(r.b);
    ASSERT_EQ(r.ropes(), 1u);
    EXPECT_TRUE(r.rope(r.a, r.b));
    EXPECT_FALSE(r.d().preesedInstRope1);
    EXPECT_FALSE(r.d().preesedInstRope2);

    auto* joint = r.a->get<eng::DistanceJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody().get(), r.b->get<eng::RigidBody>());
    // The grab of the second touch moved B to the finger first; the rope is as long as they
    // were apart at the tie, give or take that.
    EXPECT_NEAR(joint->distance(), eng::distance(pa, pb), 0.05f);
    auto* line = r.a->get<eng::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->sortingLayer, names::kLayerUi);
    EXPECT_EQ(line->sortingOrder, 50);
    EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.05f);
    EXPECT_EQ(line->startColor, eng::Color::white());
    EXPECT_EQ(line->endColor, eng::Color::white());
    EXPECT_EQ(line->material, r.d().lineMaterial);
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->points[0].xy(), r.a->position().xy());
    EXPECT_EQ(line->points[1].xy(), r.b->position().xy());
    EXPECT_EQ(r.lines(r.b), 0u);
}

// The tie's picks: the same thing twice keeps it picked; a first end that already draws a rope
// makes no second one (and the pick is dropped); being the second end of ropes is no limit.
TEST(Rope, PicksTheToolKeepsAndRefuses) {
    RopeScene r;
    r.mode(1);
    r.touch(r.a);
    r.touch(r.a);
    EXPECT_EQ(r.d().preesedInstRope1, r.a);
    r.touch(r.b);
    EXPECT_EQ(r.ropes(), 1u);

    r.touch(r.a);
    r.touch(r.c);
    EXPECT_EQ(r.ropes(), 1u) << "A already has its rope";
    EXPECT_FALSE(r.d().preesedInstRope1);
    EXPECT_EQ(r.joints(r.a), 1u);

    r.touch(r.c);
    r.touch(r.a);
    r.touch(r.e);
    r.touch(r.a);
    EXPECT_EQ(r.ropes(), 3u);
    EXPECT_TRUE(r.rope(r.c, r.a));
    EXPECT_TRUE(r.rope(r.e, r.a));
}

TEST(Rope, ChangingModeKeepsThePickUnlessItIsGone) {
    RopeScene r;
    r.mode(1);
    r.touch(r.a);
    r.mode(2);
    r.mode(0);
    r.touch(r.c);  // off: a touch is only a grab
    r.mode(1);
    r.touch(r.b);
    EXPECT_TRUE(r.rope(r.a, r.b));

    r.touch(r.c);
    r.s.scene().destroy(r.c.get());
    r.s.step();
    r.touch(r.e);
    EXPECT_EQ(r.ropes(), 1u) << "a pick that is gone is no pick";
    EXPECT_EQ(r.d().preesedInstRope1, r.e);
}

// Cutting at a thing cuts every rope it is an end of, and only those: each rope goes with its
// own joint and line, wherever they sit.
TEST(Rope, CuttingAtAThingCutsExactlyItsRopes) {
    RopeScene r;
    r.mode(1);
    for (auto [x, y] : {std::pair{&r.a, &r.b}, {&r.c, &r.a}, {&r.e, &r.f}, {&r.b, &r.c}}) {
        r.touch(*x);
        r.touch(*y);
    }
    ASSERT_EQ(r.ropes(), 4u);
    r.mode(2);
    r.touch(r.a);
    EXPECT_EQ(r.ropes(), 2u);
    EXPECT_TRUE(r.rope(r.e, r.f));
    EXPECT_TRUE(r.rope(r.b, r.c));
    EXPECT_EQ(r.joints(r.a), 0u);
    EXPECT_EQ(r.lines(r.a), 0u);
    // C lost its rope to A but B still holds C by B's own joint.
    EXPECT_EQ(r.joints(r.c), 0u);
    EXPECT_EQ(r.lines(r.c), 0u);
    ASSERT_EQ(r.joints(r.b), 1u);
    EXPECT_EQ(r.b->get<eng::DistanceJoint>()->connectedBody().get(), r.c->get<eng::RigidBody>());
    EXPECT_EQ(r.joints(r.e), 1u);
    EXPECT_EQ(r.lines(r.e), 1u);
    r.touch(r.a);  // nothing left there to cut
    EXPECT_EQ(r.ropes(), 2u);
}

// When an end leaves the world the rope goes at the next frame: out of the lists, its line and
// its joint off the first end. The first end is then as free as an untied thing: it can be tied
// again, and cutting that new rope cuts the new one.
TEST(Rope, AnEndThatIsGoneDropsItsRope) {
    RopeScene r;
    r.mode(1);
    r.touch(r.a);
    r.touch(r.b);
    r.touch(r.c);
    r.touch(r.e);
    r.s.scene().destroy(r.b.get());  // the bin or delete-all
    r.s.scene().destroy(r.c.get());  // the first end this time
    r.s.step(2);  // they go at the end of the first frame; the next frame's upkeep sees it
    EXPECT_EQ(r.ropes(), 0u);
    EXPECT_EQ(r.lines(r.a), 0u);
    EXPECT_EQ(r.joints(r.a), 0u);
    EXPECT_EQ(r.joints(r.e), 0u);

    r.touch(r.a);
    r.touch(r.f);
    ASSERT_TRUE(r.rope(r.a, r.f));
    EXPECT_EQ(r.joints(r.a), 1u);
    r.mode(2);
    r.touch(r.f);
    EXPECT_EQ(r.ropes(), 0u);
    EXPECT_EQ(r.joints(r.a), 0u);
}

// The upkeep and a tie in the very same frame: the line the upkeep removed no longer counts.
TEST(Rope, AFirstEndFreedThisFrameCanBeTiedThisFrame) {
    RopeScene r;
    game::display& d = r.d();
    game::ropeTieStep(d, *r.a);
    game::ropeTieStep(d, *r.b);
    ASSERT_EQ(r.ropes(), 1u);
    r.s.scene().destroyImmediate(r.b.get());
    game::ropeUpkeep(d);
    game::ropeTieStep(d, *r.a);
    game::ropeTieStep(d, *r.c);
    EXPECT_TRUE(r.rope(r.a, r.c));
    EXPECT_EQ(r.joints(r.a), 1u);
}

TEST(Rope, ThingsOnTopOfEachOtherGetTheShortestRope) {
    RopeScene r;
    r.b->setPosition(r.a->position());
    game::ropeTieStep(r.d(), *r.a);
    game::ropeTieStep(r.d(), *r.b);
    ASSERT_EQ(r.joints(r.a), 1u);
    EXPECT_FLOAT_EQ(r.a->get<eng::DistanceJoint>()->distance(), 0.005f);
}

// A rope needs a body at each end: a thing without one is no end, and the pick goes all the same.
TEST(Rope, NoRopeToAThingWithoutABody) {
    RopeScene r;
    eng::GameObject& marker = r.s.scene().create("marker");
    marker.setPosition(eng::Vec3(0, -3, 0));
    game::ropeTieStep(r.d(), *r.a);
    game::ropeTieStep(r.d(), marker);
    EXPECT_EQ(r.ropes(), 0u);
    EXPECT_EQ(r.joints(r.a), 0u);
    EXPECT_EQ(r.lines(r.a), 0u);
    EXPECT_FALSE(r.d().preesedInstRope1);
    EXPECT_FALSE(r.d().preesedInstRope2);
}

// A rope holds its ends no further apart than its length, goes slack when they come closer,
// and its line follows both ends frame by frame.
TEST(Rope, TheRopeHoldsGoesSlackAndItsLineFollows) {
    RopeScene r;
    r.mode(1);
    r.touch(r.a);
    r.touch(r.b);
    float length = r.a->get<eng::DistanceJoint>()->distance();
    auto* line = r.a->get<eng::LineRenderer>();
    r.mode(0);
    r.s.touchDown(r.b->position().xy());
    // Far out one way, then the other (clear of the bin), then back beside A, wherever A's
    // swing on the rope has taken it.
    for (int leg = 0; leg < 3; ++leg) {
        for (int i = 0; i < 30; ++i) {
            eng::Vec2 to = leg == 0 ? eng::Vec2{6, -3} : leg == 1 ? eng::Vec2{-6, -3} : r.a->position().xy() + eng::Vec2{1, 0.8f};
            r.s.dragTo(to, 1);
            EXPECT_LE(eng::distance(r.a->position().xy(), r.b->position().xy()), length + 0.1f);
            EXPECT_EQ(line->points[0], r.a->position());
            EXPECT_EQ(line->points[1], r.b->position());
        }
    }
    EXPECT_LT(eng::distance(r.a->position().xy(), r.b->position().xy()), length - 1) << "slack";
    r.s.release();
}

}  // namespace

namespace {

// A rope to a barrel, a pumpkin bomb or a poison flask goes in the frame it blows up: the thing
// is hidden with its colliders off until it is removed a second later, and a rope to it would
// end in empty air with the ragdoll dragging after nothing.
TEST(Rope, ARopeToAThingThatBlowsUpGoesInTheFrameOfTheBlast) {
    for (std::string_view what : {names::kBarrel, names::kPumpkin, names::kPoison}) {
        SCOPED_TRACE(what);
        Scenario s;
        eng::GameObject* ragdoll = landed(s, std::string(names::kStick), -4);
        const bool flask = what == names::kPoison;
        // The flask bursts when it lands; the others lie on the floor until lit.
        eng::Ref<eng::GameObject> thing = s.spawn(std::string(what), {3, flask ? 2.0f : -5.5f});
        if (!flask) s.step(30);
        eng::GameObject& head = part(ragdoll, game::ragdoll::kHeadPart);
        game::ropeTieStep(s.disp(), head);
        game::ropeTieStep(s.disp(), *thing);
        ASSERT_EQ(s.disp().ropeList.size(), 1u);
        if (auto* fuse = thing->get<game::bureExplode>()) fuse->light();

        int frames = 0;
        while (!game::blast::spent(thing.get()) && frames < 240) {
            s.step(1);
            ++frames;
        }
        ASSERT_LT(frames, 240) << "it went off";
        EXPECT_TRUE(thing) << "still there, hidden, until its removal";
        EXPECT_TRUE(s.disp().ropeList.empty()) << "the rope went in the frame of the blast";
        EXPECT_TRUE(s.disp().ropeList2.empty());
        EXPECT_TRUE(head.getAll<eng::DistanceJoint>().empty());
        EXPECT_TRUE(head.getAll<eng::LineRenderer>().empty());
    }
}

}  // namespace
