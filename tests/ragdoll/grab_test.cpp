// Taking hold, dragging, throwing and letting go, and what taking hold registers.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

constexpr eng::Vec2 kLying{3, -5.6f};

eng::GameObject* lyingCrate(Scenario& s, eng::Vec2 where = kLying) {
    addThing(s, "thing");
    eng::GameObject* c = s.spawn("thing", where);
    s.step(60);
    return c;
}

bool shown(const eng::Ref<eng::GameObject>& button) { return button && button->activeSelf(); }

TEST(Grab, HoldDragAndLetGo) {
    Scenario s;
    eng::GameObject* crate = lyingCrate(s);
    auto* grab = crate->get<game::stickPress>();
    ASSERT_NE(grab, nullptr);
    s.touchDown(crate->position().xy());
    EXPECT_TRUE(grab->press);
    EXPECT_EQ(s.disp().pressedInst.get(), crate);
    s.dragTo({-2, -2}, 20);
    s.step(2);
    EXPECT_NEAR(crate->position().x, -2, 0.05f);
    EXPECT_NEAR(crate->position().y, -2, 0.05f);
    s.release();
    EXPECT_FALSE(grab->press);
    EXPECT_FALSE(s.disp().pressedInst);
}

TEST(Grab, AFlickThrows) {
    Scenario s;
    eng::GameObject* crate = lyingCrate(s);
    s.touchDown(crate->position().xy());
    s.dragTo({3, -3}, 10);
    s.dragTo({7, -1}, 4);  // 4 units in 4 frames: about 60 units/s, faster than a throw
    s.release();
    s.step(1);
    eng::Vec2 v = crate->get<eng::RigidBody>()->velocity();
    EXPECT_GT(v.x, 0.8f * game::stickPress::kThrowSpeed);
    EXPECT_LT(v.length(), 1.05f * game::stickPress::kThrowSpeed);
    EXPECT_FALSE(crate->get<game::stickPress>()->press);
}

// The body goes to the finger from the very frame it is taken, so a tap alone moves it.
TEST(Grab, ATapMovesTheBodyToTheTappedPoint) {
    Scenario s;
    eng::GameObject* crate = lyingCrate(s);
    eng::Vec2 tap = crate->position().xy() + eng::Vec2{0.2f, 0.1f};
    s.touchDown(tap);
    s.release();
    EXPECT_NEAR(crate->position().x, tap.x, 0.03f);
    EXPECT_NEAR(crate->position().y, tap.y, 0.03f);
}

// A quick tap near a resting thing's edge jumps its centre to the finger; that jump is no throw.
TEST(Grab, AQuickTapThrowsNothing) {
    for (int held : {0, 1, 3}) {
        SCOPED_TRACE(held);
        Scenario s;
        eng::GameObject* crate = s.spawn("crate", kLying);
        s.step(60);
        s.touchDown(crate->position().xy() + eng::Vec2{0.4f, 0.4f});
        ASSERT_TRUE(crate->get<game::stickPress>()->press);
        s.step(held);
        s.release();
        s.step(2);
        EXPECT_LT(crate->get<eng::RigidBody>()->velocity().length(), 3.0f);
    }
}

TEST(Grab, ATouchBeginningElsewhereTakesNothing) {
    Scenario s;
    eng::GameObject* crate = lyingCrate(s);
    eng::Vec2 rest = crate->position().xy();
    s.touchDown({-4, -4});
    s.dragTo(rest, 10);  // sliding onto it afterwards does not take it
    s.dragTo({0, 0}, 10);
    EXPECT_FALSE(crate->get<game::stickPress>()->press);
    EXPECT_NEAR(crate->position().x, rest.x, 0.05f);
}

TEST(Grab, ACancelledTouchKeepsTheHold) {
    Scenario s;
    eng::GameObject* crate = lyingCrate(s);
    s.touchDown(crate->position().xy());
    s.dragTo({0, -3}, 10);
    s.cancelTouch();
    EXPECT_TRUE(crate->get<game::stickPress>()->press);
    // The next touch drags it from wherever that touch is.
    s.touchDown({-5, -1});
    s.dragTo({-5, 0}, 5);
    s.step(20);  // it chases the finger no faster than the drag speed
    EXPECT_NEAR(crate->position().x, -5, 0.1f);
    EXPECT_NEAR(crate->position().y, 0, 0.1f);
}

TEST(Grab, AnyBodyPartLiftsTheWholeFigure) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick");
    s.touchDown(partAt(r, 0) + eng::Vec2{0, 0.25f});  // the head
    EXPECT_EQ(s.disp().pressedInst.get(), stickOf(r).part(0));
    s.dragTo({-4, 0}, 30);  // clear of the bin
    s.step(10);
    EXPECT_GT(partAt(r, 9).y, -4);  // the feet came off the floor too
}

TEST(Grab, AFreshBloodSplashDoesNotTakeTheFingerFromTheRagdoll) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick");
    eng::Vec2 torso = partAt(r, 1);
    stickOf(r).createKrv(torso);
    s.touchDown(torso);
    EXPECT_EQ(s.disp().pressedInst.get(), stickOf(r).part(1));
}

TEST(Grab, DestroyingAPartTakesItsFather) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick2");
    eng::Ref<eng::GameObject> root = r;
    s.scene().destroy(stickOf(r).part(7));
    s.step(2);
    EXPECT_FALSE(root);
}

struct Row {
    const char* thing;
    eng::Ref<eng::GameObject> game::display::*button;
    eng::Ref<eng::GameObject> game::display::*slot;  // null: none
};

class Registration : public ::testing::TestWithParam<Row> {};

TEST_P(Registration, ShowsItsButtonAndFillsItsSlot) {
    const Row& row = GetParam();
    Scenario s;
    addThing(s, row.thing);
    game::display& d = s.disp();
    ASSERT_TRUE(d.*row.button);
    d.gunButton->setActive(true);  // taking hold hides the other buttons first
    eng::GameObject* t = s.spawn(row.thing, kLying);
    s.step(30);
    s.touchDown(t->position().xy());
    EXPECT_TRUE(shown(d.*row.button));
    EXPECT_FALSE(shown(d.gunButton));
    if (row.slot) {
        EXPECT_EQ((d.*row.slot).get(), t);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Registration,
    ::testing::Values(Row{"tenk1", &game::display::raketniSistemButton, nullptr},
                      Row{"tenk2", &game::display::tenkMitraljezacButton, nullptr},
                      Row{"tenk3", &game::display::tenkButton, nullptr},
                      Row{"pumpkin", &game::display::detonateButton, &game::display::globalDetonate},
                      Row{"box2", &game::display::detonate2Button, &game::display::globalDetonate2},
                      Row{"petarda1", &game::display::petardaButton, &game::display::globalPetarda},
                      Row{"petarda2", &game::display::petarda2Button, &game::display::globalPetarda2},
                      Row{"book", &game::display::bookButton, &game::display::globalBook},
                      Row{"phone", &game::display::phoneButton, nullptr}),
    [](const auto& info) { return std::string(info.param.thing); });

TEST(Registration, FirecrackerButtonOutlivesTheNextGrab) {
    Scenario s;
    addThing(s, "petarda1");
    addThing(s, "book");
    eng::GameObject* p = s.spawn("petarda1", {-3, -5.6f});
    eng::GameObject* b = s.spawn("book", {3, -5.6f});
    s.step(30);
    s.touchDown(p->position().xy());
    s.release();
    s.touchDown(b->position().xy());
    EXPECT_TRUE(shown(s.disp().petardaButton));
    EXPECT_TRUE(shown(s.disp().bookButton));
}

// The look goes on the button's picture; its tile stays the tile every action button has.
TEST(Registration, PhoneButtonShowsTheSnowLookOnItsTile) {
    for (bool snow : {false, true}) {
        SCOPED_TRACE(snow);
        Scenario s;
        addThing(s, "phone");
        game::display& d = s.disp();
        d.snowOn = snow;
        eng::GameObject* t = s.spawn("phone", kLying);
        s.step(30);
        s.touchDown(t->position().xy());
        ASSERT_TRUE(d.phoneButton->activeSelf());
        EXPECT_EQ(d.phoneButton->findChild("Icon")->get<eng::Image>()->sprite, d.magnetOn[snow ? 1 : 0]);
        EXPECT_EQ(d.phoneButton->get<eng::Image>()->sprite, d.detonateButton->get<eng::Image>()->sprite);
    }
}

// A ragdoll that holds gun 6: holding any of its parts arms the gun button, unless it fell.
TEST(Registration, GunHolderShowsTheGunButtonOnlyWhileStanding) {
    for (bool collapsed : {false, true}) {
        SCOPED_TRACE(collapsed ? "collapsed" : "standing");
        Scenario s;
        eng::GameObject* r = landed(s, "Stick");
        game::stick& st = stickOf(r);
        st.puskaActive = true;
        eng::GameObject* gun = r->child(4)->child(5);
        gun->setActive(true);
        if (collapsed) {
            st.stayOff();
            s.step(120);
        }
        s.touchDown(partAt(r, 1));
        EXPECT_EQ(s.disp().pressedInst.get() != nullptr, true);
        EXPECT_EQ(shown(s.disp().gunButton), !collapsed);
        EXPECT_EQ(s.disp().globalGunGo.get() == gun, !collapsed);
    }
}

}  // namespace
