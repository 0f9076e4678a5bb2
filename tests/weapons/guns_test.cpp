// Held guns and tanks: they turn towards the nearest ragdoll and fire every half second while
// held, and only while held; the melee-only items never fire.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio.h"
#include "items/metak1.h"
#include "items/puska.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

constexpr eng::Vec2 kHoldAt{-4, -1};

eng::GameObject* lastBullet(Scenario& s, const std::string& name = "metak(Clone)") { return lastNamed(s, name); }

TEST(Gun, FiresEveryHalfSecondWhileHeldAndStopsWhenLetGo) {
    Scenario s;
    eng::GameObject* gun = held(s, "puska1", kHoldAt);
    size_t before = s.mixer().count("gunshot");
    // The interval is passed about every 31st frame of 1/60 s.
    s.step(25);
    EXPECT_EQ(s.mixer().count("gunshot"), before);
    s.step(10);
    EXPECT_EQ(s.mixer().count("gunshot"), before + 1);
    EXPECT_EQ(countNamed(s, "metak(Clone)"), 1u);
    s.step(90);
    EXPECT_EQ(s.mixer().count("gunshot"), before + 4);

    s.release();
    landed(s, "Stick", kRagdollAt.x);  // a ragdoll appears: a gun on the floor neither turns to it nor fires
    EXPECT_EQ(s.mixer().count("gunshot"), before + 4);
    EXPECT_EQ(gun->get<game::puska>()->rot_z, 0);
    EXPECT_EQ(gun->get<game::puska>()->diff, eng::Vec3());
}

TEST(Gun, WithNoRagdollFiresStraightAlongItsRotationFromTheMuzzle) {
    Scenario s;
    eng::GameObject* gun = held(s, "puska7", kHoldAt);
    gun->setRotation(30);
    s.step(31);
    eng::GameObject* b = lastBullet(s);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(gun->rotation(), 30, 1e-3f);
    EXPECT_NEAR(b->rotation(), 30, 1e-3f);
    s.step(1);
    // Away from the gun's origin through the muzzle, which sits a little above its line.
    eng::Vec2 v = b->get<eng::RigidBody>()->velocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * eng::kRad2Deg, 30 + std::atan2(0.05f, 0.55f) * eng::kRad2Deg, 0.5f);
    // 1500 for one 0.02 s step on the bullet's 0.5 kg: 60 m/s.
    EXPECT_NEAR(v.length(), 60, 1);
    EXPECT_EQ(b->get<game::metak1>()->father.get(), gun);
    EXPECT_TRUE(b->get<eng::RigidBody>()->bullet());
}

TEST(Gun, TurnsToTheNearestTorsoAtOnce) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    // Level with the torso, to the left of it: 0 degrees; right over it: -90; to its right: 180.
    for (auto [offset, angle] : {std::pair{eng::Vec2{-6, 0}, 0.0f}, std::pair{eng::Vec2{0, 3}, -90.0f},
                                 std::pair{eng::Vec2{5, 0}, 180.0f}}) {
        SCOPED_TRACE(angle);
        eng::GameObject* gun = held(s, "puska2", torsoAt(r) + offset);
        s.step(1);
        EXPECT_NEAR(std::remainder(gun->rotation() - angle, 360.0f), 0, 2);
        s.release();
        s.scene().destroyImmediate(gun);
    }
}

// Which way a thing's own "up" points in the world, its mirroring included.
eng::Vec2 upOf(const eng::GameObject* thing) { return thing->transformPoint({0, 1}) - thing->transformPoint({0, 0}); }

// Held things drawn pointing right turn to a ragdoll on their left mirrored, never upside down;
// let go, they come to rest on the floor the right way up.
TEST(Gun, AimingLeftItIsMirroredAndRestsTheRightWayUp) {
    for (const char* name : {"tenk3", "tenk1", "puska1", "puska9", "noz1", "stapic"}) {
        SCOPED_TRACE(name);
        Scenario s;
        s.press("InventoryButton");  // the panel closed, out of the way
        eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
        eng::GameObject* thing = held(s, name, torsoAt(r) + eng::Vec2{4, 1.5f});
        s.step(2);
        EXPECT_GT(std::abs(std::remainder(thing->rotation(), 360.0f)), 90) << "aims left";
        EXPECT_GT(upOf(thing).y, 0);
        EXPECT_LT(thing->lossyScale().y, 0) << "mirrored";
        // Over its head to its other side (not through it: a gun would go into its hand), where
        // it is the right way round again; and back.
        const eng::Vec2 body = torsoAt(r);
        s.dragTo(body + eng::Vec2{4, 3}, 10);
        s.dragTo(body + eng::Vec2{-5, 3}, 20);
        s.dragTo(body + eng::Vec2{-5, 1.5f}, 10);
        s.step(2);
        EXPECT_GT(upOf(thing).y, 0);
        EXPECT_GT(thing->lossyScale().y, 0);
        s.dragTo(body + eng::Vec2{-5, 3}, 10);
        s.dragTo(body + eng::Vec2{4, 3}, 20);
        s.dragTo(body + eng::Vec2{4, 0.5f}, 10);
        s.step(2);
        s.release();
        s.stepSeconds(2);
        EXPECT_GT(upOf(thing).y, 0.9f) << "resting on its underside";
    }
}

// A gun's shots hurt by its name; a held tank fires its own heavier shell.
TEST(Gun, TanksFireTheirShellsAndTheShellsHurtByTheTank) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    eng::GameObject* tank = held(s, "tenk3", torsoAt(r) + eng::Vec2{-7, 0});
    s.step(31);
    eng::GameObject* shell = lastBullet(s, "granata(Clone)");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->get<game::metak1>()->father.get(), tank);
    s.release();
    s.step(60);
    EXPECT_EQ(stickOf(r).health, 0);
    EXPECT_FALSE(stickOf(r).stay);
}

TEST(Gun, MeleeItemsAndLightsNeverFire) {
    for (const char* name : {"noz1", "mac", "soker1", "busilica1", "handlampa1", "laser1"}) {
        SCOPED_TRACE(name);
        Scenario s;
        eng::GameObject* item = held(s, name, kHoldAt);
        item->get<game::puska>()->metak = s.scene().templates().find("metak");  // even with a bullet
        s.step(120);
        EXPECT_EQ(countNamed(s, "metak(Clone)"), 0u);
    }
}

// A weapon whose tag lets it fire but which has no bullet fires nothing, silently, and keeps
// no count towards a shot.
TEST(Gun, WithoutABulletFiresNothing) {
    Scenario s;
    eng::GameObject* gun = held(s, "puska3", kHoldAt);
    auto* p = gun->get<game::puska>();
    p->metak = nullptr;
    float timer = p->timer;
    size_t spawned = s.scene().objects().size();
    s.step(120);
    EXPECT_EQ(s.mixer().count("gunshot"), 0u);
    EXPECT_EQ(p->timer, timer);
    EXPECT_EQ(s.scene().objects().size(), spawned);
}

TEST(Gun, OnlyTheNineGunsAreTaggedGun) {
    Scenario s;
    for (const char* name : {"puska1", "puska5", "puska9"})
        EXPECT_EQ(s.scene().templates().prototype(name)->tag(), "gun") << name;
    for (const char* name : {"tenk1", "tenk2", "tenk3", "noz1", "soker1", "busilica1", "handlampa1", "laser1"})
        EXPECT_NE(s.scene().templates().prototype(name)->tag(), "gun") << name;
}

// A tank dragged onto a ragdoll stays in the finger: only guns go into the hand.
TEST(Gun, ATankIsNotTakenIntoTheHand) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    eng::Ref<eng::GameObject> tank = held(s, "tenk2", torsoAt(r) + eng::Vec2{-4, 1});
    s.dragTo(torsoAt(r), 15);
    EXPECT_TRUE(tank);
    EXPECT_FALSE(stickOf(r).puskaActive);
}

}  // namespace
