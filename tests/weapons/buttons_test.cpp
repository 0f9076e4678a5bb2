// The gun button (a shot from the gun in a standing ragdoll's hand) and the book button (one
// balloon from the book).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render.h"
#include "items/metak1.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

// A ragdoll at x = -3 with gun n in its hand, armed by taking hold of its torso, and maybe
// another ragdoll standing further right.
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
    }
    eng::GameObject* hand() { return stickOf(shooter).part(4); }
};

TEST(GunButton, TheHandsGunShootsWithItsOwnDamage) {
    for (auto [n, health] : {std::pair{5, 7}, std::pair{1, 6}}) {
        SCOPED_TRACE(n);
        Armed a(n, true);
        EXPECT_EQ(a.s.disp().globalGunGo.get(), a.gun);
        EXPECT_EQ(a.gun->name(), "puska" + std::to_string(n) + "(Clone)");
        // The hand turned so the shot (20 degrees more, from below the gun) meets the target.
        eng::Vec2 line = torsoAt(a.target) - a.hand()->position().xy();
        a.hand()->setRotation(std::atan2(line.y, line.x) * eng::kRad2Deg - 20 - std::atan2(-0.5f, 1.3f) * eng::kRad2Deg);
        a.s.press("gunButton");
        EXPECT_EQ(a.s.mixer().count("gunshot"), 1u);
        a.s.step(20);
        EXPECT_EQ(stickOf(a.target).health, health);
        EXPECT_EQ(stickOf(a.shooter).health, 10);
        // The button stays for the next shot.
        EXPECT_TRUE(a.s.disp().gunButton->activeSelf());
    }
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
        float a1 = turn + 20;
        eng::Vec2 expected = hand + eng::rotated(gun + eng::Vec2{1.3f, -0.5f} - hand, a1);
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
