// The contact hazards: the poison flask, the cactus, the weight, the cauldron, the candle and
// the fire, each through real contacts in the sandbox where that can be staged, and through
// the contact handler itself where a test needs an exact speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

float tiltOf(const eng::GameObject* thing) { return std::abs(std::remainder(thing->rotation(), 360.0f)); }

// Dragged against the cauldron's side at the height of its wall, then lifted over the rim and
// let down into it: the cauldron rocks but never tips, and does its work.
TEST(Kazan, AFigureDraggedInFromTheSideLeavesItStandingAndIsTornApart) {
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        Scenario s;
        s.press("InventoryButton");  // the panel closed, out of the way
        eng::GameObject* pot = lying(s, "kazan", 2);
        eng::Ref<eng::GameObject> ragdoll = landed(s, "Stick", 2 + 5 * side);
        const eng::Vec2 rim = pot->position().xy() + eng::Vec2{0, 0.4f};
        float tilt = 0;
        bool torn = false;
        auto watch = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                s.step(1);
                tilt = std::max(tilt, tiltOf(pot));
                if (ragdoll && !stickOf(ragdoll.get()).joint) torn = true;
            }
        };
        s.touchDown(torsoAt(ragdoll.get()));
        s.dragTo(rim + eng::Vec2{0.9f * side, 0.3f}, 20);  // its legs against the pot's side
        watch(20);
        s.dragTo(rim + eng::Vec2{0, 1.6f}, 15);
        s.dragTo(rim + eng::Vec2{0, 0.8f}, 10);
        s.release();
        watch(150);
        EXPECT_LT(tilt, 30);
        EXPECT_LT(tiltOf(pot), 5) << "back on its feet";
        EXPECT_TRUE(torn) << "the cauldron did its work";
        EXPECT_FALSE(ragdoll) << "and the figure is gone";
    }
}

// Figures dropped onto the candle, a foot on it or beside it: it is pushed about but stays up.
TEST(Sveca, StoodOnItStaysUpright) {
    for (float offset : {-0.25f, -0.15f, 0.0f, 0.15f, 0.25f}) {
        SCOPED_TRACE(offset);
        Scenario s;
        eng::GameObject* candle = lying(s, "sveca", 0);
        s.spawn("Stick", {offset, -1.0f});
        float tilt = 0;
        for (int i = 0; i < 150; ++i) {
            s.step(1);
            tilt = std::max(tilt, tiltOf(candle));
        }
        EXPECT_LT(tilt, 30);
    }
}

// Knocked, the fire falls back onto its logs unless it is laid right over; its flames burn
// upward whichever way it lies.
TEST(Vatra, KnockedItFallsBackOntoItsLogsAndItsFlamesBurnUpward) {
    struct Knock {
        float degrees;
        bool rightsItself;
    };
    for (Knock knock : {Knock{50, true}, Knock{-70, true}, Knock{120, false}, Knock{180, false}, Knock{-100, false}}) {
        SCOPED_TRACE(knock.degrees);
        Scenario s;
        eng::GameObject* fire = s.spawn("vatra", {0, -4.5f});
        fire->setRotation(knock.degrees);
        eng::GameObject* flame = fire->findChild("flame");
        ASSERT_NE(flame, nullptr);
        for (int i = 0; i < 180; ++i) {
            s.step(1);
            ASSERT_LT(std::abs(std::remainder(flame->rotation(), 360.0f)), 0.01f) << "frame " << i;
        }
        if (knock.rightsItself) {
            EXPECT_LT(tiltOf(fire), 5);
        }
    }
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
