// The contact hazards: the poison flask, the cactus, the weight, the cauldron, the candle and
// the fire, each through real contacts in the sandbox where that can be staged, and through
// the contact handler itself where a test needs an exact speed.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "items/Poison.h"
#include "items/Weight.h"
#include "items/bureExplode.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/blasts/blast_helpers.h"

using namespace blast_test;

namespace {

size_t cries(Scenario& s) { return s.mixer().count("cry1") + s.mixer().count("cry2"); }

TEST(Poison, BurstsWhereItLandsOnTheFloorOnly) {
    for (bool onFloor : {true, false}) {
        SCOPED_TRACE(onFloor ? "on the floor" : "on a crate");
        Scenario s;
        eng::GameObject* ragdoll = landed(s, "Stick4", 2);
        eng::GameObject* pumpkin = lying(s, "pumpkin", -2);
        if (!onFloor) lying(s, "crate", 0);
        eng::GameObject* flask = s.spawn("poison", {0, -3.5f});
        eng::Ref<eng::GameObject> flaskRef = flask;
        // The fall to the floor, or onto the crate.
        for (int frame = 0; frame < 60 && s.mixer().count("poisonBurst") == 0; ++frame) s.step(1);
        EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 1);  // the flask starts no slow motion
        s.stepSeconds(0.4f);
        EXPECT_EQ(s.mixer().count("poisonBurst"), onFloor ? 1u : 0u);
        EXPECT_EQ(stickOf(ragdoll).stay, !onFloor);
        EXPECT_EQ(pumpkin->get<game::bureExplode>()->exp != 0 || s.mixer().count("explosion") > 0, onFloor);
        ASSERT_TRUE(flaskRef);
        EXPECT_EQ(anyColliderOn(flask), !onFloor);
        EXPECT_EQ(anySpriteShown(flask), !onFloor);
        if (!onFloor) continue;
        EXPECT_GE(countCopies(s, "blood"), 1);
        eng::GameObject* flash = firstCopy(s, "explosion");
        ASSERT_NE(flash, nullptr);
        EXPECT_FLOAT_EQ(flash->localScale().x, 2);
        s.stepSeconds(1.0f);
        EXPECT_FALSE(flaskRef);
    }
}

TEST(Poison, BurstsOnceHoweverManyContactsBeginInAStep) {
    Scenario s;
    eng::GameObject* flask = s.spawn("poison", {0, 5});
    eng::Collision floor;
    floor.gameObject = &s.object("Zid1");
    auto* poison = flask->get<game::Poison>();
    poison->onCollisionEnter(floor);
    poison->onCollisionEnter(floor);
    EXPECT_EQ(s.mixer().count("poisonBurst"), 1u);
    EXPECT_EQ(countCopies(s, "explosion"), 1);
}

TEST(Cactus, PushesAlwaysAndHurtsOnlyAStandingRagdoll) {
    for (bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "standing" : "fallen");
        Scenario s;
        eng::GameObject* ragdoll = landed(s, "Stick", 0);
        if (!upright) stickOf(ragdoll).stayOff();
        int healthBefore = stickOf(ragdoll).health;
        // Carried into the figure from its right.
        eng::GameObject* cactus = lying(s, "cactus", 3);
        s.touchDown(cactus->position().xy());
        s.dragTo(stickOf(ragdoll).part(1)->position().xy(), 12);
        s.release();
        int lost = healthBefore - stickOf(ragdoll).health;
        if (upright) {
            EXPECT_GE(lost, 1);
            EXPECT_EQ(cries(s), size_t(lost));
        } else {
            EXPECT_EQ(lost, 0);
            EXPECT_EQ(cries(s), 0u);
        }
        // Thrown back off it, to the left, however it stood.
        s.step(20);
        EXPECT_LT(stickOf(ragdoll).part(1)->position().x, -1);
    }
}

struct Hit {
    eng::Vec2 velocity;
    bool knocksDown;
};

class WeightSpeed : public ::testing::TestWithParam<Hit> {};

TEST_P(WeightSpeed, KnocksDownOnlyAboveFourUpOrDownOrSixSideways) {
    Scenario s;
    eng::GameObject* ragdoll = landed(s, "Stick", 0);
    eng::GameObject* weight = s.spawn("weight", {8, 20});
    weight->get<eng::RigidBody>()->setVelocity(GetParam().velocity);
    eng::Collision hit;
    hit.gameObject = stickOf(ragdoll).part(game::ragdoll::kHeadPart);
    weight->get<game::Weight>()->onCollisionEnter(hit);
    EXPECT_EQ(stickOf(ragdoll).stay, !GetParam().knocksDown);
    EXPECT_EQ(countCopies(s, "blood"), GetParam().knocksDown ? 1 : 0);
    EXPECT_EQ(cries(s), GetParam().knocksDown ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Weight, WeightSpeed,
                         ::testing::Values(Hit{{0, 4}, false}, Hit{{0, -4}, false}, Hit{{6, 0}, false},
                                           Hit{{-6, 0}, false}, Hit{{5.9f, 3.9f}, false}, Hit{{0, 4.01f}, true},
                                           Hit{{0, -4.01f}, true}, Hit{{6.01f, 0}, true}, Hit{{-6.01f, 0}, true}));

TEST(Weight, DroppedOnAHeadKnocksTheRagdollDown) {
    Scenario s;
    eng::GameObject* ragdoll = landed(s, "Stick", 0);
    eng::Vec2 head = stickOf(ragdoll).part(game::ragdoll::kHeadPart)->position().xy();
    s.spawn("weight", head + eng::Vec2{0, 2.5f});
    s.stepSeconds(1);
    EXPECT_FALSE(stickOf(ragdoll).stay);
    EXPECT_EQ(cries(s), 1u);
}

TEST(Weight, AFallenRagdollIsLeftAlone) {
    Scenario s;
    eng::GameObject* ragdoll = landed(s, "Stick", 0);
    stickOf(ragdoll).stayOff();
    eng::GameObject* weight = s.spawn("weight", {8, 20});
    weight->get<eng::RigidBody>()->setVelocity({0, -10});
    eng::Collision hit;
    hit.gameObject = stickOf(ragdoll).part(game::ragdoll::kTorsoPart);
    weight->get<game::Weight>()->onCollisionEnter(hit);
    EXPECT_EQ(countCopies(s, "blood"), 0);
    EXPECT_EQ(cries(s), 0u);
}

TEST(Kazan, TearsARagdollApartOnceAndItVanishes) {
    Scenario s;
    eng::GameObject* pot = lying(s, "kazan", 0);
    eng::GameObject* ragdoll = s.spawn("Stick3", {0, -2.5f});
    eng::Ref<eng::GameObject> ragdollRef = ragdoll;
    s.stepSeconds(0.8f);
    game::stick& r = stickOf(ragdoll);
    EXPECT_FALSE(r.joint);
    EXPECT_FALSE(r.stay);
    EXPECT_TRUE(r.timer);
    // Collapsed first: the motors went off and the legs turn freely.
    for (size_t i : game::ragdoll::kFrozenParts) EXPECT_FALSE(r.part(i)->get<eng::RigidBody>()->freezeRotation());
    for (size_t i = 0; i < r.childrens.size(); ++i) EXPECT_EQ(r.part(i)->get<eng::HingeJoint>(), nullptr) << i;
    // Many parts fell in; the cauldron acted on the first.
    EXPECT_EQ(s.mixer().count("cauldron"), 1u);
    s.stepSeconds(2.1f);
    EXPECT_FALSE(ragdollRef);
    EXPECT_TRUE(pot->alive());
}

struct Burner {
    const char* name;
    int perStep;
};

class BurnsInSteps : public ::testing::TestWithParam<Burner> {};

TEST_P(BurnsInSteps, AtMostEveryHalfSecond) {
    const Burner& b = GetParam();
    Scenario s;
    lying(s, b.name, 0);
    eng::GameObject* ragdoll = s.spawn("Stick", {0, -1.5f});
    game::stick& r = stickOf(ragdoll);
    // Frames until it first burns, then 1.2 s of standing on it.
    for (int guard = 0; r.health == 10 && guard < 300; ++guard) s.step(1);
    ASSERT_LT(r.health, 10) << "never burned";
    std::vector<double> when{s.scene().clock().time()};
    int last = r.health;
    double start = when.front();
    while (s.scene().clock().time() - start < 1.2) {
        s.step(1);
        if (r.health != last) {
            EXPECT_EQ(last - r.health, b.perStep);
            last = r.health;
            when.push_back(s.scene().clock().time());
        }
    }
    ASSERT_TRUE(r.stay);
    ASSERT_EQ(when.size(), 3u);  // at 0, after 0.5 and after 1.0
    for (size_t i = 1; i < when.size(); ++i) {
        EXPECT_GE(when[i] - when[i - 1], 0.5 - 1e-6);
        EXPECT_LT(when[i] - when[i - 1], 0.6);
    }
    EXPECT_EQ(cries(s), when.size());
}

INSTANTIATE_TEST_SUITE_P(Hazards, BurnsInSteps, ::testing::Values(Burner{"sveca", 1}, Burner{"vatra", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
