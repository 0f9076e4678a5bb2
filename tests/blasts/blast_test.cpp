// The shared blast and the barrel that carries it: who is pushed, who falls, what gets lit,
// what is left of the barrel, and slow motion.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "items/blast.h"
#include "items/bureExplode.h"
#include "tests/blasts/blast_helpers.h"

using namespace blast_test;

namespace {

// A loose body floating where it is put, so only the blast moves it.
eng::RigidBody& floating(eng::Scene& scene, const std::string& name, eng::Vec2 at, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = scene.create(name, parent);
    o.setPosition(eng::Vec3(at, 0));
    auto& b = o.add<eng::RigidBody>();
    b.setGravityScale(0);
    // A trigger overlaps other shapes without contact forces, so nearby bodies cannot disturb the
    // velocity being measured.
    o.add<eng::CircleCollider>(0.2f).setTrigger(true);
    return b;
}

// Leaves fuse and bleed at their defaults; a test that needs them sets them on the returned copy
// before calling strike.
game::blast::Params push(eng::Vec2 centre, float force = 10000) {
    game::blast::Params p;
    p.centre = centre;
    p.radius = 3;
    p.force = force;
    p.ragdolls = game::blast::kAllRagdolls;
    return p;
}

TEST(Blast, TheSamePushEverywhereInTheCircleAndNoneFromTheCentre) {
    Scenario s;
    eng::Vec2 c{0, 10};
    eng::RigidBody& near = floating(s.scene(), "near", c + eng::Vec2{0.5f, 0});
    eng::RigidBody& far = floating(s.scene(), "far", c + eng::Vec2{0, -2.8f});
    eng::RigidBody& centre = floating(s.scene(), "centre", c);
    // The radius is 3: the bodies at 0.5 and 2.8 have their middles inside it, while this one's
    // nearest edge is at 3.5 - 0.2 = 3.3, wholly outside.
    eng::RigidBody& outside = floating(s.scene(), "outside", c + eng::Vec2{3.5f, 0});
    game::blast::strike(s.scene(), push(c));
    s.step(2);  // one physics step
    float speed = near.velocity().length();
    EXPECT_GT(speed, 1);
    EXPECT_GT(near.velocity().x, 0);
    EXPECT_NEAR(near.velocity().y, 0, 1e-3f);
    // No fall-off with distance: the far body moves as fast, straight down.
    EXPECT_NEAR(far.velocity().length(), speed, speed * 1e-3f);
    EXPECT_LT(far.velocity().y, 0);
    // A body at the very centre has no direction to be pushed in. With gravity off nothing else
    // moves it, so the check can be for exactly 0, without a tolerance.
    EXPECT_EQ(centre.velocity().length(), 0);
    EXPECT_EQ(outside.velocity().length(), 0);
}

TEST(Blast, BloodIsNeverPushed) {
    struct Row {
        const char* where;
        bool onChild;
        const char* name;
        bool pushed;
    };
    // The name is tried on the body itself and then on its parent. The last row is the control:
    // the same set-up under another name must move, or the first two would prove nothing.
    for (const Row& r : {Row{"on the splash", false, "blood(Clone)", false}, Row{"on a droplet below it", true, "blood(Clone)", false},
                         Row{"on something else", false, "crumb", true}}) {
        SCOPED_TRACE(r.where);
        Scenario s;
        eng::Vec2 c{0, 10};
        eng::GameObject* holder = r.onChild ? &s.scene().create(r.name) : nullptr;
        if (holder) holder->setPosition(eng::Vec3(c + eng::Vec2{1, 0}, 0));
        // Under a holder the body is called plain "drop", so the parent's name alone can be what
        // spares it.
        eng::RigidBody& drop = floating(s.scene(), r.onChild ? "drop" : r.name, c + eng::Vec2{1, 0}, holder);
        game::blast::strike(s.scene(), push(c));
        s.step(2);
        EXPECT_EQ(drop.velocity().length() > 0, r.pushed);
    }
}

TEST(Blast, ACollapsedRagdollIsOnlyPushed) {
    Scenario s;
    eng::GameObject* ragdoll = landed(s, "Stick", 1.5f);
    stickOf(ragdoll).stayOff();
    // A blast that fells a standing ragdoll leaves its health at 0, as the button tests check.
    // Starting from -3 makes a second collapse visible, because the value would change.
    stickOf(ragdoll).health = -3;
    int bled = 0;
    auto p = push({0, -5});
    p.bleed = [&](game::stick&, eng::GameObject&) { ++bled; };
    game::blast::strike(s.scene(), p);
    s.step(2);
    EXPECT_EQ(stickOf(ragdoll).health, -3);
    EXPECT_EQ(bled, 0);
    // The figure lies to the right of the centre, so a push away from it gives a positive x.
    EXPECT_GT(torsoVelocity(ragdoll).x, 0);
}

TEST(Blast, OneCollapseAndOneBleedingPerRagdoll) {
    Scenario s;
    eng::GameObject* a = landed(s, "Stick2", -1.5f);
    eng::GameObject* b = landed(s, "Stick3", 1.5f);
    std::map<game::stick*, int> bled;
    auto p = push({0, -5});
    p.bleed = [&](game::stick& r, eng::GameObject&) { ++bled[&r]; };
    game::blast::strike(s.scene(), p);
    // This must come before the lookups below: operator[] on a map inserts missing keys, which
    // would hide a ragdoll that never bled or change the size.
    EXPECT_EQ(bled.size(), 2u);
    EXPECT_EQ(bled[&stickOf(a)], 1);
    EXPECT_EQ(bled[&stickOf(b)], 1);
    EXPECT_FALSE(stickOf(a).stay);
    EXPECT_FALSE(stickOf(b).stay);
}

TEST(Barrel, ALitBarrelGoesOffByItselfAndIsPutOutForGood) {
    Scenario s;
    eng::GameObject* fourth = landed(s, "Stick4", 2.5f);
    eng::GameObject* barrel = lying(s, "bure2", 0);
    // The Ref turns false once the object is removed, which the raw pointer cannot show. The raw
    // pointer may be used until then and not after.
    eng::Ref<eng::GameObject> barrelRef = barrel;
    // A second collider on it: the clean-up must switch off both.
    barrel->add<eng::BoxCollider>(eng::Vec2{0.3f, 0.3f});
    auto* fuse = barrel->get<game::bureExplode>();
    fuse->light();
    // The fuse burns for 0.2 s. The checks bracket that moment: at 0.19 s it is still lit and
    // silent, at 0.19 + 0.05 = 0.24 s it has gone off.
    s.stepSeconds(0.19f);
    EXPECT_EQ(fuse->exp, 1);
    EXPECT_EQ(s.mixer().count("explosion"), 0u);
    s.stepSeconds(0.05f);
    EXPECT_EQ(s.mixer().count("explosion"), 1u);
    EXPECT_EQ(fuse->exp, 0);
    EXPECT_FALSE(stickOf(fourth).stay);  // every ragdoll kind falls to a barrel
    EXPECT_EQ(countCopies(s, "blood"), 1);
    EXPECT_TRUE(s.disp().slowMotionGo);
    eng::GameObject* flash = firstCopy(s, "explosion");
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->localScale().x, 4);
    EXPECT_FALSE(anyColliderOn(barrel));
    EXPECT_FALSE(anySpriteShown(barrel));

    // Nothing can light it again while it waits to be removed, not even a blast that lights
    // barrels, nor its own fuse set by hand.
    auto p = push(barrel->position().xy());
    p.fuse = game::names::kBarrel;
    game::blast::strike(s.scene(), p);
    fuse->light();
    EXPECT_EQ(fuse->exp, 0);
    // Longer than a whole fuse of 0.2 s, so a barrel that had been lit again would have sounded a
    // second time by the check below.
    s.stepSeconds(0.5f);
    EXPECT_EQ(s.mixer().count("explosion"), 1u);
    // 0.5 + 0.6 = 1.1 s after the explosion was first seen, the spent barrel must have left the
    // scene.
    s.stepSeconds(0.6f);
    EXPECT_FALSE(barrelRef);
}

TEST(Barrel, BarrelsNeverLightBarrels) {
    Scenario s;
    eng::GameObject* first = lying(s, "bure2", -0.5f);
    eng::GameObject* second = lying(s, "bure2", 0.5f);
    eng::Ref<eng::GameObject> firstRef = first, secondRef = second;
    first->get<game::bureExplode>()->light();
    // Time enough for the first fuse, for the removal of its barrel, and for a fuse lit by that
    // blast to burn down as well.
    s.stepSeconds(1.5f);
    EXPECT_FALSE(firstRef);
    ASSERT_TRUE(secondRef);
    // An exp of 0 could also mean a fuse that has already burnt out. The single explosion counted
    // below rules that out.
    EXPECT_EQ(second->get<game::bureExplode>()->exp, 0);
    EXPECT_EQ(s.mixer().count("explosion"), 1u);
}

TEST(Barrel, ASecondBlastDoesNotLengthenSlowMotion) {
    Scenario s;
    eng::GameObject* charge = lying(s, "box2", 0);
    lying(s, "bure2", 3);
    arm(s, charge);
    s.press("detonate2Button");
    // The barrel the charge lit goes off 0.2 s into the slow motion and starts it again.
    s.stepSeconds(0.3f);
    ASSERT_EQ(s.mixer().count("explosion"), 2u);
    s.stepSeconds(0.15f);
    EXPECT_TRUE(s.disp().slowMotionGo);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 0.25f);
    // The total is now 0.3 + 0.15 + 0.07 = 0.52 s. The slow motion was still on at 0.45 s and must
    // be over here; had the barrel restarted its full length at 0.2 s, it would run on to about
    // 0.7 s.
    s.stepSeconds(0.07f);
    EXPECT_FALSE(s.disp().slowMotionGo);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 1);
    // The physics step shrinks along with the time scale, so it has to be restored too, or physics
    // would go on running at the finer step.
    EXPECT_FLOAT_EQ(s.scene().clock().fixedDeltaTime(), 0.02f);
}

TEST(Blast, AThingThatBlowsUpInTheHandIsLetGoOf) {
    Scenario s;
    eng::GameObject* pumpkin = lying(s, "pumpkin", 0);
    s.touchDown(pumpkin->position().xy());
    ASSERT_EQ(s.disp().pressedInst.get(), pumpkin);
    pumpkin->get<game::bureExplode>()->light();
    // Just past the 0.2 s fuse. The spent pumpkin still awaits its removal, so its components can
    // be read below.
    s.stepSeconds(0.25f);
    // The hold is recorded twice, in the thing's own press flag and in the display's pressedInst,
    // and both must be cleared.
    EXPECT_FALSE(pumpkin->get<game::stickPress>()->press);
    EXPECT_FALSE(s.disp().pressedInst);
}

}  // namespace
