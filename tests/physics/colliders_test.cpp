/*
 * Checks which body a collider belongs to and what area its shape covers. A collider attaches to
 * the nearest enabled body on its own object or above it in the hierarchy, and is static when
 * there is none. Adding, enabling, disabling or reparenting changes that answer, and scaling
 * changes the shape. The checks mostly use attachedRigidbody and overlapPoint, often straight
 * after a change with no step between, so those calls must not return stale state.
 */
#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

TEST(Colliders, ColliderOnAChildAttachsToTheParentsBodyAndFallsWithIt) {
    World w;
    GameObject& parent = w.object("parent", {0, 5});
    auto& rb = parent.add<RigidBody>();
    GameObject& child = w.object("child", {2, 5}, &parent);
    auto& c = child.add<BoxCollider>(Vec2{0.5f, 0.5f});
    EXPECT_EQ(c.attachedRigidbody(), &rb);
    w.steps(10);
    EXPECT_TRUE(c.overlapPoint(child.position().xy())) << "the shape moved with the body";
    // Shows that the object really moved; the overlap check before it would also hold if nothing
    // had fallen.
    EXPECT_LT(child.position().y, 4.9f);
}

TEST(Colliders, AttachmentFollowsBodiesComingAndGoing) {
    World w;
    GameObject& top = w.object("top", {0, 5});
    auto& topBody = top.add<RigidBody>();
    GameObject& mid = w.object("mid", {0, 5}, &top);
    auto& c = mid.add<CircleCollider>();
    // A body added after the collider, on the same object, takes it over.
    auto& midBody = mid.add<RigidBody>();
    EXPECT_EQ(c.attachedRigidbody(), &midBody);
    // A disabled body counts as absent, so the search continues upwards to the one on top.
    midBody.setEnabled(false);
    EXPECT_EQ(c.attachedRigidbody(), &topBody) << "the next body up";
    topBody.setEnabled(false);
    EXPECT_EQ(c.attachedRigidbody(), nullptr) << "static";
    w.steps(5);
    // Both bodies are disabled, so five steps of gravity must leave the object exactly where it
    // was.
    EXPECT_FLOAT_EQ(mid.position().y, 5);
    EXPECT_TRUE(c.overlapPoint({0, 5}));
    midBody.setEnabled(true);
    EXPECT_EQ(c.attachedRigidbody(), &midBody);
    // Moving under a new parent moves the collider to that parent's body.
    midBody.setEnabled(false);
    topBody.setEnabled(true);
    GameObject& other = w.object("other", {10, 5});
    auto& otherBody = other.add<RigidBody>();
    // With midBody disabled there is nothing on the collider's own object to claim it, so the new
    // parent decides.
    mid.setParent(&other);
    EXPECT_EQ(c.attachedRigidbody(), &otherBody);
    w.scene->destroyImmediate(&other);
    w.steps(1);
    // Of the three bodies, otherBody went with its object and midBody was disabled, which leaves
    // topBody.
    EXPECT_EQ(w.physics().bodyCount(), 1u);
}

TEST(Colliders, AScaledCircleCollidesAtItsNewSize) {
    World w;
    w.floor(0);
    RigidBody& ball = w.ball("ball", {0, 3}, 0.5f);
    ball.gameObject().setLocalScale({2, 2});
    w.steps(150);
    EXPECT_NEAR(ball.position().y, 1.0f, 0.05f) << "resting on a radius of 1";
    // Scale is set, not multiplied onto the previous 2: the radius becomes 0.5 * 0.5 = 0.25, where
    // compounding would give 0.5.
    ball.gameObject().setLocalScale({0.5f, 0.5f});
    w.steps(150);
    EXPECT_NEAR(ball.position().y, 0.25f, 0.05f);
}

TEST(Colliders, ScalingAParentRebuildsTheShapesBelow) {
    World w;
    GameObject& root = w.object("root", {0, 0});
    GameObject& part = w.object("part", {1, 0}, &root);
    auto& c = part.add<BoxCollider>(Vec2{1, 1});
    EXPECT_FALSE(c.overlapPoint({2.5f, 0}));
    // At first the box covers x from 0.5 to 1.5. Doubling the parent moves its centre to 2 and its
    // half width to 1, so it covers 1 to 3: 2.5 comes inside and 0.5 lies outside.
    root.setLocalScale({2, 2});
    EXPECT_TRUE(c.overlapPoint({2.5f, 0})) << "centre at x 2, box 2 wide";
    EXPECT_FALSE(c.overlapPoint({0.5f, 0}));
}

TEST(Colliders, OutlinesOfEveryKindCoverWhatTheySay) {
    // One outline with probe points close to its edge on both sides, so a shape slightly too large
    // or too small is noticed.
    struct Case {
        const char* name;
        std::function<Collider&(GameObject&)> make;
        std::vector<Vec2> inside, outside;
    };
    std::vector<Vec2> twelve;
    // Twelve corners are more than the eight a Box2D polygon holds, so a single shape cannot carry
    // them. The probes on all four sides would reveal a part left out.
    for (int i = 0; i < 12; ++i) twelve.push_back(rotated({1, 0}, 30.0f * float(i)));
    // The capsule probes at {0.45, 1.45} and {1.45, 0.45} test the rounding. In the 1 by 3 capsule
    // the end cap has radius 0.5 around {0, 1}; the point is about 0.64 from there, so it is
    // outside although the bounding box contains it.
    const Case cases[] = {
        {"box", [](GameObject& o) -> Collider& { return o.add<BoxCollider>(Vec2{2, 1}); },
         {{0.9f, 0.4f}, {-0.9f, -0.4f}}, {{1.1f, 0}, {0, 0.6f}}},
        {"offset circle", [](GameObject& o) -> Collider& {
             auto& c = o.add<CircleCollider>(0.5f);
             c.setOffset({1, 0});
             return c;
         },
         {{1.4f, 0}}, {{0, 0}}},
        {"twelve-sided polygon", [&](GameObject& o) -> Collider& { return o.add<PolygonCollider>(twelve); },
         {{0.9f, 0}, {-0.9f, 0}, {0, 0.9f}, {0, -0.9f}, {0.6f, 0.6f}}, {{1.05f, 0}, {0.75f, 0.75f}}},
        {"tall capsule", [](GameObject& o) -> Collider& { return o.add<CapsuleCollider>(Vec2{1, 3}); },
         {{0, 1.45f}, {0.45f, 0}, {0, -1.45f}}, {{0.45f, 1.45f}, {0.55f, 0}}},
        {"wide capsule", [](GameObject& o) -> Collider& { return o.add<CapsuleCollider>(Vec2{3, 1}); },
         {{1.45f, 0}, {0, 0.45f}}, {{1.45f, 0.45f}, {0, 0.55f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject& o = w.object("o", {0, 0});
        Collider& col = c.make(o);
        // Probed without stepping first, so the shape has to exist as soon as the collider has
        // been added and given its offset.
        for (Vec2 p : c.inside) EXPECT_TRUE(col.overlapPoint(p)) << p.x << "," << p.y;
        for (Vec2 p : c.outside) EXPECT_FALSE(col.overlapPoint(p)) << p.x << "," << p.y;
    }
}

TEST(Colliders, ADisabledColliderCollidesWithNothing) {
    World w;
    w.floor(0);
    RigidBody& rb = w.box("box", {0, 0.5f});
    auto* c = rb.gameObject().get<BoxCollider>();
    w.steps(10);
    EXPECT_NEAR(rb.position().y, 0.5f, 0.02f);
    // The body stays enabled and keeps falling; it has merely lost its only shape.
    c->setEnabled(false);
    w.steps(20);
    EXPECT_LT(rb.position().y, 0.0f) << "falls through the floor";
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
}

}  // namespace
