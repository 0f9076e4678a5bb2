// Rest: bodies that stay put are held in place for nothing, and whatever reaches them wakes
// them as it would have moved them awake. Most cases run twice, with rest and without, and
// must end the same.
#include <cmath>
#include <sstream>

#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

constexpr int kSettle = 400;  // steps: enough for anything here to come to rest

// Hears when touches begin and nothing else, so it keeps no one awake.
struct Enters : Behaviour {
    std::vector<std::string> others;
    void onCollisionEnter(const Collision& c) override { others.push_back(c.gameObject->name()); }
};

// Two boxes on the floor, one on the other, and a third beside them.
struct Stack {
    World w;
    RigidBody& low;
    RigidBody& top;
    RigidBody& beside;
    explicit Stack(bool rest)
        : low((w.floor(0), w.box("low", {0, 0.5f}))), top(w.box("top", {0, 1.5f})), beside(w.box("beside", {3, 0.5f})) {
        w.physics().setRest(rest);
        w.steps(kSettle);
    }
};

float drift(Vec2 a, Vec2 b) { return distance(a, b); }

TEST(Rest, StillBodiesRestWhereTheyLayAndWakeWithoutAJump) {
    Stack s(true);
    for (RigidBody* b : {&s.low, &s.top, &s.beside}) EXPECT_FALSE(b->isAwake()) << b->gameObject().name();
    EXPECT_EQ(s.w.physics().lastStep().resting, 3);
    Vec2 low = s.low.position(), top = s.top.position();
    EXPECT_NEAR(top.y - low.y, 1, 0.02f) << "resting on each other as they lay";
    s.w.steps(50);
    EXPECT_EQ(s.low.position(), low);
    EXPECT_EQ(s.top.position(), top);

    // Woken, the stack stays as it was: its contacts are there from the first step, with the
    // push they carried, so nothing sinks or jumps.
    s.w.physics().setRest(false);
    EXPECT_TRUE(s.low.isAwake());
    float worst = 0;
    for (int i = 0; i < 30; ++i) {
        s.w.steps(1);
        worst = std::max({worst, drift(s.low.position(), low), drift(s.top.position(), top)});
    }
    EXPECT_LT(worst, 0.005f);
}

// What reaches a resting stack, done to a stack with rest and one without: both end alike,
// and it did move what it should.
struct Reach {
    const char* name;
    void (*act)(Stack&);
    float (*moved)(Stack&, Vec2 low, Vec2 top);  // how far what it acts on went
};

TEST(Rest, WhatReachesARestingBodyMovesItAsIfItHadBeenAwake) {
    const Reach cases[] = {
        {"a push", [](Stack& s) { s.top.addForce({300, 0}); },
         [](Stack& s, Vec2, Vec2 top) { return drift(s.top.position(), top); }},
        {"a velocity", [](Stack& s) { s.beside.setVelocity({3, 0}); },
         [](Stack& s, Vec2, Vec2) { return s.beside.position().x - 3; }},
        {"the finger's move", [](Stack& s) { s.top.movePosition({0, 3}); },
         [](Stack& s, Vec2, Vec2 top) { return drift(s.top.position(), top); }},
        {"gravity turned round", [](Stack& s) { s.beside.setGravityScale(-1); },
         [](Stack& s, Vec2, Vec2) { return s.beside.position().y - 0.5f; }},
        {"a ball thrown at it", [](Stack& s) {
             RigidBody& ball = s.w.ball("ball", {-3, 0.6f}, 0.3f);
             ball.setVelocity({8, 0});
         },
         [](Stack& s, Vec2 low, Vec2) { return drift(s.low.position(), low); }},
        {"what it lay on taken away", [](Stack& s) { s.w.scene->destroy(&s.low.gameObject()); },
         [](Stack& s, Vec2, Vec2 top) { return drift(s.top.position(), top); }},
        {"what it lay on switched off", [](Stack& s) { s.low.gameObject().setActive(false); },
         [](Stack& s, Vec2, Vec2 top) { return drift(s.top.position(), top); }},
        {"what it lay on moved away by code", [](Stack& s) { s.low.gameObject().setPosition(Vec2{-5, 0.5f}); },
         [](Stack& s, Vec2, Vec2 top) { return drift(s.top.position(), top); }},
    };
    for (const Reach& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 ends[2][3];
        for (int rest = 0; rest < 2; ++rest) {
            Stack s(rest == 1);
            Vec2 low = s.low.position(), top = s.top.position();
            Ref<RigidBody> lowRef = &s.low;
            c.act(s);
            s.w.steps(40);
            EXPECT_GT(c.moved(s, low, top), 0.2f) << (rest ? "with rest" : "without rest");
            ends[rest][0] = lowRef && lowRef->gameObject().activeSelf() ? lowRef->position() : Vec2{};
            ends[rest][1] = s.top.position();
            ends[rest][2] = s.beside.position();
        }
        for (int i = 0; i < 3; ++i) EXPECT_LT(drift(ends[0][i], ends[1][i]), 0.05f) << "body " << i;
    }
}

TEST(Rest, AGroupWakesAsAWholeAndAJointMadeWakesBoth) {
    World w;
    w.floor(0);
    RigidBody& a = w.box("a", {0, 0.5f});
    RigidBody& b = w.box("b", {1.2f, 0.5f});
    RigidBody& c = w.box("c", {4, 0.5f});
    auto& hinge = b.gameObject().add<HingeJoint>();
    hinge.setConnectedBody(&a);
    hinge.setAnchor({-0.6f, 0});
    w.steps(kSettle);
    ASSERT_FALSE(a.isAwake());
    ASSERT_FALSE(b.isAwake());
    a.wakeUp();
    EXPECT_TRUE(b.isAwake()) << "joined to the woken one";
    EXPECT_FALSE(c.isAwake());

    w.steps(kSettle);
    ASSERT_FALSE(c.isAwake());
    auto& rope = c.gameObject().add<DistanceJoint>();
    rope.setConnectedBody(&b);
    EXPECT_TRUE(c.isAwake());
    EXPECT_TRUE(a.isAwake()) << "the rope joined them into one group";
}

TEST(Rest, ATouchIsToldOnceThoughItsBodiesRestAndWakeButANewOneIsTold) {
    World w;
    w.floor(0);
    RigidBody& box = w.box("box", {0, 0.5f});
    auto& heard = box.gameObject().add<Enters>();
    w.steps(kSettle);
    ASSERT_FALSE(box.isAwake());
    ASSERT_EQ(heard.others, std::vector<std::string>{"floor"});
    for (int i = 0; i < 3; ++i) {
        box.wakeUp();
        w.steps(kSettle);
        ASSERT_FALSE(box.isAwake());
    }
    EXPECT_EQ(heard.others.size(), 1u) << "still the same touch of the floor";

    w.box("dropped", {0, 2});
    w.steps(60);
    EXPECT_EQ(heard.others, (std::vector<std::string>{"floor", "dropped"}));
}

TEST(Rest, StaysGoOnAndTriggersStillFindRestingBodies) {
    World w;
    w.floor(0);
    // A body touching one whose stays someone hears keeps being heard.
    GameObject& warm = w.object("warm", {0, 0.25f});
    warm.add<BoxCollider>(Vec2{1, 0.5f});
    auto& stays = warm.add<Recorder>();
    w.box("onIt", {0, 1});
    RigidBody& away = w.box("away", {4, 0.5f});
    w.steps(kSettle);
    size_t before = stays.count("stay");
    w.steps(20);
    EXPECT_EQ(stays.count("stay"), before + 20) << "a stay every step";
    ASSERT_FALSE(away.isAwake());

    // A kinematic trigger swept across the resting body finds it.
    GameObject& zone = w.object("zone", {1, 0.5f});
    auto& zb = zone.add<RigidBody>();
    zb.setBodyType(BodyType::Kinematic);
    zone.add<BoxCollider>(Vec2{0.5f, 2}).setTrigger(true);
    auto& found = zone.add<Recorder>();
    zb.setVelocity({5, 0});
    w.steps(40);
    EXPECT_EQ(found.count("trigger"), 1u);
    EXPECT_EQ(found.events.at(0).other, "away");
}

TEST(Rest, TheExportShowsRestingBodiesAsTheDynamicBodiesTheyAre) {
    World w;
    w.floor(0);
    RigidBody& box = w.box("box", {0, 0.5f}, {1, 1}, 3);
    w.steps(kSettle);
    ASSERT_FALSE(box.isAwake());
    std::ostringstream out;
    w.physics().exportWorld(out);
    const std::string json = out.str();
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = json.find(what); at != std::string::npos; at = json.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"type\":\"static\""), 1u) << "the floor alone";
    EXPECT_EQ(count("\"type\":\"dynamic\""), 1u);
    EXPECT_EQ(count("\"awake\":true"), 1u);
    EXPECT_EQ(count("\"mass\":3,"), 1u);
}

// Whatever slides out from under a resting body, slowly or not, it does not stay in the air.
TEST(Rest, NothingIsLeftHangingWhenWhatItLayOnSlidesAway) {
    for (float speed : {0.3f, 0.8f, 3.0f}) {
        SCOPED_TRACE(speed);
        Stack s(true);
        ASSERT_FALSE(s.top.isAwake());
        s.low.setVelocity({speed, 0});
        s.w.steps(300);
        Vec2 top = s.top.position(), low = s.low.position();
        bool onFloor = std::fabs(top.y - 0.5f) < 0.03f;
        bool onLow = std::fabs(top.y - low.y - 1) < 0.03f && std::fabs(top.x - low.x) < 1;
        EXPECT_TRUE(onFloor || onLow) << "top at " << top.x << "," << top.y << ", low at " << low.x << "," << low.y;
    }
}

}  // namespace
