/*
 * Checks which colliders overlapCircle and overlapPoint return, in what order, and how exact the
 * circle's edge is. The tests never step the world, so the answers must reflect what code has just
 * created, moved, switched off or destroyed. Results are compared by object name through names().
 */
#include <algorithm>

#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

// Keeps order and repeats, so comparing with a list also checks the order and that no collider
// comes twice.
std::vector<std::string> names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    return out;
}

TEST(Queries, OverlapCircleFindsLiveCollidersOnceInCreationOrder) {
    World w;
    GameObject& far = w.object("far", {10, 0});
    far.add<CircleCollider>(0.5f);
    GameObject& c = w.object("c", {1, 0});
    c.add<CapsuleCollider>(Vec2{0.5f, 2});  // three fixtures, one collider
    GameObject& a = w.object("a", {-1, 0});
    auto& ab = a.add<RigidBody>();
    ab.setGravityScale(0);
    a.add<BoxCollider>();
    GameObject& trigger = w.object("trigger", {0, 1});
    // Triggers count as found, unlike the disabled collider below.
    trigger.add<CircleCollider>(0.3f).setTrigger(true);
    GameObject& off = w.object("off", {0, -1});
    off.add<BoxCollider>().setEnabled(false);
    GameObject& b = w.object("b", {0, 0});
    b.add<CircleCollider>(0.2f);

    // c comes before a, and b is last though it lies at the centre: neither name nor distance
    // decides the order.
    EXPECT_EQ(names(w.physics().overlapCircle({0, 0}, 1.2f)),
              (std::vector<std::string>{"c", "a", "trigger", "b"}));
    EXPECT_EQ(names(w.physics().overlapCircle({0, 0}, 0.1f)), (std::vector<std::string>{"b"}));
    // A zero or NaN radius finds nothing, even though b covers the centre.
    EXPECT_TRUE(w.physics().overlapCircle({0, 0}, 0).empty());
    EXPECT_TRUE(w.physics().overlapCircle({0, 0}, std::numeric_limits<float>::quiet_NaN()).empty());
    // The box's corner is inside the box around the circle but not inside the circle.
    EXPECT_TRUE(w.physics().overlapCircle({-2.4f, 0.9f}, 0.5f).empty());
}

TEST(Queries, QueriesSeeWhereCodeJustPutThings) {
    World w;
    GameObject& o = w.object("o", {0, 0});
    o.add<RigidBody>();
    o.add<CircleCollider>(0.5f);
    // No rigid body here, so the test covers a collider moved on its own as well as one moved with
    // a body.
    GameObject& wall = w.object("wall", {0, 0});
    wall.add<BoxCollider>();
    o.setPosition(Vec2{5, 0});
    wall.setPosition(Vec2{-5, 0});
    EXPECT_EQ(names(w.physics().overlapCircle({5, 0}, 0.1f)), (std::vector<std::string>{"o"}));
    EXPECT_EQ(names(w.physics().overlapPoint({-5, 0})), (std::vector<std::string>{"wall"}));
    // Nothing may be left at the old place either.
    EXPECT_TRUE(w.physics().overlapPoint({0, 0}).empty());
}

TEST(Queries, DestroyedAndInactiveCollidersAreNotFound) {
    World w;
    GameObject& a = w.object("a", {0, 0});
    a.add<CircleCollider>();
    GameObject& b = w.object("b", {0, 0});
    b.add<CircleCollider>();
    GameObject& c = w.object("c", {0, 0});
    c.add<CircleCollider>();
    w.scene->destroyImmediate(&a);
    b.setActive(false);
    EXPECT_EQ(names(w.physics().overlapCircle({0, 0}, 1)), (std::vector<std::string>{"c"}));
    b.setActive(true);
    // b returns ahead of c: switching it off and on does not cost it its place in the order.
    EXPECT_EQ(names(w.physics().overlapCircle({0, 0}, 1)), (std::vector<std::string>{"b", "c"}));
}

}  // namespace

namespace {

// The circle is exact: a polygon's thin skin, which Box2D keeps around it for contacts, does
// not make a shape just outside the circle count as inside it.
TEST(Queries, OverlapCircleIsExactForEveryShape) {
    struct Row {
        const char* what;
        float gap;  // between the shape's edge and the circle; negative: overlapping
        bool found;
    };
    // A gap of 4 mm is thinner than the skin at Box2D's default settings, so a test that included
    // the skin would fail the first row.
    for (const Row& r : {Row{"just outside", 0.004f, false}, Row{"just inside", -0.004f, true}}) {
        SCOPED_TRACE(r.what);
        World w;
        // Each shape's nearest edge is 2 + gap from the centre.
        GameObject& box = w.object("box", {2.5f + r.gap, 0});
        // Half the width is 0.5, so the left edge is at 2.5 + gap - 0.5 = 2 + gap.
        box.add<BoxCollider>(Vec2{1, 1});
        GameObject& circle = w.object("circle", {0, -2.5f - r.gap});
        circle.add<CircleCollider>(0.5f);
        GameObject& poly = w.object("poly", {-2 - r.gap, 0});
        // The first vertex is the object's origin, so the triangle reaches towards the circle with
        // a single corner.
        poly.add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {-1, -0.5f}, {-1, 0.5f}});
        GameObject& capsule = w.object("capsule", {0, 2.5f + r.gap});
        // Height 1 puts the rounded lower end 0.5 below the centre, at 2 + gap.
        capsule.add<CapsuleCollider>(Vec2{0.4f, 1});
        auto found = names(w.physics().overlapCircle({0, 0}, 2));
        // All four shapes or none: one shape judged differently changes the count.
        EXPECT_EQ(found.size(), r.found ? 4u : 0u);
    }
}

}  // namespace
