// The gun button (a shot from the gun in a standing ragdoll's hand) and the book button (one
// balloon from the book).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render.h"
#include "items/metak1.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

// A ragdoll at x = -3 with gun n in its hand, armed by taking hold of its torso, its arm come
// up to hold the gun, and maybe another ragdoll standing further right.
struct Armed {
    Scenario s;
    eng::GameObject* shooter = nullptr;
    eng::GameObject* target = nullptr;
    eng::GameObject* gun = nullptr;

    explicit Armed(int n, bool withTarget = false) {
        shooter = landed(s, "Stick", -3);
        if (withTarget) target = landed(s, "Stick", 1.5f);
        stickOf(shooter).puskaActive = true;
        gun = stickOf(shooter).part(4)->child(size_t(n - 1));
        gun->setActive(true);
        s.touchDown(torsoAt(shooter));
        s.release();
        s.step(60);
    }
    eng::GameObject* hand() { return stickOf(shooter).part(4); }
};

TEST(GunButton, TheHandsGunShootsWithItsOwnDamage) {
    for (auto [n, health] : {std::pair{5, 7}, std::pair{1, 6}}) {
        SCOPED_TRACE(n);
        Armed a(n, true);
        EXPECT_EQ(a.s.disp().globalGunGo.get(), a.gun);
        EXPECT_EQ(a.gun->name(), "puska" + std::to_string(n) + "(Clone)");
        a.s.press("gunButton");  // level, held up: into the target's torso
        EXPECT_EQ(a.s.mixer().count("gunshot"), 1u);
        a.s.step(20);
        EXPECT_EQ(stickOf(a.target).health, health);
        EXPECT_EQ(stickOf(a.shooter).health, 10);
        // The button stays for the next shot.
        EXPECT_TRUE(a.s.disp().gunButton->activeSelf());
    }
}

// A figure with a gun in its hand holds it up, so the button's shot flies about level and meets
// the torso of a standing figure of its kind two to six units ahead (a hanging hand used to send
// it 34 to 47 degrees below level, into the floor a unit or two ahead). Level, it meets what
// stands at the height of the shooter's hand: a tall figure shoots over a child's head.
TEST(GunButton, AHeldGunShootsLevelIntoTheTorsoAhead) {
    for (const char* kind : {"Stick", "Stick2", "Stick3", "Stick4"})
        for (float d : {2.0f, 4.0f, 6.0f}) {
            SCOPED_TRACE(std::string(kind) + ", " + std::to_string(int(d)) + " apart");
            Scenario s;
            eng::GameObject* shooter = landed(s, kind, -4);
            eng::GameObject* target = landed(s, kind, -4 + d);
            stickOf(shooter).puskaActive = true;
            stickOf(shooter).part(game::ragdoll::kHandPart)->child(0)->setActive(true);
            s.touchDown(torsoAt(shooter));
            s.release();
            s.step(60);  // the arm comes up
            s.press("gunButton");
            eng::GameObject* bullet = lastNamed(s, "metak(Clone)");
            ASSERT_NE(bullet, nullptr);
            eng::Vec2 way = bullet->position().xy() - partAt(shooter, game::ragdoll::kHandPart);
            EXPECT_NEAR(std::atan2(way.y, way.x) * eng::kRad2Deg, 0, 5) << "about level, ahead";
            s.step(30);
            EXPECT_EQ(stickOf(target).health, 6) << "one pistol shot";
            eng::GameObject* splash = lastNamed(s, "blood(Clone)");
            ASSERT_NE(splash, nullptr);
            float hip = partAt(target, 7).y, neck = partAt(target, game::ragdoll::kHeadPart).y;
            EXPECT_GT(splash->position().y, hip) << "above the hips";
            EXPECT_LT(splash->position().y, neck) << "below the neck";
        }
}

// The held-up arm is the standing figure's: one that falls lets it go limp as the rest of it,
// the hand back within its own limits.
TEST(GunButton, AFigureThatFallsLetsItsGunArmGo) {
    Scenario s;
    eng::GameObject* figure = landed(s, "Stick", -4);
    auto joint = [&](size_t part) { return stickOf(figure).part(part)->get<eng::HingeJoint>(); };
    const eng::JointLimits own = joint(game::ragdoll::kHandPart)->limits();
    stickOf(figure).puskaActive = true;
    stickOf(figure).part(game::ragdoll::kHandPart)->child(0)->setActive(true);
    s.step(60);
    EXPECT_TRUE(joint(game::ragdoll::kForearmPart)->useMotor()) << "held up";
    EXPECT_LT(joint(game::ragdoll::kHandPart)->limits().min, own.min) << "the hand bends back to hold it level";
    stickOf(figure).stayOff();
    s.step(2);
    for (size_t part : {game::ragdoll::kUpperArmPart, game::ragdoll::kForearmPart, game::ragdoll::kHandPart})
        EXPECT_FALSE(joint(part)->useMotor()) << part;
    EXPECT_EQ(joint(game::ragdoll::kHandPart)->limits().min, own.min);
    EXPECT_EQ(joint(game::ragdoll::kHandPart)->limits().max, own.max);
}

TEST(GunButton, EachPressFiresOneBulletWithItsRecoil) {
    Armed a(2);
    for (int i = 0; i < 3; ++i) a.s.press("gunButton");
    EXPECT_EQ(countNamed(a.s, "metak(Clone)"), 3u);
    EXPECT_EQ(a.s.mixer().count("gunshot"), 3u);
    eng::Vec2 before = a.hand()->get<eng::RigidBody>()->velocity();
    a.s.step(1);
    // Three shots to the right push the hand to the left.
    EXPECT_LT(a.hand()->get<eng::RigidBody>()->velocity().x, before.x - 1);
}

// The bullet is placed on the circle about the hand, turned by the hand's angle and 20
// degrees more, and flies straight away from the hand.
TEST(GunButton, TheShotFollowsTheHand) {
    Armed a(3);
    for (float turn : {0.0f, 30.0f, 60.0f}) {
        SCOPED_TRACE(turn);
        a.hand()->setRotation(turn);
        eng::Vec2 hand = a.hand()->position().xy(), gun = a.gun->position().xy();
        a.s.press("gunButton");
        eng::GameObject* b = lastNamed(a.s, "metak(Clone)");
        ASSERT_NE(b, nullptr);
        float a1 = turn + game::ragdoll::kHandShotTurn;
        eng::Vec2 offset{game::ragdoll::kHandShotOffsetX, game::ragdoll::kHandShotOffsetY};
        eng::Vec2 expected = hand + eng::rotated(gun + offset - hand, a1);
        EXPECT_NEAR(eng::distance(b->position().xy(), expected), 0, 1e-3f);
        EXPECT_NEAR(b->rotation(), a1, 1e-3f);
        EXPECT_EQ(b->get<game::metak1>()->father.get(), a.gun);
        a.s.step(1);
        eng::Vec2 v = b->get<eng::RigidBody>()->velocity(), away = b->position().xy() - hand;
        EXPECT_NEAR(eng::cross(v, away) / (v.length() * away.length()), 0, 0.05f);
        a.s.scene().destroyImmediate(b);
    }
}

TEST(GunButton, ACollapsedHolderCannotShoot) {
    Armed a(4);
    stickOf(a.shooter).stayOff();
    a.s.press("gunButton");
    a.s.step(5);
    EXPECT_EQ(countNamed(a.s, "metak(Clone)"), 0u);
    EXPECT_EQ(a.s.mixer().count("gunshot"), 0u);
}

TEST(GunButton, AGoneHolderCannotShoot) {
    Armed a(4);
    a.s.scene().destroyImmediate(a.shooter);
    a.s.press("gunButton");
    EXPECT_EQ(countNamed(a.s, "metak(Clone)"), 0u);
}

// The flash is the scene's explosion, when it has one: small, and gone after 2 s.
TEST(GunButton, TheMuzzleFlashIsAShortSmallExplosion) {
    Armed a(6);
    if (!a.s.scene().templates().find("explosion")) GTEST_SKIP() << "the scene has no explosion yet";
    a.s.press("gunButton");
    eng::GameObject* flash = a.s.scene().find("explosion(Clone)");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->localScale(), (eng::Vec2{0.8f, 0.8f}));
    eng::Ref<eng::GameObject> ref = flash;
    a.s.stepSeconds(2.1f);
    EXPECT_FALSE(ref);
}

TEST(BookButton, ReleasesOneBalloonThatPopsAndGoes) {
    Scenario s;
    eng::GameObject* book = s.spawn("book", {0, -5.5f});
    s.step(40);
    s.touchDown(book->position().xy());
    s.release();
    game::display& d = s.disp();
    EXPECT_EQ(d.globalBook.get(), book);
    ASSERT_TRUE(d.bookButton->activeSelf());
    eng::Vec3 at = book->position();
    s.press("bookButton");
    EXPECT_EQ(countNamed(s, "ballon(Clone)"), 1u);
    eng::Ref<eng::GameObject> balloon = s.scene().find("ballon(Clone)");
    EXPECT_NEAR(balloon->position().z, at.z, 1e-4f);
    EXPECT_FALSE(d.globalBook);
    EXPECT_FALSE(d.bookButton->activeSelf());
    EXPECT_TRUE(book->alive());

    // It floats up, then pops: hidden and intangible, with its sound, and gone a second later.
    s.stepSeconds(2.4f);
    EXPECT_GT(balloon->position().y, at.y);
    EXPECT_TRUE(balloon->get<eng::SpriteRenderer>()->visible);
    s.stepSeconds(0.2f);
    EXPECT_FALSE(balloon->get<eng::SpriteRenderer>()->visible);
    EXPECT_FALSE(balloon->get<eng::Collider>()->enabled());
    EXPECT_EQ(s.mixer().count("pop"), 1u);
    s.stepSeconds(1.0f);
    EXPECT_FALSE(balloon);
}

TEST(BookButton, AGoneBookReleasesNothing) {
    Scenario s;
    eng::GameObject* book = s.spawn("book", {0, -5.5f});
    s.step(40);
    s.touchDown(book->position().xy());
    s.release();
    s.scene().destroyImmediate(book);
    s.press("bookButton");
    EXPECT_EQ(countNamed(s, "ballon(Clone)"), 0u);
}

}  // namespace
