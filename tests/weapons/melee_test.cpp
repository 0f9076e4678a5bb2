// Melee strikes: what each item does to a ragdoll by its name, the cool-down after a strike,
// the shocker and the drill, and the lights that never hurt.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "items/puska.h"
#include "items/struja.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

struct Strike {
    Scenario s;
    eng::GameObject* r = nullptr;
    game::stick* st = nullptr;
    eng::GameObject* item = nullptr;
    game::puska* p = nullptr;

    explicit Strike(const std::string& name) {
        r = landed(s, "Stick", kRagdollAt.x);
        st = &stickOf(r);
        item = s.spawn(name, {-6, 0});
        p = item->get<game::puska>();
        setHeld(*item, true);
    }
    void hit(size_t part = 1) {
        eng::GameObject& target = *st->part(part);
        p->onCollisionEnter(contactWith(target));
    }
};

TEST(Melee, EachItemStrikesAStandingRagdollByItsName) {
    struct Case {
        const char* name;
        int health;  // afterwards, from 10
        const char* sound;
    };
    for (auto [name, health, sound] :
         {Case{"noz1", 6, "stab"}, Case{"noz2", 6, "stab"}, Case{"asov", 6, "thud"}, Case{"mac1", 6, "slash"},
          Case{"baklja1", 6, "sizzle"}, Case{"venac", 7, "thud"}, Case{"stap", 7, "thud"}, Case{"metla", 7, "thud"},
          Case{"lenjir1", 7, "thud"}, Case{"vila", 5, "stab"}, Case{"kosa", 5, "slash"}, Case{"mac", 5, "thud"},
          Case{"lollipop", 8, "thud"}, Case{"star", 8, "stab"}}) {
        SCOPED_TRACE(name);
        Strike k(name);
        k.hit();
        EXPECT_EQ(k.st->health, health);
        EXPECT_EQ(cries(k.s), 1u);
        EXPECT_EQ(k.s.mixer().count(sound), 1u);
        EXPECT_EQ(splashes(k.s), 1u);
        EXPECT_TRUE(k.p->col);
    }
}

TEST(Melee, AStrikeOnAFallenRagdollOnlyBleeds) {
    Strike k("noz1");
    k.st->stayOff();
    k.hit();
    EXPECT_EQ(k.st->health, 0);
    EXPECT_EQ(cries(k.s), 0u);
    EXPECT_EQ(k.s.mixer().count("stab"), 1u);
    EXPECT_EQ(splashes(k.s), 1u);
}

// An item of a name the table does not know (a tank swung into a ragdoll) makes it cry and
// bleed, without damage.
TEST(Melee, AnUnknownNameCriesAndBleeds) {
    Strike k("tenk1");
    k.hit();
    EXPECT_EQ(k.st->health, 10);
    EXPECT_EQ(cries(k.s), 1u);
    EXPECT_EQ(k.s.mixer().count("rocket"), 1u);
    EXPECT_EQ(splashes(k.s), 1u);
}

TEST(Melee, TheCoolDownLetsOnlyTheFirstOfTwoQuickStrikesActAndRunsWhileLetGo) {
    Strike k("noz1");
    k.hit(1);
    k.s.step(6);
    k.hit(0);
    EXPECT_EQ(k.st->health, 6);
    setHeld(*k.item, false);
    k.s.step(8);  // 14 frames: more than 0.2 s since the strike, not held for most of it
    EXPECT_FALSE(k.p->col);
    EXPECT_EQ(k.p->timer, 0);
    setHeld(*k.item, true);
    k.hit(0);
    EXPECT_EQ(k.st->health, 2);
}

TEST(Melee, NothingStrikesUnlessHeldOrTouchingABodyPart) {
    Strike k("mac");
    setHeld(*k.item, false);
    k.hit();
    eng::GameObject* floor = k.s.scene().find("Zid1");
    setHeld(*k.item, true);
    k.p->onCollisionEnter(contactWith(*floor));
    EXPECT_EQ(k.st->health, 10);
    EXPECT_EQ(cries(k.s), 0u);
    EXPECT_FALSE(k.p->col);
}

// A gun pushed into a ragdoll (one that has a gun already, so it is not taken) never strikes.
TEST(Melee, AGunNeverStrikes) {
    Strike k("puska4");
    k.hit();
    EXPECT_EQ(k.st->health, 10);
    EXPECT_EQ(cries(k.s), 0u);
    EXPECT_EQ(splashes(k.s), 0u);
}

TEST(Melee, TheShockerKnocksOutAStandingRagdollWithoutBlood) {
    for (bool standing : {true, false}) {
        SCOPED_TRACE(standing);
        Strike k("soker1");
        if (!standing) k.st->stayOff();
        k.hit(9);
        EXPECT_FALSE(k.st->stay);
        EXPECT_EQ(cries(k.s), standing ? 1u : 0u);
        EXPECT_EQ(k.s.mixer().count("zap"), 1u);
        EXPECT_EQ(splashes(k.s), 0u);
        // The electricity plays on the torso, turned as it is, and is gone after a moment.
        eng::GameObject* spark = k.s.scene().find("struja(Clone)");
        ASSERT_NE(spark, nullptr);
        EXPECT_NEAR(eng::distance(spark->position().xy(), torsoAt(k.r)), 0, 1e-4f);
        EXPECT_NEAR(spark->rotation(), k.r->child(1)->rotation(), 1e-3f);
        k.s.stepSeconds(0.7f);
        EXPECT_EQ(countNamed(k.s, "struja(Clone)"), 0u);
    }
}

TEST(Melee, TheShockerWithoutItsEffectStillSounds) {
    Strike k("soker1");
    k.p->strujaEffect = nullptr;
    k.hit();
    EXPECT_FALSE(k.st->stay);
    EXPECT_EQ(k.s.mixer().count("zap"), 1u);
}

TEST(Melee, TheDrillTearsARagdollApartStandingOrNot) {
    for (bool standing : {true, false}) {
        SCOPED_TRACE(standing);
        Strike k("busilica1");
        if (!standing) k.st->stayOff();
        eng::Ref<eng::GameObject> root = k.r;
        k.hit(3);
        EXPECT_FALSE(k.st->joint);
        EXPECT_TRUE(k.st->timer);
        EXPECT_EQ(cries(k.s), standing ? 1u : 0u);
        EXPECT_EQ(k.s.mixer().count("drill"), 1u);
        EXPECT_EQ(splashes(k.s), 1u);
        k.s.stepSeconds(2.2f);
        EXPECT_FALSE(root);
    }
}

// Swung into a ragdoll for a second, through the real physics: the lights do nothing to it.
TEST(Melee, TheLightsNeverHurt) {
    for (const char* name : {"handlampa1", "laser1"}) {
        SCOPED_TRACE(name);
        Scenario s;
        eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
        eng::GameObject* light = held(s, name, torsoAt(r) + eng::Vec2{-3, 0.3f});
        for (int i = 0; i < 3; ++i) {
            s.dragTo(torsoAt(r) + eng::Vec2{0.2f, 0.2f}, 10);
            s.dragTo(torsoAt(r) + eng::Vec2{-2, 0.3f}, 10);
        }
        EXPECT_TRUE(game::stickPress::isHeld(*light));
        EXPECT_EQ(stickOf(r).health, 10);
        EXPECT_EQ(cries(s), 0u);
        EXPECT_EQ(splashes(s), 0u);
        // Their light is there to see.
        eng::GameObject* glow = light->findChild("light");
        ASSERT_NE(glow, nullptr);
        EXPECT_TRUE(glow->activeInHierarchy());
    }
}

// The real road of a strike: the knife dragged into a standing ragdoll hurts it and bleeds.
TEST(Melee, AKnifeDraggedIntoARagdollHurtsIt) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    held(s, "noz1", torsoAt(r) + eng::Vec2{-2.5f, 0.2f});
    s.dragTo(torsoAt(r) + eng::Vec2{0.3f, 0.2f}, 12);
    s.step(2);
    EXPECT_LT(stickOf(r).health, 10);
    EXPECT_EQ((10 - stickOf(r).health) % 4, 0);
    EXPECT_GE(s.mixer().count("stab"), 1u);
}

}  // namespace
