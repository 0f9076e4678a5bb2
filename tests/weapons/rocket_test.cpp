// The rocket launcher's rocket: it bursts on the first thing it touches, with a small cracker's
// blast, and does what that blast does to what is near.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/catalogue.h"
#include "items/bureExplode.h"
#include "items/raketa.h"
#include "tests/weapons/weapons_helpers.h"
#include "tools/buttonGlobalGO_blasts.h"
#include "world/names.h"

using namespace weapons_test;

namespace {

namespace names = game::names;

eng::Vec2 torsoVelocity(eng::GameObject* r) { return torso(r).get<eng::RigidBody>()->velocity(); }

// A rocket launched as the launcher launches it, from `offset` beside `target` straight at it.
eng::GameObject* launch(Scenario& s, eng::Vec2 target, eng::Vec2 offset) {
    eng::GameObject* rocket = s.scene().spawn(std::string(names::kRocket), eng::Vec3(target + offset, 0));
    rocket->get<eng::RigidBody>()->addForce(offset * (-1500 / offset.length()));
    return rocket;
}

TEST(Rocket, FiredFromAHeldLauncherItBurstsOnTheFigureAndFloorsIt) {
    Scenario s;
    s.press("InventoryButton");  // the panel closed, out of the way
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    game::stick& st = stickOf(r);
    held(s, std::string(names::kTenk1), torsoAt(r) + eng::Vec2{-7, 0.5f});
    eng::Ref<eng::GameObject> rocket;
    for (int i = 0; i < 60 && !rocket; ++i) {
        s.step(1);
        rocket = lastNamed(s, names::clone(names::kRocket));
    }
    ASSERT_TRUE(rocket) << "the launcher fired";
    for (int i = 0; i < 60 && st.stay; ++i) s.step(1);
    EXPECT_FALSE(st.stay);
    EXPECT_EQ(st.health, 0) << "the rocket takes its health";
    EXPECT_EQ(s.mixer().count("firecracker"), 1u);
    EXPECT_EQ(countCopies(s, std::string(names::kExplosion)), 1);
    EXPECT_GE(splashes(s), 1u);
    s.step(1);
    EXPECT_GT(torsoVelocity(r).x, 1) << "pushed on, away from the launcher";
    s.stepSeconds(1.1f);
    EXPECT_FALSE(rocket) << "gone once its bang has played";
}

// Where it bursts, by what it meets: every figure within the blast falls but the kid, as with a
// cracker; one farther off is left be; a barrel near is lit.
TEST(Rocket, ItsBurstIsASmallCrackersBlast) {
    struct Case {
        const char* what;
        const char* kind;
        float burstFrom;  // 0: the rocket hits its torso; else it bursts on the floor this far off
        bool falls;
    };
    const Case cases[] = {
        {"a figure it hits", "Stick2", 0, true},
        {"a beanpole near", "Stick3", 2, true},
        {"a figure just out of reach", "Stick", 3.6f, false},
        {"the kid it hits", "Stick4", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        eng::GameObject* r = landed(s, c.kind, kRagdollAt.x);
        game::stick& st = stickOf(r);
        eng::GameObject* barrel = s.spawn(std::string(names::kBarrel), {kRagdollAt.x - c.burstFrom - 1.5f, -4.8f});
        s.step(30);
        // Straight down onto the floor beside it from above, or into its torso from the left.
        const bool hit = c.burstFrom == 0;
        eng::Vec2 target = hit ? torsoAt(r) : eng::Vec2{kRagdollAt.x - c.burstFrom, -5.6f};
        launch(s, target, hit ? eng::Vec2{-4, 0} : eng::Vec2{0, 3});
        for (int i = 0; i < 30 && countCopies(s, std::string(names::kExplosion)) == 0; ++i) s.step(1);
        ASSERT_EQ(countCopies(s, std::string(names::kExplosion)), 1) << "it burst, once";
        // Before the lit barrel goes off in its turn.
        EXPECT_EQ(!st.stay, c.falls);
        EXPECT_EQ(st.health, c.falls ? 0 : 10);
        EXPECT_EQ(barrel->get<game::bureExplode>()->exp, 1) << "the barrel within its reach is lit";
        s.step(1);
        if (hit && c.falls) {
            EXPECT_GT(torsoVelocity(r).x, 1) << "pushed away from the burst";
        }
    }
}

TEST(Rocket, BurstsOnceOnItsFirstContactAndOtherwiseGoesAfterASecondAndAHalf) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    eng::Ref<eng::GameObject> rocket = s.scene().spawn(std::string(names::kRocket), eng::Vec3(-8, 0, 0));
    auto* k = rocket->get<game::raketa>();
    k->onCollisionEnter(contactWith(*s.scene().find("Zid1")));
    k->onCollisionEnter(contactWith(*stickOf(r).part(1)));
    EXPECT_EQ(countCopies(s, std::string(names::kExplosion)), 1);
    EXPECT_EQ(s.mixer().count("firecracker"), 1u);
    EXPECT_TRUE(stickOf(r).stay) << "the second contact, far from the first, did nothing";

    eng::Ref<eng::GameObject> lost = s.scene().spawn(std::string(names::kRocket), eng::Vec3(8, 0, 0));
    s.stepSeconds(1.45f);
    EXPECT_TRUE(lost);
    s.stepSeconds(0.1f);
    EXPECT_FALSE(lost);
    EXPECT_EQ(countCopies(s, std::string(names::kExplosion)), 0) << "the first flash has gone; no second";
}

// The rocket's row carries the numbers of the small cracker's blast, and its launcher's line
// says its reach.
TEST(Rocket, ItsRowHasTheSmallCrackersNumbers) {
    const game::blast::Numbers& cracker = game::chargeKinds()[2].numbers;
    const content::ItemRow* rocket = nullptr;
    const content::ItemRow* launcher = nullptr;
    const content::Family weapons = content::weapons();
    for (const content::ItemRow& row : weapons.rows) {
        if (row.name == names::kRocket) rocket = &row;
        if (row.name == names::kTenk1) launcher = &row;
    }
    ASSERT_NE(rocket, nullptr);
    ASSERT_TRUE(rocket->burst);
    const game::blast::Numbers& b = *rocket->burst;
    EXPECT_EQ(b.radius, cracker.radius);
    EXPECT_EQ(b.force, cracker.force);
    EXPECT_EQ(b.slowMotion, cracker.slowMotion);
    EXPECT_EQ(b.fuse, cracker.fuse);
    EXPECT_TRUE(std::equal(b.ragdolls.begin(), b.ragdolls.end(), cracker.ragdolls.begin(), cracker.ragdolls.end()));
    EXPECT_EQ(b.flashScale, cracker.flashScale);
    ASSERT_NE(launcher, nullptr);
    EXPECT_NE(launcher->description.find("within 3 m"), std::string::npos) << launcher->description;
}

}  // namespace
