// Blood splashes: droplets of their own sizes flung their own ways, gone after two seconds of
// game time.
#include <gtest/gtest.h>

#include <set>

#include "engine/clock.h"
#include "ragdoll/blood.h"
#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

TEST(Blood, DropletsScatterWithTheirOwnSizes) {
    Scenario s;
    eng::GameObject* splash = s.scene().spawn("blood", eng::Vec3(0, -2, 0));
    ASSERT_NE(splash, nullptr);
    s.step(2);
    auto* b = splash->get<game::blood>();
    ASSERT_GE(b->childrens.size(), 5u);
    std::set<float> sizes;
    std::set<std::pair<int, int>> ways;
    for (auto& c : b->childrens) {
        eng::GameObject& drop = c->gameObject();
        float k = drop.localScale().x;
        EXPECT_GE(k, 0.2f);
        EXPECT_LE(k, 0.5f);
        EXPECT_EQ(drop.localScale().y, k);
        sizes.insert(k);
        eng::Vec2 v = c->attachedRigidbody()->velocity();
        ways.insert({int(v.x * 10), int(v.y * 10)});
    }
    EXPECT_EQ(sizes.size(), b->childrens.size());
    EXPECT_EQ(ways.size(), b->childrens.size());
}

TEST(Blood, GoneAfterTwoSecondsOfGameTime) {
    for (float scale : {1.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        Scenario s;
        s.scene().clock().setTimeScale(scale);
        eng::Ref<eng::GameObject> splash = s.scene().spawn("blood", eng::Vec3(0, -2, 0));
        double start = s.scene().clock().time();
        while (splash && s.scene().clock().time() - start < 5) s.step(1);
        EXPECT_FALSE(splash);
        EXPECT_NEAR(s.scene().clock().time() - start, 2.0, 2.0 * scale / 60 + 1e-3);
    }
}

}  // namespace
