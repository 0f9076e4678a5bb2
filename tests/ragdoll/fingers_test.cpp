// More than one finger: every finger presses the UI while the first one on the world keeps
// what it holds; a second finger on the world never takes anything from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics.h"
#include "engine/ui.h"
#include "items/top.h"
#include "world/names.h"
#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

eng::Vec2 centreOf(Scenario& s, const std::string& name) {
    return s.object(name).get<eng::UIRect>()->screenRect().center();
}

// A tap of a second finger: down, a frame, up, a frame.
void tap(Scenario& s, int finger, eng::Vec2 screen) {
    s.put(finger, screen);
    s.step(1);
    s.lift(finger);
    s.step(1);
}

TEST(SecondFinger, FiresTheGunOfTheRagdollTheFirstOneHolds) {
    Scenario s;
    eng::GameObject* shooter = landed(s, "Stick", -3);
    stickOf(shooter).puskaActive = true;
    stickOf(shooter).part(4)->child(1)->setActive(true);
    s.touchDown(torsoAt(shooter));
    ASSERT_TRUE(s.object("gunButton").activeSelf());
    tap(s, 1, centreOf(s, "gunButton"));
    EXPECT_EQ(s.mixer().count("gunshot"), 1u) << "exactly one shot";
    EXPECT_EQ(countNamed(s, "metak(Clone)"), 1u);
    EXPECT_EQ(s.disp().pressedInst.get(), stickOf(shooter).part(1)) << "the first finger still holds the torso";
    EXPECT_TRUE(game::stickPress::isHeld(*stickOf(shooter).part(1)));
}

TEST(SecondFinger, SpawnsFromASlotWhileTheFirstOneHolds) {
    Scenario s;
    addThing(s, "thing");
    eng::Ref<eng::GameObject> held = s.spawn("thing", {4, -5.6f});
    s.step(60);
    s.touchDown(held->position().xy());
    size_t before = s.disp().globalList.size();
    tap(s, 1, centreOf(s, "crateSlot"));
    EXPECT_EQ(s.disp().globalList.size(), before + 1);
    EXPECT_EQ(s.disp().pressedInst.get(), held.get());
    // And the thing still follows the first finger.
    s.dragTo({1, -3}, 20);
    s.step(10);
    EXPECT_NEAR(eng::distance(held->position().xy(), {1, -3}), 0, 0.1f);
}

// A second finger that lands on another thing, or slides over one, takes nothing: it is the
// first finger's partner in a gesture, and the held thing stays the first finger's.
TEST(SecondFinger, NeverTakesAThingNorStealsTheHeldOne) {
    Scenario s;
    addThing(s, "thing");
    eng::Ref<eng::GameObject> a = s.spawn("thing", {-3, -5.6f});
    eng::Ref<eng::GameObject> b = s.spawn("thing", {3, -5.6f});
    s.step(60);
    s.touchDown(a->position().xy());
    s.put(1, s.worldToScreen(b->position().xy()));
    s.step(1);
    EXPECT_FALSE(game::stickPress::isHeld(*b));
    EXPECT_EQ(s.disp().pressedInst.get(), a.get());
    // The first finger lifts, the second goes on moving: nobody takes anything.
    s.release();
    for (int i = 1; i <= 10; ++i) {
        s.move(1, s.worldToScreen(b->position().xy()) + eng::Vec2{float(i), 0});
        s.step(1);
    }
    EXPECT_FALSE(game::stickPress::isHeld(*a));
    EXPECT_FALSE(game::stickPress::isHeld(*b));
    EXPECT_FALSE(s.disp().pressedInst);
    s.lift(1);
    s.step(1);
}

// A finger is not a mouse pointer: a touch a few pixels above a lying pistol or knife, or
// beside a standing figure's torso, takes hold of it; one on the ground far from everything
// takes nothing.
TEST(Fingertip, ATouchJustBesideAThingTakesHoldOfIt) {
    struct Case {
        const char* thing;
        bool ragdoll;
    } cases[] = {{"puska1", false}, {"noz1", false}, {"Stick", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thing);
        Scenario s;
        eng::GameObject* root = s.spawn(c.thing, {2, -4});
        s.step(120);
        eng::GameObject* target = c.ragdoll ? stickOf(root).part(1) : root;
        std::vector<eng::Collider*> colliders = target->getInHierarchy<eng::Collider>();
        // 5 view pixels (one dp on this screen) off its outline, straight out from its middle.
        eng::Vec2 from = target->position().xy(), dir = c.ragdoll ? eng::Vec2{-1, 0} : eng::Vec2{0, 1};
        float pixel = eng::distance(s.screenToWorld({1, 0}), s.screenToWorld({0, 0}));
        eng::Vec2 p = from;
        auto gap = [&] {
            float d = 1e9f;
            for (eng::Collider* col : colliders) d = std::min(d, col->distanceTo(p));
            return d;
        };
        while (gap() < 5 * pixel) p = p + dir * (0.25f * pixel);
        s.touchDown(p);
        EXPECT_TRUE(game::stickPress::isHeld(*target));
        EXPECT_EQ(s.disp().pressedInst.get(), target);
        s.release();
        s.step(60);

        s.touchDown({-6, -6.5f});  // the ground, far from it
        EXPECT_FALSE(s.disp().pressedInst);
        s.release();
    }
}

// Finger 1 goes down `radius` pixels right of finger 0 and sweeps `degrees` about it
// (counter-clockwise as the player sees it) in `frames` steps, then lifts.
void twist(Scenario& s, float degrees, float radius = 120, int frames = 15) {
    eng::Vec2 centre = s.fingerScreen();
    auto around = [&](float d) {
        float r = d * eng::kDeg2Rad;
        return centre + eng::Vec2{std::cos(r), -std::sin(r)} * radius;
    };
    s.put(1, around(0));
    s.step(1);
    for (int i = 1; i <= frames; ++i) {
        s.move(1, around(degrees * float(i) / float(frames)));
        s.step(1);
    }
    s.lift(1);
    s.step(1);
}

float angleOf(eng::Vec2 v) { return std::atan2(v.y, v.x) * eng::kRad2Deg; }

// A twist turns the held thing by the angle the second finger swept, whole turns too; it keeps
// that angle while held and after, with no spin; the wheel turns it a notch at a time.
TEST(Twist, TurnsTheHeldThingByTheSweptAngleAndKeepsIt) {
    for (float degrees : {45.0f, -90.0f, 400.0f}) {
        SCOPED_TRACE(degrees);
        Scenario s;
        addThing(s, "thing");
        eng::Ref<eng::GameObject> t = s.spawn("thing", {0, -3});
        s.touchDown({0, -3});
        auto* body = t->get<eng::RigidBody>();
        float before = body->rotation();
        twist(s, degrees, 120, 30);
        s.step(10);
        EXPECT_NEAR(body->rotation() - before, degrees, 1) << "held on at the new angle";
        s.release();
        EXPECT_NEAR(body->angularVelocity(), 0, 1e-3f) << "no spin when let go";
    }
    Scenario s;
    addThing(s, "thing");
    eng::Ref<eng::GameObject> t = s.spawn("thing", {0, -3});
    s.touchDown({0, -3});
    auto* body = t->get<eng::RigidBody>();
    float before = body->rotation();
    s.game().input().wheel(s.fingerScreen(), 2);
    s.step(5);
    EXPECT_NEAR(body->rotation() - before, 2 * game::stickPress::kWheelTurn, 0.5f);
    s.release();
}

// The cannon's Part: a turned cannon fires along its new aim. Loaded, then taken by finger 0,
// lifted and twisted 45 degrees (clockwise: its muzzle, on the left, goes up) by finger 1, it
// fires while still held.
TEST(Twist, ATurnedCannonFiresAlongItsNewAim) {
    Scenario s;
    s.press("InventoryButton");
    eng::Ref<eng::GameObject> cannon = s.spawn(std::string(game::names::kCannon), {4, -5});
    eng::GameObject* ragdoll = landed(s, "Stick", -3);
    s.touchDown(torsoAt(ragdoll));
    s.dragTo(cannon->position().xy() + eng::Vec2{0, 0.3f}, 25);
    s.release();
    auto* top = cannon->get<game::top>();
    ASSERT_TRUE(top && top->topGo);
    s.step(20);
    auto* body = cannon->get<eng::RigidBody>();
    s.touchDown(cannon->position().xy() + eng::Vec2{0, 0.5f});
    ASSERT_TRUE(game::stickPress::isHeld(*cannon));
    s.dragTo({4, -2}, 10);
    float before = body->rotation();
    twist(s, -45);
    s.step(5);
    EXPECT_NEAR(body->rotation() - before, -45, 1);
    while (top->topGo) s.step(1);
    float aim = body->rotation();
    eng::Vec2 from = cannon->position().xy();
    eng::GameObject* fired = lastNamed(s, "Stick(Clone)");
    ASSERT_NE(fired, nullptr);
    s.step(2);
    eng::Vec2 momentum;
    for (eng::RigidBody* b : fired->getInHierarchy<eng::RigidBody>()) momentum += b->velocity() * b->mass();
    eng::Vec2 muzzle = eng::rotated({-1.5f, 0.7f}, aim + 10);
    EXPECT_NEAR(std::remainder(angleOf(momentum) - angleOf(muzzle), 360.0f), 0, 2) << "from " << from.x;
    s.release();
}

}  // namespace
