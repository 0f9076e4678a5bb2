// Not a check: pictures of the weapons at work for the docs. Run with
// --gtest_also_run_disabled_tests --gtest_filter=*Picture*; WEAPON_PICTURES names the folder
// (default /tmp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/picture.h"
#include "tools/buttonGlobalGO.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

void save(Scenario& s, const std::string& file) {
    Picture picture;
    const char* dir = std::getenv("WEAPON_PICTURES");
    ASSERT_TRUE(picture.save(s, std::string(dir ? dir : "/tmp") + "/" + file)) << picture.why();
}

// A held rifle firing at a ragdoll; behind it a ragdoll with a pistol in its hand shoots too.
TEST(WeaponDocs, DISABLED_GunPicture) {
    Scenario s;
    s.press("InventoryButton");
    eng::GameObject* target = landed(s, 4);
    eng::GameObject* shooter = landed(s, -5.5f, "Stick2");
    stickOf(shooter).puskaActive = true;
    stickOf(shooter).part(4)->child(0)->setActive(true);
    s.touchDown(torsoOf(shooter));
    s.release();
    held(s, "puska6", {0.3f, -3.2f});
    s.step(58);
    eng::GameObject* hand = stickOf(shooter).part(4);
    eng::Vec2 line = torsoOf(target) + eng::Vec2{0, 0.5f} - hand->position().xy();
    hand->setRotation(std::atan2(line.y, line.x) * eng::kRad2Deg - 20 - std::atan2(-0.5f, 1.3f) * eng::kRad2Deg);
    game::buttonGlobalGO::of(s.scene())->OnClickGun();
    s.step(4);
    save(s, "weapons-gun.png");
}

// A zombie made by a syringe, the syringe still in the finger; a hand lamp and a laser shine.
TEST(WeaponDocs, DISABLED_ZombiePicture) {
    Scenario s;
    s.press("InventoryButton");
    eng::GameObject* r = landed(s, 0.5f);
    landed(s, 5, "Stick3");
    eng::GameObject* lamp = s.spawn("handlampa1", {-6, -5.6f});
    eng::GameObject* laser = s.spawn("laser1", {6.5f, -5.6f});
    s.step(60);
    lamp->setRotation(15);
    laser->setRotation(180);
    held(s, "spric2", torsoOf(r) + eng::Vec2{-2.2f, 0.4f});
    s.dragTo(torsoOf(r) + eng::Vec2{-0.35f, 0.4f}, 14);
    s.step(3);
    s.dragTo(torsoOf(r) + eng::Vec2{-1.2f, 0.6f}, 6);
    s.step(4);
    save(s, "weapons-zombie.png");
}

}  // namespace
