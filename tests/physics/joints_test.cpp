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
    EXPECT_NEAR(hinge.jointAngle(), bar.rotation(), 0.01f);
    EXPECT_NEAR(bar.position().y, 0, 0.01f) << "held up by the pin";
    hinge.setMotor({-45, 1000});
    w.steps(10);
    EXPECT_NEAR(bar.angularVelocity(), -45, 1) << "changed while running";

    hinge.setEnabled(false);
    w.steps(25);
    EXPECT_LT(bar.position().y, -0.5f) << "free, it falls";
    hinge.setEnabled(true);
    Vec2 pinned = bar.position();
    w.steps(25);
    EXPECT_NEAR(bar.position().y, pinned.y, 0.01f) << "pinned again where it was when re-enabled";
}

TEST(Joints, HingeLimitsBoundTheSwing) {
    World w;
    RigidBody& arm = w.box("arm", {1, 0}, {2, 0.2f});
    auto& hinge = arm.gameObject().add<HingeJoint>();
    hinge.setAnchor({-1, 0});  // the left end, on the world
    hinge.setLimits({-20, 10});
    hinge.setUseLimits(true);
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        w.steps(1);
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
    RigidBody& lower = w.box("lower", {0, -0.5f});  // overlapping its partner
    auto& hinge = lower.gameObject().add<HingeJoint>();
    hinge.setConnectedBody(&upper);
    w.steps(20);
    EXPECT_NEAR(lower.position().y, -0.5f, 0.01f) << "hangs on without being pushed out";

    upper.setEnabled(false);
    w.steps(10);
    EXPECT_LT(lower.position().y, -0.6f) << "its partner gone, it falls";
    lower.gameObject().setPosition(Vec2{0, -0.5f});
    lower.setVelocity({0, 0});
    upper.setEnabled(true);
    w.steps(20);
    EXPECT_NEAR(lower.position().y, -0.5f, 0.01f) << "joined again";

    w.scene->destroyImmediate(&upper.gameObject());
    w.steps(10);
    EXPECT_LT(lower.position().y, -0.6f);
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
    EXPECT_FLOAT_EQ(rope.distance(), 3) << "the length when it was made";

    ball.setVelocity({5, 0});
    w.steps(20);
    EXPECT_LT(distanceBetween(ball, post), 3.02f) << "held at its length";
    ball.setVelocity({-5, 0});
    w.steps(10);
    EXPECT_LT(distanceBetween(ball, post), 2.5f) << "slack is free";
    w.steps(30);
    EXPECT_GT(ball.position().x, 0.95f) << "and the two still collide";

    rope.setDistance(1.5f);
    ball.gameObject().setPosition(Vec2{4, 0});
    w.steps(20);
    EXPECT_LT(distanceBetween(ball, post), 1.55f) << "shortened while made";
}

TEST(Joints, DestroyingEitherEndIsSafe) {
    World w;
    RigidBody& a = w.box("a", {0, 0});
    RigidBody& b = w.box("b", {2, 0});
    auto& rope = a.gameObject().add<DistanceJoint>();
    rope.setConnectedBody(&b);
    auto& hinge = b.gameObject().add<HingeJoint>();
    hinge.setConnectedBody(&a);
    w.steps(2);
    w.scene->destroyImmediate(&b);  // the body alone: its joints go with it
    w.steps(2);
    w.scene->destroyImmediate(&a.gameObject());
    w.steps(2);
    EXPECT_EQ(w.physics().bodyCount(), 0u);
}

}  // namespace
