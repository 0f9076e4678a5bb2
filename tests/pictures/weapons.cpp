// Pictures of the weapons at work for the docs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/pictures/picture.h"
#include "tests/support/helpers.h"
#include "tools/buttonGlobalGO.h"

using namespace support;

namespace {

void save(Scenario& s, const std::string& file) {
    Picture picture;
    ASSERT_TRUE(picture.save(s, file)) << picture.why();
}

// A held rifle firing at a ragdoll; behind it a ragdoll with a pistol in its hand shoots too.
TEST(Weapons, Gun) {
    Scenario s;
    s.press("InventoryButton");
    eng::GameObject* target = landed(s, "Stick", 4);
    eng::GameObject* shooter = landed(s, "Stick2", -5.5f);
    stickOf(shooter).puskaActive = true;
    stickOf(shooter).part(4)->child(0)->setActive(true);
    s.touchDown(torsoAt(shooter));
    s.release();
    held(s, "puska6", {0.3f, -3.2f});
    s.step(58);
    eng::GameObject* hand = stickOf(shooter).part(4);
    eng::Vec2 line = torsoAt(target) + eng::Vec2{0, 0.5f} - hand->position().xy();
    hand->setRotation(std::atan2(line.y, line.x) * eng::kRad2Deg - 20 - std::atan2(-0.5f, 1.3f) * eng::kRad2Deg);
    game::buttonGlobalGO::of(s.scene())->OnClickGun();
    s.step(4);
    save(s, "weapons-gun.png");
}

// A zombie made by a syringe, the syringe still in the finger; a hand lamp and a laser shine.
TEST(Weapons, Zombie) {
    Scenario s;
    s.press("InventoryButton");
    eng::GameObject* r = landed(s, "Stick", 0.5f);
    landed(s, "Stick3", 5);
    eng::GameObject* lamp = s.spawn("handlampa1", {-6, -5.6f});
    eng::GameObject* laser = s.spawn("laser1", {6.5f, -5.6f});
    s.step(60);
    lamp->setRotation(15);
    laser->setRotation(180);
    held(s, "spric2", torsoAt(r) + eng::Vec2{-2.2f, 0.4f});
    s.dragTo(torsoAt(r) + eng::Vec2{-0.35f, 0.4f}, 14);
    s.step(3);
    s.dragTo(torsoAt(r) + eng::Vec2{-1.2f, 0.6f}, 6);
    s.step(4);
    save(s, "weapons-zombie.png");
}

}  // namespace
