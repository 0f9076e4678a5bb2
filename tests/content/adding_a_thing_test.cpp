// Adding a thing as docs/architecture.md tells a newcomer to: one row each, nothing else. A new
// melee weapon and a new firing thing, in a family of their own, pass the start-up check, have
// their slots on their page and their lines in the things list, and do in play what their rows
// say: the spoon's 7 damage a strike, the peashooter's 6 a shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/catalogue_check.h"
#include "content/item_kit.h"
#include "content/sprite_kit.h"
#include "content/weapon_rows.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tests/support/helpers.h"
#include "world/display.h"
#include "world/names.h"

namespace {

using namespace support;
namespace names = game::names;

content::ItemRow spoonRow() {
    eng::SpritePtr picture = content::makeSprite(
        "spoon", {eng::Shape::box({0, 0}, {0.9f, 0.08f}, eng::Color::hex(0xb0b7bf)),
                  eng::Shape::circle({0.5f, 0}, 0.14f, eng::Color::hex(0xd0d7df))});
    content::ItemRow r = content::itemRow("spoon", "Spoon", content::describe("Swing it into a ragdoll: {} damage.", {7}), 2,
                                          0.3f, content::boxAround(picture), picture);
    r.tag = names::kTagKnife;
    r.sound = "thud";
    r.strike = game::Strike::damaging(7);
    r.behaviour = content::heldWeapon;
    return r;
}

content::ItemRow peashooterRow() {
    eng::SpritePtr picture =
        content::makeSprite("peashooter", {eng::Shape::box({0, 0}, {0.8f, 0.16f}, eng::Color::hex(0x4caf50))});
    content::ItemRow r = content::itemRow("peashooter", "Peashooter",
                                          content::describe("Held, it aims and fires: {} damage a shot.", {6}), 2, 0.4f,
                                          content::boxAround(picture), picture);
    r.sound = "gunshot";
    r.bullet = names::kMetak;
    r.bulletDamage = 6;
    r.behaviour = content::heldWeapon;
    return r;
}

ScenarioOptions withNewThings() {
    ScenarioOptions o;
    o.addedThings = {content::itemFamily({spoonRow(), peashooterRow()})};
    return o;
}

TEST(AddingAThing, OneRowGivesItsSlotItsLineAndItsCheck) {
    std::vector<content::Family> all = content::families();
    all.push_back(content::itemFamily({spoonRow(), peashooterRow()}));
    std::vector<std::string> problems = content::catalogueProblems(all);
    EXPECT_TRUE(problems.empty()) << problems.front();

    Scenario s(withNewThings());
    std::vector<std::string> listed;
    for (auto* t : s.disp().invList->getInHierarchy<eng::Text>()) listed.push_back(t->text);
    for (const char* line : {"Spoon", "Swing it into a ragdoll: 7 damage.", "Peashooter",
                             "Held, it aims and fires: 6 damage a shot."})
        EXPECT_NE(std::find(listed.begin(), listed.end(), line), listed.end()) << line;

    s.press("Inventory2");
    s.press("spoonSlot");
    s.press("peashooterSlot");
    ASSERT_EQ(s.disp().globalList.size(), 2u);
    EXPECT_EQ(s.disp().globalList[0]->name(), "spoon(Clone)");
    EXPECT_EQ(s.disp().globalList[1]->name(), "peashooter(Clone)");
}

TEST(AddingAThing, TheNewMeleeWeaponStrikesWithItsRowsDamage) {
    Scenario s(withNewThings());
    eng::GameObject* r = landed(s, "Stick", 3);
    held(s, "spoon", torsoAt(r) + eng::Vec2{-2.5f, 0.2f});
    s.dragTo(torsoAt(r) + eng::Vec2{0.3f, 0.2f}, 12);
    s.step(2);
    EXPECT_EQ(stickOf(r).health, 3) << "one strike of 7";
    EXPECT_EQ(s.mixer().count("thud"), 1u);
}

TEST(AddingAThing, TheNewFiringThingsBulletsDoItsRowsDamage) {
    Scenario s(withNewThings());
    eng::GameObject* r = landed(s, "Stick", 3);
    held(s, "peashooter", torsoAt(r) + eng::Vec2{-6, 0});
    s.step(31);  // the first shot, after the half-second interval
    s.release();
    s.step(40);
    EXPECT_EQ(stickOf(r).health, 4) << "one shot of 6";
    EXPECT_EQ(s.mixer().count("gunshot"), 1u);
}

}  // namespace
