// The exported world is the engine's world: loaded into a bare Box2D world it has the same
// bodies, joints and ignored pairs, and steps the same way.
#include <sstream>

#include "bench/raw_world.h"
#include "fixture.h"

using namespace eng;
using namespace physicstest;

TEST(Export, ABareBox2DWorldLoadsItAndStepsTheSame) {
    World w;
    w.floor(0);
    RigidBody& a = w.box("a", {0, 3}, {1, 0.5f}, 2);
    RigidBody& b = w.ball("b", {1, 3});
    auto& hinge = b.gameObject().add<HingeJoint>();
    hinge.setConnectedBody(&a);
    hinge.setUseLimits(true);
    hinge.setLimits({-30, 45});
    RigidBody& c = w.ball("c", {0.2f, 3.3f});
    w.physics().ignoreCollision(*a.gameObject().get<Collider>(), *c.gameObject().get<Collider>());
    a.setVelocity({1, 2});
    c.setAngularVelocity(90);
    w.steps(1);

    std::ostringstream json;
    w.physics().exportWorld(json);
    bench::RawWorld raw;
    std::string why;
    ASSERT_TRUE(raw.load(json.str(), &why)) << why;
    EXPECT_EQ(raw.world().GetJointCount(), 1);

    // Stepped side by side while nothing is fast, the two worlds agree (the ignored pair
    // overlaps from the start: it would be pushed apart if the filter were lost).
    for (int i = 0; i < 30; ++i) {
        w.steps(1);
        raw.step(kDt);
    }
    std::vector<b2Vec2> rawPositions;
    for (b2Body* body = raw.world().GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) rawPositions.push_back(body->GetPosition());
    std::vector<Vec2> ours;
    for (RigidBody* rb : {&a, &b, &c}) ours.push_back(rb->position());
    ASSERT_EQ(rawPositions.size(), 3u);
    for (const Vec2& p : ours) {
        bool found = false;
        for (b2Vec2 q : rawPositions) found |= std::fabs(p.x - q.x) < 1e-4f && std::fabs(p.y - q.y) < 1e-4f;
        EXPECT_TRUE(found) << p.x << ", " << p.y;
    }
}
