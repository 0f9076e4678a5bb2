// Every weapon through rough hands: taken, swung through a crowd of ragdolls (one with a gun,
// one torn apart), thrown, and left to do what it does, while the gun and book buttons are
// pressed. Nothing may crash (the tests run under the sanitizers) and what the finger holds
// must stay a live, held object.
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

TEST(RoughPlay, EveryWeaponSurvivesACrowd) {
    Scenario s;
    eng::GameObject* armed = landed(s, "Stick", -2);
    stickOf(armed).puskaActive = true;
    stickOf(armed).part(4)->child(6)->setActive(true);
    landed(s, "Stick3", 0.5f);
    stickOf(landed(s, "Stick2", 3)).deleteJoints();

    for (const content::CatalogueEntry& e : content::weapons().entries) {
        SCOPED_TRACE(e.thing->name);
        if (s.scene().findAllWithTag("telo1").size() < 2) {
            landed(s, "Stick", -1);
            landed(s, "Stick4", 2.5f);
        }
        // An arrow is off before the finger comes down: that touch takes nothing.
        eng::Ref<eng::GameObject> thing = s.spawn(e.thing->name, {-6, -3});
        s.touchDown({-6, -3});
        s.dragTo({4, -4.5f}, 25);
        s.dragTo({-4, -3.5f}, 8);
        s.release();
        s.step(30);
        if (eng::GameObject* torso = s.scene().findAllWithTag("telo1").front()) {
            s.touchDown(torso->position().xy());
            s.release();
        }
        if (s.disp().gunButton->activeSelf()) s.press("gunButton");
        if (s.disp().bookButton->activeSelf()) s.press("bookButton");
        s.step(20);
        if (eng::GameObject* h = s.disp().pressedInst.get()) {
            EXPECT_TRUE(game::stickPress::isHeld(*h));
        }
        if (thing) s.scene().destroy(thing.get());
    }
    s.stepSeconds(6);
}

}  // namespace
