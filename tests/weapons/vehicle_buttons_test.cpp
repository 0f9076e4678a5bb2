// The buttons a held tank or phone shows: each fires every tank of its kind once, or rings
// every phone; the other kinds stay quiet.
#include <gtest/gtest.h>

#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

TEST(VehicleButtons, EachTankButtonFiresEveryTankOfItsKindOnce) {
    struct Case {
        const char* tank;
        const char* button;
        const char* shot;
    };
    for (const Case& c : {Case{"tenk1", "raketniSistemButton", "raketa(Clone)"},
                          Case{"tenk2", "tenkMitraljezacButton", "granata(Clone)"},
                          Case{"tenk3", "tenkButton", "granata(Clone)"}}) {
        SCOPED_TRACE(c.tank);
        Scenario s;
        s.spawn(c.tank, {-6, -4});
        s.spawn(c.tank, {6, -4});
        s.spawn(c.tank == std::string("tenk1") ? "tenk3" : "tenk1", {0, -4});  // another kind
        s.step(30);
        eng::GameObject* one = s.scene().find(std::string(c.tank) + "(Clone)");
        ASSERT_NE(one, nullptr);
        s.touchDown(one->position().xy());  // holding one shows the button
        s.release();
        size_t before = countNamed(s, c.shot);
        s.press(c.button);
        s.step(1);
        EXPECT_EQ(countNamed(s, c.shot), before + 2);
    }
}

TEST(VehicleButtons, ThePhoneButtonRingsThePhones) {
    Scenario s;
    eng::GameObject* phone = s.spawn("phone", {0, -4});
    s.step(30);
    s.touchDown(phone->position().xy());
    s.release();
    size_t rings = s.mixer().count("ring");
    s.press("phoneButton");
    EXPECT_EQ(s.mixer().count("ring"), rings + 1);
}

}  // namespace
