// The four kinds, a zombie, a fallen bleeding one and one in a hat, for the docs.
#include <gtest/gtest.h>

#include "tests/pictures/picture.h"
#include "tests/support/helpers.h"

using namespace support;

namespace {

TEST(Ragdolls, Kinds) {
    Scenario s;
    s.press("InventoryButton");
    s.step(2);
    eng::GameObject* kinds[4];
    const char* names[] = {"Stick", "Stick2", "Stick3", "Stick4"};
    const float xs[] = {-6.8f, -4.4f, -1.6f, 1.0f};
    for (int i = 0; i < 4; ++i) kinds[i] = s.spawn(names[i], {xs[i], 1.5f});
    eng::GameObject* zombie = s.spawn("Stick", {3.6f, 1.5f});
    eng::GameObject* fallen = s.spawn("Stick2", {6.6f, 1.5f});
    s.step(120);
    stickOf(zombie).changeZombie1();
    // The hat is reached by position, as the third child of the ragdoll's first child, so
    // reordering those children would show something else.
    eng::GameObject* hat = kinds[2]->child(0)->child(2);
    hat->setActive(true);
    stickOf(kinds[2]).mask = true;
    stickOf(kinds[0]).minusHealth(4);
    stickOf(fallen).minusHealth(12);
    s.step(100);
    // The positions are read after the 100 steps, so the blood starts where the body lies by then;
    // the 12 steps below run the scene on before the one picture is taken.
    for (size_t i : {0, 1, 7})
        stickOf(fallen).createKrv(stickOf(fallen).part(i)->position().xy());
    s.step(12);

    Picture picture;
    ASSERT_TRUE(picture.save(s, "ragdolls.png")) << picture.why();
}

}  // namespace
