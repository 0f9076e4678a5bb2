/*
 * Drives rigid bodies through small worlds and reads the outcome back from the body or its game
 * object. A test builds a World, configures bodies, issues commands such as movePosition or
 * addForce, calls w.steps to let them act, and then compares position, velocity or rotation.
 * Commands are given before the step that should carry them out, so the order of calls around
 * w.steps is part of what is tested. Expected speeds are written in terms of kDt, the step length
 * shared with the fixture. The later tests press a body against things that cannot move and check
 * the speed cap and cancelling.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

// NaN compares false with everything, so a plain range check such as x < 0 lets it through, while
// infinity passes a test for being positive. The setters have to reject both.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row of the move test. Gravity scale and damping are the influences that must not pull the
// body off its target or alter the resulting velocity.
struct MoveCase {
    const char* name;
    BodyType type;
    float gravityScale;
    float damping;
};

TEST(Bodies, MovePositionLandsOnTargetInOneStepAndKeepsThatVelocity) {
    const MoveCase cases[] = {
        {"dynamic", BodyType::Dynamic, 1, 0},
        {"dynamic, heavy gravity, damped", BodyType::Dynamic, 3, 2},
        {"kinematic", BodyType::Kinematic, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        RigidBody& rb = w.box("held", {0, 5});
        rb.setBodyType(c.type);
        rb.setGravityScale(c.gravityScale);
        rb.setLinearDamping(c.damping);
        // A step before the move leaves the dynamic bodies already falling, so the move has to
        // override an existing velocity and not merely start from rest. The start position is read
        // after this step for the same reason.
        w.steps(1);
        Vec2 from = rb.position();
        Vec2 target = from + Vec2{0.3f, -0.2f};
        rb.movePosition(target);
        w.steps(1);
        EXPECT_NEAR(rb.position().x, target.x, 1e-4f);
        EXPECT_NEAR(rb.position().y, target.y, 1e-4f);
        EXPECT_NEAR(rb.gameObject().position().x, target.x, 1e-4f) << "the object follows its body";
        Vec2 v = rb.velocity();
        // The velocity is the displacement divided by the step length. The tolerance is wider than
        // for positions because a position error e turns into e / kDt here.
        EXPECT_NEAR(v.x, 0.3f / kDt, 1e-2f);
        EXPECT_NEAR(v.y, -0.2f / kDt, 1e-2f);
    }
}

TEST(Bodies, MovePositionCallsInOneFrameReplaceEachOther) {
    World w;
    RigidBody& rb = w.box("held", {0, 5});
    rb.setGravityScale(0);
    rb.movePosition({9, 9});
    // Had the two targets been queued or summed, the body would end somewhere other than {1, 5};
    // the last call has to win.
    rb.movePosition({1, 5});
    w.steps(1);
    EXPECT_NEAR(rb.position().x, 1, 1e-4f);
    EXPECT_NEAR(rb.position().y, 5, 1e-4f);
}

TEST(Bodies, ForceActsForOneStepOnly) {
    // A mass of 1 alone could not tell a force from an acceleration. With 2.5 the expected speed
    // drops from 100 * kDt to 40 * kDt.
    for (float mass : {1.0f, 2.5f}) {
        World w;
        RigidBody& rb = w.box("pushed", {0, 5}, {1, 1}, mass);
        rb.setGravityScale(0);
        rb.addForce({100, 0});
        w.steps(1);
        EXPECT_NEAR(rb.velocity().x, 100 * kDt / mass, 1e-4f) << "mass " << mass;
        // Nothing is added for these steps. A force that stayed would bring the speed to four
        // times the first value, 400 * kDt at mass 1.
        w.steps(3);
        EXPECT_NEAR(rb.velocity().x, 100 * kDt / mass, 1e-4f) << "the force is gone after its step";
    }
}

TEST(Bodies, MassIsTheTotalWhateverTheShapes) {
    World w;
    // The boxes cover areas of 0.04 and 9, so a mass derived from area would differ 225 times.
    // Both are given mass 2, so the same push must give both 5 * kDt.
    RigidBody& small = w.box("small", {0, 5}, {0.2f, 0.2f}, 2);
    RigidBody& big = w.box("big", {5, 5}, {3, 3}, 2);
    big.gameObject().add<CircleCollider>(1.0f);  // more shapes, same mass
    for (RigidBody* rb : {&small, &big}) {
        rb->setGravityScale(0);
        rb->addForce({10, 0});
    }
    w.steps(1);
    EXPECT_NEAR(small.velocity().x, 10 * kDt / 2, 1e-4f);
    EXPECT_NEAR(big.velocity().x, 10 * kDt / 2, 1e-4f);
}

// A tall box tipped past the point where it falls over: with its weight in the middle it lies
// down, weighted at its base it stands up again. Its weight stays where it was put whatever
// changes the mass afterwards.
TEST(Bodies, AWeightedBaseStandsATippedBoxBackUp) {
    for (bool weighted : {false, true}) {
        SCOPED_TRACE(weighted);
        World w;
        w.floor(0);
        // The tipping angle is atan(half width / height of the weight above the base). With the
        // weight in the middle that is atan(0.3 / 1), about 17 degrees, so 25 falls over; with the
        // weight 0.9 lower it is atan(0.3 / 0.1), about 72 degrees, so 25 rights itself. The
        // centre at 1.05 lets the tilted corner, about 1.03 below it, clear the floor.
        RigidBody& rb = w.box("post", {0, 1.05f}, {0.6f, 2});
        if (weighted) rb.setCentreOfMass({0, -0.9f});
        // Set after the centre of mass: if recalculating the mass put the weight back in the
        // middle, the weighted box would fall and fail the check below.
        rb.setMass(3);
        rb.setFreezeRotation(false);
        rb.gameObject().setRotation(25);
        w.steps(200);
        // Folds whole turns away, so 359 degrees becomes -1 and then a tilt of 1. The result lies
        // between 0 and 180 whichever way the box went.
        float tilt = std::abs(std::remainder(rb.rotation(), 360.0f));
        if (weighted) {
            EXPECT_TRUE(rb.hasCentreOfMass());
            EXPECT_LT(tilt, 2);
        } else {
            EXPECT_GT(tilt, 80);
        }
    }
}

TEST(Bodies, BodiesFallAndStaticOnesStay) {
    World w;
    RigidBody& falling = w.box("falling", {0, 5});
    RigidBody& wall = w.box("wall", {5, 5});
    wall.setBodyType(BodyType::Static);
    w.steps(10);
    EXPECT_LT(falling.gameObject().position().y, 4.9f);
    // A static body is not integrated, so its height can be compared without the slack a simulated
    // one needs.
    EXPECT_FLOAT_EQ(wall.gameObject().position().y, 5);
}

TEST(Bodies, FrozenRotationKeepsTheAngleUnderTorque) {
    World w;
    RigidBody& free = w.box("free", {0, 5});
    RigidBody& frozen = w.box("frozen", {5, 5});
    frozen.setFreezeRotation(true);
    for (RigidBody* rb : {&free, &frozen}) {
        rb->setGravityScale(0);
        rb->addTorque(50);
    }
    w.steps(5);
    EXPECT_GT(free.rotation(), 1);
    EXPECT_FLOAT_EQ(frozen.rotation(), 0);
    // In Box2D a body with fixed rotation has zero inverse inertia, so torque cannot turn it.
    // Unfreezing has to restore the inertia, or the second torque would leave the angle at 0.
    frozen.setFreezeRotation(false);
    frozen.addTorque(50);
    w.steps(5);
    EXPECT_GT(frozen.rotation(), 1) << "unfrozen, it turns (and kept its mass)";
    EXPECT_NEAR(frozen.velocity().x, 0, 1e-6f);
}

TEST(Bodies, PoseSetByCodeReachesTheBodyBeforeTheNextStep) {
    World w;
    w.floor(0);
    RigidBody& rb = w.box("moved", {0, 0.5f});
    w.steps(5);
    rb.gameObject().setPosition(Vec2{20, 10});
    rb.gameObject().setRotation(30);
    // Read before any step: the body must already report the pose set on its object.
    EXPECT_NEAR(rb.position().x, 20, 1e-5f);
    w.steps(1);
    EXPECT_NEAR(rb.gameObject().position().x, 20, 1e-3f);
    EXPECT_LT(rb.gameObject().position().y, 10) << "woken up where it was put, and falling";
    EXPECT_NEAR(rb.rotation(), 30, 0.5f);
}

TEST(Bodies, ChildBodyUnderAMovedParentIsCarriedAlong) {
    World w;
    GameObject& root = w.object("root", {0, 0});
    GameObject& part = w.object("part", {1, 0}, &root);
    auto& rb = part.add<RigidBody>();
    rb.setGravityScale(0);
    part.add<BoxCollider>();
    w.steps(1);
    // Only the root moves, so the part's local x stays 1 and its world x becomes 11. If the body
    // kept its old pose at 1 and wrote it back, the part would end up at local x -9.
    root.setPosition(Vec2{10, 0});
    w.steps(1);
    EXPECT_NEAR(rb.position().x, 11, 1e-4f);
    EXPECT_NEAR(part.localPosition().x, 1, 1e-4f);
}

TEST(Bodies, NonFiniteValuesAreIgnored) {
    World w;
    w.floor(0);
    RigidBody& rb = w.box("victim", {0, 3});
    // A valid velocity comes first, so the check for 1 further down shows that the NaN call was
    // dropped and did not reset the velocity to zero.
    rb.setVelocity({1, 0});
    rb.setVelocity({kNaN, 0});
    rb.addForce({kInf, 0});
    rb.addTorque(kNaN);
    rb.movePosition({0, kNaN});
    rb.setMass(kNaN);
    // Finite but not a possible mass, so a check for finiteness alone would let it in. The mass
    // has to stay at the 1 it had.
    rb.setMass(-1);
    rb.setGravityScale(kInf);
    rb.setLinearDamping(kNaN);
    rb.setAngularVelocity(kInf);
    rb.gameObject().setPosition(Vec2{kNaN, 1});
    rb.gameObject().setRotation(kInf);
    // One bad component must reject the whole vector. Taking over just the valid y of 0 would
    // switch gravity off, which the check for a falling velocity would catch.
    w.physics().setGravity({kNaN, 0});
    w.steps(1);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-3f);
    EXPECT_FLOAT_EQ(rb.mass(), 1);
    EXPECT_TRUE(isFinite(rb.position()));
    EXPECT_LT(rb.velocity().y, 0) << "gravity still pulls";
    // Here the step length itself is the bad value, so step is called directly and not through
    // w.steps.
    w.physics().step(kNaN);
    w.physics().step(-1);
    EXPECT_TRUE(isFinite(rb.position()));
}

TEST(Bodies, ASmallShapeFarFromItsBodyStillGetsInertia) {
    // Box2D subtracts m*d^2 from the inertia about the origin; in floats that can reach zero.
    World w;
    GameObject& o = w.object("o", {0, 5});
    auto& rb = o.add<RigidBody>();
    GameObject& far = w.object("far", {300, 5}, &o);
    // For a unit mass the circle's own inertia is r * r / 2 = 0.000002, while m*d^2 is 90000.
    // Floats near 90000 are about 0.008 apart, so the small part is lost entirely in the sum and
    // the subtraction has nothing left to recover.
    far.add<CircleCollider>(0.002f);
    rb.addTorque(1);
    w.steps(2);
    EXPECT_TRUE(isFinite(rb.position()));
}

TEST(Bodies, DegenerateShapesMakeNoShapeAndNoCrash) {
    World w;
    GameObject& o = w.object("odd", {0, 0});
    o.add<RigidBody>();
    auto& zero = o.add<BoxCollider>(Vec2{0, 1});
    auto& negative = o.add<CircleCollider>(-1.0f);
    auto& nan = o.add<CapsuleCollider>(Vec2{kNaN, 1});
    // Three points on one line enclose no area, and the next polygon has too few points to enclose
    // any. Both must be turned down before a shape is made from them.
    auto& flat = o.add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
    auto& few = o.add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 1}});
    // Its size is positive and finite, yet too small to be given a shape, so a test for size > 0
    // is not enough.
    auto& tiny = o.add<BoxCollider>(Vec2{1e-4f, 1e-4f});
    auto& huge = o.add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {kInf, 0}, {0, 1}});
    w.steps(2);
    for (Collider* c : std::vector<Collider*>{&zero, &negative, &nan, &flat, &few, &tiny, &huge})
        EXPECT_FALSE(c->overlapPoint(o.position().xy() + c->offset())) << "no shape";
    // A scale of zero or NaN makes the same nothing, and a good scale brings shapes back.
    auto& good = o.add<CircleCollider>(0.5f);
    o.setLocalScale({0, 0});
    w.steps(1);
    EXPECT_FALSE(good.overlapPoint(o.position().xy()));
    // No step follows, so the overlap query itself has to see the restored scale.
    o.setLocalScale({1, 1});
    EXPECT_TRUE(good.overlapPoint(o.position().xy()));
}

}  // namespace

namespace {

struct PressCase {
    const char* name;
    Vec2 finger;  // relative to the resting box, held there for a second
    bool pinned;  // a second box lies between the held one and the floor
};

// A held body pushed at something that cannot give way stores no throw: once the pushing
// stops nothing leaps up, and a push sideways into the floor slides along it.
TEST(Bodies, MovePositionIntoWhatCannotGiveWayStoresNoThrow) {
    const PressCase cases[] = {
        {"straight into the floor", {0, -3}, false},
        {"into the floor and sideways", {4, -3}, false},
        {"far below the floor", {0, -40}, false},
        {"into a box on the floor", {0, -3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.floor(0);
        // The lower box is 0.5 high and centred at 0.25, so it rests on the floor with its top at
        // 0.5. The held box is 1 high and therefore starts at 1.0 on top of it, or at 0.5 when it
        // stands on the floor.
        RigidBody* under = c.pinned ? &w.box("under", {0, 0.25f}, {2, 0.5f}) : nullptr;
        RigidBody& rb = w.box("held", {0, c.pinned ? 1.0f : 0.5f}, {1, 1}, 2);
        // Lets the stack settle, so that rest is a true resting pose to measure the finger and the
        // later rise from.
        w.steps(20);
        Vec2 rest = rb.position();
        for (int i = 0; i < 50; ++i) {
            // The target is relative to the resting pose and not to the current one, so it stays
            // put while the body slides. With y at 3 below rest it lies under the floor and cannot
            // be reached.
            rb.movePosition(rest + c.finger);
            w.steps(1);
        }
        float fastest = 0, highest = rb.position().y;
        for (int i = 0; i < 30; ++i) {
            // No more moves are ordered from here on. Whatever the pushing stored up would now
            // come out as speed or height, in the held box or in the one beneath it, so both
            // speeds are watched.
            w.steps(1);
            fastest = std::max({fastest, rb.velocity().length(), under ? under->velocity().length() : 0.0f});
            highest = std::max(highest, rb.position().y);
        }
        EXPECT_LT(fastest, 1.0f);
        EXPECT_LT(highest, rest.y + 0.05f);
        if (c.finger.x > 0) {
            EXPECT_GT(rb.position().x, rest.x + 2) << "slid along the floor towards the finger";
        }
    }
}

TEST(Bodies, MovePositionSpeedCapAndCancel) {
    World w;
    RigidBody& rb = w.box("held", {0, 5});
    rb.setGravityScale(0);
    // The target is 10 away, so an uncapped move would need a speed of 10 / kDt. Capped at 5, the
    // first step covers only 5 * kDt.
    rb.movePosition({10, 5}, 5);
    w.steps(1);
    EXPECT_NEAR(rb.velocity().length(), 5, 1e-3f);
    EXPECT_NEAR(rb.position().x, 5 * kDt, 1e-4f);
    // At speed 5 the distance takes 2 / kDt steps. Any steps left over order a move to where the
    // body already is, and it must stay there without overshooting.
    for (int i = 0; i < 200; ++i) {
        rb.movePosition({10, 5}, 5);
        w.steps(1);
    }
    EXPECT_NEAR(rb.position().x, 10, 1e-3f) << "a far target is reached at the capped speed";

    // With no velocity and no gravity the body stays at x 10 by itself, so any change after the
    // next step could only come from the cancelled move towards x 0.
    rb.setVelocity({0, 0});
    rb.movePosition({0, 5});
    rb.cancelMove();
    w.steps(1);
    EXPECT_NEAR(rb.position().x, 10, 1e-4f) << "a cancelled move does nothing";
}

}  // namespace
