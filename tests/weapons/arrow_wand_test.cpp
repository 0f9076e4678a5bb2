// The arrow (flies at a ragdoll when it appears, strikes once, gone after 5 s) and the wand
// (held, it removes a touched ragdoll whole).
#include <gtest/gtest.h>

#include <cmath>

#include "items/Stapic.h"
#include "items/Strela.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

TEST(Arrow, FliesAtTheRagdollAndLeavesItFallen) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    s.spawn("strela", torsoAt(r) + eng::Vec2{-6, 0.3f});
    s.step(30);
    EXPECT_EQ(stickOf(r).health, 0);
    EXPECT_FALSE(stickOf(r).stay);
    EXPECT_EQ(cries(s), 1u);
    EXPECT_EQ(splashes(s), 1u);
    EXPECT_EQ(s.mixer().count("thunk"), 1u);
}

TEST(Arrow, StrikesOnlyItsFirstRagdollAndAFallenOneOnlyBleeds) {
    Scenario s;
    eng::GameObject* a = landed(s, "Stick", -2);
    eng::GameObject* b = landed(s, "Stick", 4);
    eng::GameObject* arrow = s.spawn("strela", {0, 10});
    auto* st = arrow->get<game::Strela>();
    // The floor first: still ready to strike.
    st->onCollisionEnter(contactWith(*s.scene().find("Zid1")));
    EXPECT_FALSE(st->contact);
    st->onCollisionEnter(contactWith(*stickOf(a).part(1)));
    st->onCollisionEnter(contactWith(*stickOf(b).part(1)));
    EXPECT_EQ(stickOf(a).health, 0);
    EXPECT_EQ(stickOf(b).health, 10);
    EXPECT_EQ(cries(s), 1u);

    // A second arrow on the fallen ragdoll: blood, no cry, no damage.
    auto* second = s.spawn("strela", {0, 10})->get<game::Strela>();
    second->onCollisionEnter(contactWith(*stickOf(a).part(0)));
    EXPECT_EQ(stickOf(a).health, 0);
    EXPECT_EQ(cries(s), 1u);
    EXPECT_EQ(splashes(s), 2u);
}

TEST(Arrow, IsGoneFiveSecondsAfterItAppeared) {
    Scenario s;
    eng::Ref<eng::GameObject> arrow = s.spawn("strela", {0, 2});
    s.stepSeconds(4.9f);
    EXPECT_TRUE(arrow);
    s.stepSeconds(0.2f);
    EXPECT_FALSE(arrow);
}

// With no ragdoll about it is loosed straight ahead, and points where it flies.
TEST(Arrow, FliesStraightAheadWithNoRagdollAndPointsAlongItsFlight) {
    Scenario s;
    eng::GameObject* arrow = s.spawn("strela", {-10, 8});
    s.step(10);
    eng::Vec2 v = arrow->get<eng::RigidBody>()->velocity();
    EXPECT_GT(v.x, 30);
    EXPECT_NEAR(arrow->rotation(), std::atan2(v.y, v.x) * eng::kRad2Deg, 1.5f);
    EXPECT_TRUE(arrow->get<eng::RigidBody>()->bullet());
}

struct Wand {
    Scenario s;
    eng::Ref<eng::GameObject> r;
    eng::GameObject* wand = nullptr;
    game::Stapic* st = nullptr;
    Wand() {
        r = landed(s, "Stick", kRagdollAt.x);
        wand = s.spawn("stapic", {-6, 0});
        st = wand->get<game::Stapic>();
    }
};

TEST(Wand, HeldItRemovesATouchedRagdollWholeWhateverItsState) {
    for (bool standing : {true, false}) {
        SCOPED_TRACE(standing);
        Wand w;
        if (!standing) stickOf(w.r.get()).deleteJoints();
        eng::Ref<eng::GameObject> leg = stickOf(w.r.get()).part(9);
        setHeld(*w.wand, true);
        w.st->onCollisionEnter(contactWith(*leg));
        w.s.step(1);
        EXPECT_FALSE(w.r);
        EXPECT_FALSE(leg);
        EXPECT_EQ(w.s.mixer().count("magic"), 1u);
    }
}

// Where the figure stood, a puff as big as the figure; it goes away by itself.
TEST(Wand, AVanishedFigureLeavesAPuffWhereItStood) {
    Wand w;
    eng::Vec2 lo, hi;
    ASSERT_TRUE(stickOf(w.r.get()).childrens[0]->worldBounds(lo, hi));
    eng::Vec2 top = hi, bottom = partAt(w.r.get(), 9);
    setHeld(*w.wand, true);
    w.st->onCollisionEnter(contactWith(*stickOf(w.r.get()).part(1)));
    w.s.step(1);
    ASSERT_FALSE(w.r);
    eng::GameObject* puff = lastNamed(w.s, "vanishPuff(Clone)");
    ASSERT_NE(puff, nullptr);
    EXPECT_NEAR(puff->position().x, bottom.x, 0.5f);
    EXPECT_GT(puff->position().y, bottom.y);
    EXPECT_LT(puff->position().y, top.y);
    EXPECT_GT(puff->localScale().x, 0.8f * (top.y - bottom.y));
    w.s.stepSeconds(1.5f);
    EXPECT_EQ(countNamed(w.s, "vanishPuff(Clone)"), 0u);
}

TEST(Wand, LyingItDoesNothing) {
    Wand w;
    w.st->onCollisionEnter(contactWith(*stickOf(w.r.get()).part(1)));
    w.s.step(1);
    EXPECT_TRUE(w.r);
}

// The gun in a hand hangs on the hand, which is tagged "stick" too: touching the gun must not
// take the hand off alone, leaving the figure's part list pointing at nothing.
TEST(Wand, TouchingTheGunInAHandLeavesTheRagdollWhole) {
    Wand w;
    game::stick& st = stickOf(w.r.get());
    eng::GameObject* hand = st.part(4);
    eng::GameObject* gun = hand->child(2);
    gun->setActive(true);
    st.puskaActive = true;
    setHeld(*w.wand, true);
    w.st->onCollisionEnter(contactWith(*gun));
    w.s.step(1);
    EXPECT_TRUE(w.r);
    EXPECT_NE(st.part(4), nullptr);
    EXPECT_EQ(w.s.mixer().count("magic"), 0u);
}

TEST(Wand, AimsWhileHeldWithoutOffset) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    eng::GameObject* wand = held(s, "stapic", torsoAt(r) + eng::Vec2{-5, 0});
    s.step(1);
    EXPECT_NEAR(std::remainder(wand->rotation(), 360.0f), 0, 2);
}

}  // namespace
