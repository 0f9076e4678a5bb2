/*
 * Runs small worlds to check what hinge, distance, weld and pivot joints allow their bodies to do,
 * and how a kinematic body follows its carrier. Each test builds its own World, places the bodies,
 * adds and connects the joint, then steps and compares poses, angles or speeds with bounds that
 * leave room for solver error. Placement comes before the joint because lengths and relative poses
 * are taken from where the bodies then stand. A step is 0.02 s, so 50 steps make one second.
 */
#include <algorithm>
#include <cmath>

#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

float distanceBetween(const RigidBody& a, const RigidBody& b) { return distance(a.position(), b.position()); }

TEST(Joints, HingeMotorTurnsTheBodyAndDisablingTheJointFreesIt) {
    World w;
    RigidBody& bar = w.box("bar", {0, 0}, {2, 0.2f});
    auto& hinge = bar.gameObject().add<HingeJoint>();  // pinned to the world at its centre
    hinge.setMotor({90, 1000});
    hinge.setUseMotor(true);
    w.steps(50);
    EXPECT_NEAR(bar.angularVelocity(), 90, 1);
    EXPECT_NEAR(bar.rotation(), 90, 3) << "one second at 90 degrees a second";
    // The other end is the world, which does not turn, so the joint angle and the bar's own
    // rotation must agree.
    EXPECT_NEAR(hinge.jointAngle(), bar.rotation(), 0.01f);
    EXPECT_NEAR(bar.position().y, 0, 0.01f) << "held up by the pin";
    hinge.setMotor({-45, 1000});
    w.steps(10);
    EXPECT_NEAR(bar.angularVelocity(), -45, 1) << "changed while running";

    hinge.setEnabled(false);
    w.steps(25);
    EXPECT_LT(bar.position().y, -0.5f) << "free, it falls";
    hinge.setEnabled(true);
    // Read before any step runs, so the check below measures against the place of re-enabling and
    // not against the first pin at the origin.
    Vec2 pinned = bar.position();
    w.steps(25);
    EXPECT_NEAR(bar.position().y, pinned.y, 0.01f) << "pinned again where it was when re-enabled";
}

TEST(Joints, HingeLimitsBoundTheSwing) {
    World w;
    RigidBody& arm = w.box("arm", {1, 0}, {2, 0.2f});
    auto& hinge = arm.gameObject().add<HingeJoint>();
    // The anchor is in the arm's own frame: centre x 1 plus -1 puts the pin at the world origin,
    // which the distance check below relies on.
    hinge.setAnchor({-1, 0});  // the left end, on the world
    hinge.setLimits({-20, 10});
    hinge.setUseLimits(true);
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        w.steps(1);
        // Keeps the minimum over the whole swing, so a brief overshoot past the -20 limit counts
        // too, not just the final angle.
        lowest = std::min(lowest, hinge.jointAngle());
    }
    EXPECT_NEAR(lowest, -20, 2);
    EXPECT_NEAR(distance(arm.position(), {0, 0}), 1, 0.01f) << "still on its pin";
    hinge.setUseLimits(false);
    w.steps(50);
    EXPECT_LT(hinge.jointAngle(), -45) << "without limits it swings down";
}

TEST(Joints, HingedBodiesDoNotCollideAndTheJointComesBackWithItsBody) {
    World w;
    RigidBody& upper = w.box("upper", {0, 0});
    upper.setBodyType(BodyType::Static);
    // Unit boxes with centres 0.5 apart overlap by half a metre, so a contact between them would
    // push the lower one away from its place.
    RigidBody& lower = w.box("lower", {0, -0.5f});  // overlapping its partner
    auto& hinge = lower.gameObject().add<HingeJoint>();
    hinge.setConnectedBody(&upper);
    w.steps(20);
    EXPECT_NEAR(lower.position().y, -0.5f, 0.01f) << "hangs on without being pushed out";

    upper.setEnabled(false);
    w.steps(10);
    EXPECT_LT(lower.position().y, -0.6f) << "its partner gone, it falls";
    lower.gameObject().setPosition(Vec2{0, -0.5f});
    // Speed left from the fall would disturb the check that follows, so it is cleared before the
    // partner returns.
    lower.setVelocity({0, 0});
    upper.setEnabled(true);
    w.steps(20);
    EXPECT_NEAR(lower.position().y, -0.5f, 0.01f) << "joined again";

    w.scene->destroyImmediate(&upper.gameObject());
    w.steps(10);
    EXPECT_LT(lower.position().y, -0.6f);
    // The hinge component outlives its partner; its setter must still be callable, and its angle
    // reads 0.
    hinge.setUseMotor(true);  // no joint to apply it to
    EXPECT_EQ(hinge.jointAngle(), 0);
}

TEST(Joints, DistanceJointLetsBodiesApproachButNotSeparate) {
    World w;
    RigidBody& post = w.box("post", {0, 0});
    post.setBodyType(BodyType::Static);
    RigidBody& ball = w.ball("ball", {3, 0});
    ball.setGravityScale(0);
    auto& rope = ball.gameObject().add<DistanceJoint>();
    rope.setConnectedBody(&post);
    // No step has run yet: the length is known as soon as the other body is connected.
    EXPECT_FLOAT_EQ(rope.distance(), 3) << "the length when it was made";

    ball.setVelocity({5, 0});
    // 5 m/s for 0.4 s would carry the ball 2 m further, to x = 5, if the rope did not hold it at
    // 3.
    w.steps(20);
    EXPECT_LT(distanceBetween(ball, post), 3.02f) << "held at its length";
    ball.setVelocity({-5, 0});
    w.steps(10);
    EXPECT_LT(distanceBetween(ball, post), 2.5f) << "slack is free";
    w.steps(30);
    // Half the post's width plus the ball's radius is 0.5 + 0.5 = 1, so the ball should stop near
    // x = 1. Unlike hinged bodies, roped ones still touch.
    EXPECT_GT(ball.position().x, 0.95f) << "and the two still collide";

    rope.setDistance(1.5f);
    ball.gameObject().setPosition(Vec2{4, 0});
    w.steps(20);
    EXPECT_LT(distanceBetween(ball, post), 1.55f) << "shortened while made";
}

// The relative pose of b in a's frame: where b's origin is, and how far it is turned.
struct Relative {
    Vec2 at;
    float turn = 0;
};
// Turning the offset back by a's rotation makes the result independent of how the pair has moved
// or turned together. With a turned 90 degrees and b one metre above it, at is (1, 0). The turn is
// a plain difference, not wrapped into a range.
Relative relative(const RigidBody& a, const RigidBody& b) {
    return {rotated(b.position() - a.position(), -a.rotation()), b.rotation() - a.rotation()};
}

TEST(Joints, AWeldHoldsTwoBodiesAsOnePieceThroughAThrowAndALanding) {
    World w;
    w.floor(-3);
    RigidBody& a = w.box("a", {0, 0});
    RigidBody& b = w.box("b", {1.2f, 0.4f}, {0.6f, 0.6f}, 0.5f);
    b.gameObject().setRotation(30.0f);
    auto& weld = a.gameObject().add<WeldJoint>();
    weld.setConnectedBody(&b);
    w.steps(1);
    ASSERT_TRUE(weld.made());
    const Relative start = relative(a, b);
    // Only a is thrown; b gets its motion through the weld.
    a.setVelocity({4, 6});
    a.setAngularVelocity(200);
    float worst = 0, worstTurn = 0;
    for (int i = 0; i < 200; ++i) {
        w.steps(1);
        Relative r = relative(a, b);
        worst = std::max(worst, distance(r.at, start.at));
        worstTurn = std::max(worstTurn, std::fabs(r.turn - start.turn));
    }
    // Guards the checks below: without a real descent they would prove nothing about the landing.
    EXPECT_LT(a.position().y, -1.5f) << "it came down";
    EXPECT_LT(worst, 1e-3f) << "the pair kept together through the flight and the landing";
    EXPECT_LT(worstTurn, 0.05f);
    EXPECT_LT(distance(relative(a, b).at, start.at), 1e-3f) << "and at rest";

    auto& toWorld = b.gameObject().add<WeldJoint>();  // and to the world: it hangs where it is
    w.steps(1);
    // Taken after the step that makes the second weld, so only later drift is measured.
    Vec2 held = b.position();
    w.steps(50);
    EXPECT_TRUE(toWorld.made());
    EXPECT_LT(distance(b.position(), held), 1e-3f);
}

TEST(Joints, ASpringStretchedAndLetGoSwingsAndComesToRest) {
    World w;
    RigidBody& post = w.box("post", {0, 0});
    post.setBodyType(BodyType::Static);
    RigidBody& bob = w.ball("bob", {0, -2}, 0.25f);
    // Without gravity the spring settles at its rest length instead of hanging below it.
    bob.setGravityScale(0);
    auto& spring = bob.gameObject().add<DistanceJoint>();
    spring.setConnectedBody(&post);
    spring.setSpring(2, 0.2f);
    w.steps(1);
    EXPECT_FLOAT_EQ(spring.distance(), 2) << "its rest length is the distance it was made at";
    bob.gameObject().setPosition(Vec2{0, -3});  // stretched by a metre
    bob.setVelocity({0, 0});
    float shortest = 10, longest = 0;
    int crossings = 0;
    // The starting offset from rest length, positive because the spring is stretched; the first
    // crossing is counted when the bob comes closer than 2.
    float last = 3 - 2;
    for (int i = 0; i < 100; ++i) {  // two seconds: four swings at 2 Hz
        w.steps(1);
        float d = distanceBetween(bob, post);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
        // The product is negative only when the offset changed sign since the last step: 0.1 then
        // -0.2 gives -0.02, one crossing. Each full swing has two, so asking for 4 in four swings
        // leaves room for damping.
        if ((d - 2) * last < 0) ++crossings;
        last = d - 2;
    }
    EXPECT_LT(shortest, 1.7f) << "it swings past its rest length";
    EXPECT_GE(crossings, 4) << "back and forth";
    EXPECT_LE(longest, 2 * DistanceJoint::kSpringLongest);
    w.steps(300);
    EXPECT_NEAR(distanceBetween(bob, post), 2, 0.02f) << "and settles";
    EXPECT_LT(bob.velocity().length(), 0.05f);
}

TEST(Joints, APivotAddedInPlayIsNoPartsOwnHinge) {
    World w;
    RigidBody& plank = w.box("plank", {0, 0}, {3, 0.3f});
    auto& own = plank.gameObject().add<HingeJoint>();
    auto& pivot = plank.gameObject().add<RevoluteJoint>();
    // Both joints sit on one object, so a lookup by type must tell them apart, whichever remains.
    EXPECT_EQ(plank.gameObject().get<HingeJoint>(), &own);
    w.scene->destroyImmediate(&own);
    EXPECT_EQ(plank.gameObject().get<HingeJoint>(), nullptr) << "the pivot is not taken for it";
    EXPECT_EQ(plank.gameObject().get<RevoluteJoint>(), &pivot);
    pivot.setMotor({180, 1000});
    pivot.setUseMotor(true);
    w.steps(100);
    // 180 degrees a second for two seconds is about 360; the rotation is not wrapped, so it can be
    // compared with 300.
    EXPECT_GT(plank.rotation(), 300) << "a pivot drives like a hinge";
}

// A frozen thing's parts go where the one in the finger goes, turned with it.
TEST(Bodies, ACarriedBodyKeepsItsPoseAgainstItsCarrier) {
    World w;
    RigidBody& lead = w.box("lead", {0, 0});
    RigidBody& part = w.box("part", {2, 1}, {0.5f, 0.5f});
    for (RigidBody* b : {&lead, &part}) b->setBodyType(BodyType::Kinematic);
    part.gameObject().setRotation(20.0f);
    w.steps(1);
    part.setCarrier(&lead);
    // The pose to keep is the one at the moment the carrier is set, so it is read before the lead
    // moves.
    const Relative start = relative(lead, part);
    for (int i = 0; i < 60; ++i) {
        lead.movePosition(Vec2{float(i) * 0.1f, float(i) * -0.05f});
        // Turning 3 degrees a step while moving makes the part follow an arc: copying the lead's
        // shift alone would fail.
        lead.moveRotation(float(i) * 3);
        w.steps(1);
        Relative r = relative(lead, part);
        ASSERT_LT(distance(r.at, start.at), 1e-3f) << "step " << i;
        ASSERT_NEAR(r.turn, start.turn, 0.05f) << "step " << i;
    }
    // The last pass has i = 59, and 59 * 3 = 177.
    EXPECT_NEAR(lead.rotation(), 177, 0.1f);
    part.setCarrier(nullptr);
    lead.movePosition({10, 10});
    w.steps(2);
    EXPECT_GT(distance(relative(lead, part).at, start.at), 1) << "let go of, it stays behind";

    part.setBodyType(BodyType::Dynamic);  // only a kinematic body is carried
    part.setGravityScale(0);
    // With no gravity and no speed, only being carried could move the part.
    part.setVelocity({0, 0});
    part.setCarrier(&lead);
    Vec2 before = part.position();
    lead.movePosition({0, 0});
    w.steps(2);
    EXPECT_LT(distance(part.position(), before), 1e-3f);
}

TEST(Joints, DestroyingEitherEndIsSafe) {
    World w;
    RigidBody& a = w.box("a", {0, 0});
    RigidBody& b = w.box("b", {2, 0});
    auto& rope = a.gameObject().add<DistanceJoint>();
    rope.setConnectedBody(&b);
    // Joints run both ways, so each body is the owner's end of some and the connected end of
    // others when it goes.
    auto& hinge = b.gameObject().add<HingeJoint>();
    hinge.setConnectedBody(&a);
    auto& weld = b.gameObject().add<WeldJoint>();
    weld.setConnectedBody(&a);
    auto& spring = a.gameObject().add<DistanceJoint>();
    spring.setConnectedBody(&b);
    spring.setSpring(3, 0.5f);
    w.steps(2);
    w.scene->destroyImmediate(&b);  // the body alone: its joints go with it
    // Steps after each removal would run into a joint still holding a body that is gone.
    w.steps(2);
    w.scene->destroyImmediate(&a.gameObject());
    w.steps(2);
    EXPECT_EQ(w.physics().bodyCount(), 0u);
}

}  // namespace
