#include <algorithm>

#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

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
    trigger.add<CircleCollider>(0.3f).setTrigger(true);
    GameObject& off = w.object("off", {0, -1});
    off.add<BoxCollider>().setEnabled(false);
    GameObject& b = w.object("b", {0, 0});
    b.add<CircleCollider>(0.2f);

    EXPECT_EQ(names(w.physics().overlapCircle({0, 0}, 1.2f)),
              (std::vector<std::string>{"c", "a", "trigger", "b"}));
    EXPECT_EQ(names(w.physics().overlapCircle({0, 0}, 0.1f)), (std::vector<std::string>{"b"}));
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
    GameObject& wall = w.object("wall", {0, 0});
    wall.add<BoxCollider>();
    o.setPosition(Vec2{5, 0});
    wall.setPosition(Vec2{-5, 0});
    EXPECT_EQ(names(w.physics().overlapCircle({5, 0}, 0.1f)), (std::vector<std::string>{"o"}));
    EXPECT_EQ(names(w.physics().overlapPoint({-5, 0})), (std::vector<std::string>{"wall"}));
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
    EXPECT_EQ(names(w.physics().overlapCircle({0, 0}, 1)), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
