// The buttons a held tank or phone shows: each fires every tank of its kind once, or rings
// every phone; the other kinds stay quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "items/Phone.h"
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

// Every phone rings, and is seen to: while each trill sounds its picture shakes (its body stays
// where it lies) and rings are drawn round it, upright however it lies; then it is still again.
TEST(VehicleButtons, ThePhoneButtonRingsThePhonesAndTheyAreSeenToRing) {
    Scenario s;
    eng::GameObject* phone = s.spawn("phone", {0, -4});
    eng::GameObject* other = s.spawn("phone", {4, -4});
    s.step(30);
    other->setRotation(90);  // lying on its side
    s.step(30);
    s.touchDown(phone->position().xy());
    s.release();
    s.step(30);
    size_t rings = s.mixer().count("ring");
    const eng::Vec2 lying = other->position().xy();
    s.press("phoneButton");
    EXPECT_EQ(s.mixer().count("ring"), rings + 2);
    for (eng::GameObject* p : {phone, other}) {
        auto* ph = p->get<game::Phone>();
        ASSERT_NE(ph, nullptr);
        EXPECT_TRUE(ph->isRinging());
    }
    float turned = 0;
    bool ringsSeen = false;
    for (int i = 0; i < 20; ++i) {
        s.step(1);
        eng::GameObject* shaking = other->findChild("shaking");
        eng::GameObject* drawn = other->findChild("rings");
        turned = std::max(turned, std::abs(shaking->localRotation()));
        EXPECT_FALSE(other->get<eng::SpriteRenderer>()->visible) << "the shaking picture stands in for its own";
        EXPECT_TRUE(shaking->get<eng::SpriteRenderer>()->visible);
        if (drawn->get<eng::SpriteRenderer>()->visible) {
            ringsSeen = true;
            EXPECT_NEAR(drawn->rotation(), 0, 0.01f);
        }
    }
    EXPECT_GT(turned, 4) << "it shakes";
    EXPECT_TRUE(ringsSeen);
    EXPECT_LT(eng::distance(other->position().xy(), lying), 0.05f) << "only its picture shakes";
    s.stepSeconds(1.2f);
    for (eng::GameObject* p : {phone, other}) {
        EXPECT_FALSE(p->get<game::Phone>()->isRinging());
        EXPECT_TRUE(p->get<eng::SpriteRenderer>()->visible);
        EXPECT_FALSE(p->findChild("shaking")->get<eng::SpriteRenderer>()->visible);
        EXPECT_FALSE(p->findChild("rings")->get<eng::SpriteRenderer>()->visible);
    }
}

}  // namespace
