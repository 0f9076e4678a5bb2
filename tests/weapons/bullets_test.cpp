// Bullets: what a hit does by the name of the weapon that fired it, one hit per bullet, and
// their life of 1.5 s.
#include <gtest/gtest.h>

#include <optional>

#include "items/metak1.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

// A bullet launched as a gun launches it, from `from` straight at the ragdoll's torso.
eng::GameObject* shoot(Scenario& s, eng::GameObject* ragdoll, eng::Vec2 offset, eng::GameObject* father) {
    eng::Vec2 at = torsoAt(ragdoll) + offset;
    eng::GameObject* b = s.scene().spawn("metak", eng::Vec3(at, 0));
    eng::Vec2 dir = (torsoAt(ragdoll) - at) / offset.length();
    b->get<eng::RigidBody>()->addForce(dir * 1500);
    b->get<game::metak1>()->father = father;
    return b;
}

TEST(Bullet, HurtsByTheNameOfItsFather) {
    struct Case {
        std::optional<std::string> father;  // none: no father
        int health;
    };
    for (const auto& [father, health] :
         {Case{"puska1(Clone)", 6}, Case{"puska9(Clone)", 6}, Case{"puska5(Clone)", 7}, Case{"puska8(Clone)", 7},
          Case{"tenk2(Clone)", 0}, Case{"tenk3(Clone)", 0}, Case{"tenk1(Clone)", 10}, Case{"puska1", 10},
          Case{"noz1(Clone)", 10}, Case{std::nullopt, 10}}) {
        SCOPED_TRACE(father.value_or("no father"));
        Scenario s;
        eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
        eng::GameObject* f = father ? &s.scene().create(*father) : nullptr;
        shoot(s, r, {-4, 0}, f);
        s.step(20);
        EXPECT_EQ(stickOf(r).health, health);
        // The cry and the blood come whatever the father.
        EXPECT_EQ(cries(s), 1u);
        EXPECT_EQ(splashes(s), 1u);
    }
}

TEST(Bullet, AFatherThatIsGoneDoesNoDamage) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    eng::GameObject& gun = s.scene().create("puska1(Clone)");
    shoot(s, r, {-4, 0}, &gun);
    s.scene().destroyImmediate(&gun);
    s.step(20);
    EXPECT_EQ(stickOf(r).health, 10);
    EXPECT_EQ(cries(s), 1u);
}

// Two parts in a row: only the first acts. A second bullet on the same ragdoll acts again.
TEST(Bullet, HitsOnlyOnceButEachBulletHits) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    eng::GameObject& gun = s.scene().create("puska2(Clone)");
    game::stick& st = stickOf(r);
    for (int shot = 1; shot <= 2; ++shot) {
        SCOPED_TRACE(shot);
        eng::GameObject* b = s.scene().spawn("metak", eng::Vec3(torsoAt(r) + eng::Vec2{-1, 0}, 0));
        auto* m = b->get<game::metak1>();
        m->father = &gun;
        m->onCollisionEnter(contactWith(*st.part(1)));
        m->onCollisionEnter(contactWith(*st.part(0)));
        EXPECT_TRUE(m->contact);
        EXPECT_EQ(st.health, 10 - 4 * shot);
        EXPECT_EQ(cries(s), size_t(shot));
        EXPECT_EQ(splashes(s), size_t(shot));
    }
}

TEST(Bullet, NotARagdollPartIsNoHit) {
    Scenario s;
    eng::GameObject* b = s.scene().spawn("metak", eng::Vec3(0, 0, 0));
    auto* m = b->get<game::metak1>();
    eng::GameObject& loose = s.scene().create("arm");  // tagged as nothing
    m->onCollisionEnter(contactWith(*s.scene().find("Zid1")));
    m->onCollisionEnter(contactWith(loose));
    EXPECT_FALSE(m->contact);
    EXPECT_EQ(splashes(s), 0u);
}

TEST(Bullet, LivesOneAndAHalfSecondsOfGameTime) {
    Scenario s;
    eng::Ref<eng::GameObject> b = s.scene().spawn("metak", eng::Vec3(0, 10, 0));
    s.stepSeconds(1.45f);
    EXPECT_TRUE(b);
    s.stepSeconds(0.1f);
    EXPECT_FALSE(b);
}

}  // namespace
