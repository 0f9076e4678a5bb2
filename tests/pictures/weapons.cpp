// Pictures of the weapons at work for the docs (the guns' picture is played: docs/play/).
#include <gtest/gtest.h>

#include <string>

#include "tests/pictures/picture.h"
#include "tests/support/helpers.h"

using namespace support;

namespace {

void save(Scenario& s, const std::string& file) {
    Picture picture;
    ASSERT_TRUE(picture.save(s, file)) << picture.why();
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
