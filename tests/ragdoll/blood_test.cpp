// Blood splashes: droplets of their own sizes flung their own ways, that pass through bodies
// but lie on the floor once they reach it, all gone after two seconds of game time.
#include <gtest/gtest.h>

#include <cmath>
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
    // In flight each drop points the way it goes, its tail behind it.
    s.step(1);
    for (auto& c : b->childrens) {
        eng::Vec2 v = c->attachedRigidbody()->velocity();
        float way = std::atan2(v.y, v.x) * eng::kRad2Deg;
        EXPECT_NEAR(std::remainder(c->gameObject().findChild("picture")->rotation() - way, 360.0f), 0, 12);
        EXPECT_EQ(c->gameObject().rotation(), 0) << "only the picture turns";
    }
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

// A splash on the ground lasts its two seconds: its droplets, flung and falling, stop on the
// floor's top and lie there (they used to fall through it and be swept away below); a body in
// their way is not pushed.
TEST(Blood, DropletsLieOnTheFloorUntilTheSplashGoes) {
    Scenario s;
    eng::GameObject* crate = s.spawn("crate", {0.5f, -5.5f});
    s.step(60);
    eng::Vec2 crateAt = crate->position().xy();
    eng::Ref<eng::GameObject> splash = s.scene().spawn("blood", eng::Vec3(0, -4, 0));
    splash->setActive(true);
    s.step(2);
    auto* b = splash->get<game::blood>();
    ASSERT_GE(b->childrens.size(), 5u);
    const float floorTop = -6;
    EXPECT_EQ(b->floorTop, floorTop);
    s.stepSeconds(1.5f);
    ASSERT_TRUE(splash);
    for (auto& c : b->childrens) {
        ASSERT_TRUE(c) << "every droplet is still there";
        eng::GameObject& drop = c->gameObject();
        float r = 0.25f * drop.localScale().y;
        EXPECT_NEAR(drop.position().y, floorTop + r, 0.02f) << "on the floor's top, not under it";
        // What is drawn is a splat lying flat, its underside on the floor's top.
        eng::GameObject* picture = drop.findChild("picture");
        ASSERT_NE(picture, nullptr);
        const eng::Sprite* lying = picture->get<eng::SpriteRenderer>()->sprite.get();
        ASSERT_EQ(lying, b->splat.get()) << "spread into a splat";
        EXPECT_NEAR(picture->position().y + lying->bounds().y * drop.localScale().y, floorTop, 0.02f);
        EXPECT_NEAR(std::remainder(picture->rotation(), 360.0f), 0, 0.01f) << "lying flat";
        EXPECT_LT(c->attachedRigidbody()->velocity().length(), 1e-3f) << "lying still";
        EXPECT_TRUE(c->isTrigger()) << "still pushes nothing";
    }
    EXPECT_LT(eng::distance(crate->position().xy(), crateAt), 0.01f) << "the crate was not pushed";
    // It fades over its last moments instead of going at once.
    auto drawn = [](eng::Collider& c) { return c.gameObject().findChild("picture")->get<eng::SpriteRenderer>(); };
    EXPECT_EQ(drawn(*b->childrens[0])->color.a, 1);
    s.stepSeconds(0.35f);
    for (auto& c : b->childrens) {
        float a = drawn(*c)->color.a;
        EXPECT_GT(a, 0);
        EXPECT_LT(a, 0.7f);
    }
    s.stepSeconds(0.25f);
    EXPECT_FALSE(splash) << "and they go with the splash";
}

}  // namespace
