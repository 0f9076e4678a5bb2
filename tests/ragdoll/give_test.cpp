// Things handed to a ragdoll by dragging them onto it: guns into the hand, hats, food.
#include <gtest/gtest.h>

#include <set>

#include "ragdoll/Hrana.h"
#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

// Drags guns, hats and food onto a ragdoll and checks whether the ragdoll takes them or the finger
// keeps them. Giving sets up the scene, lying puts a thing on the ground and lets it settle, and
// dragOnto carries it to one body part with the finger still down. A thing that is taken is
// destroyed, so its eng::Ref turns false and display::pressedInst empties; a refused one stays
// pressed. A test that gives a second thing has to release the finger first.
constexpr eng::Vec2 kAside{4, -5.6f};

// A ragdoll standing at x = 0 and a thing lying beside it.
struct Giving {
    Scenario s;
    eng::GameObject* r = nullptr;
    game::stick* st = nullptr;

    explicit Giving(const char* kind = "Stick") {
        r = landed(s, kind);
        st = &stickOf(r);
    }
    eng::GameObject* lying(const std::string& name, eng::Vec2 where = kAside) {
        eng::GameObject* t = s.spawn(name, where);
        s.step(60);
        return t;
    }
    // Takes the thing and drags it onto part i of the ragdoll.
    void dragOnto(eng::GameObject* t, size_t i) {
        // The finger is left down on purpose: callers check what it still holds, and lifting it is
        // up to them.
        s.touchDown(t->position().xy());
        // The part's position is read once, when the drag starts, so it is right for a fallen
        // ragdoll too, but the finger doesn't follow a part that moves during the 20 steps.
        s.dragTo(partAt(r, i), 20);
        s.step(3);
    }
};

TEST(Gun, GoesIntoTheHand) {
    Giving g;
    addThing(g.s, "puska3", "gun");
    eng::Ref<eng::GameObject> gun = g.lying("puska3");
    g.dragOnto(gun.get(), 1);
    EXPECT_FALSE(gun);
    EXPECT_TRUE(g.st->puskaActive);
    eng::GameObject* hand = g.r->child(4);
    // The digit in the name picks the hand's child, counted from zero: puska3 switches on child 2,
    // and the other eight must stay off.
    for (size_t n = 0; n < 9; ++n) EXPECT_EQ(hand->child(n)->activeSelf(), n == 2) << n;
    EXPECT_FALSE(g.s.disp().pressedInst);
    // A second gun is refused and stays in the finger.
    g.s.release();
    addThing(g.s, "puska5", "gun");
    eng::Ref<eng::GameObject> second = g.lying("puska5", {-4, -5.6f});
    // puska5 would belong to child 4, which is why that child is checked below.
    g.dragOnto(second.get(), 9);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->get<game::stickPress>()->press);
    EXPECT_EQ(g.s.disp().pressedInst.get(), second.get());
    EXPECT_FALSE(hand->child(4)->activeSelf());
}

// A name that is not the copy of one of the nine guns attaches nothing (a tenth gun, or a gun
// called anything else that ends in a digit), nor does a thing that is not a gun, nor a gun
// whose place the hand lacks.
TEST(Gun, RefusesWhatItCannotHold) {
    struct Case {
        const char* name;
        const char* tag;
        // How many gun children the hand keeps, the surplus being destroyed from the end. With 8
        // left the indexes run from 0 to 7, so puska9, which needs index 8, has no place.
        size_t handGuns;
    };
    for (auto [name, tag, handGuns] : {Case{"puska0", "gun", 9}, Case{"puskaX", "gun", 9}, Case{"p", "gun", 9},
                                       Case{"puska10", "gun", 9}, Case{"rifle1", "gun", 9},
                                       Case{"puska4", "noz", 9}, Case{"puska9", "gun", 8}}) {
        SCOPED_TRACE(name);
        Giving g;
        eng::GameObject* hand = g.r->child(4);
        while (hand->childCount() > handGuns) g.s.scene().destroyImmediate(hand->child(hand->childCount() - 1));
        addThing(g.s, name, tag);
        eng::Ref<eng::GameObject> gun = g.lying(name);
        g.dragOnto(gun.get(), 1);
        EXPECT_TRUE(gun);
        EXPECT_FALSE(g.st->puskaActive);
        for (size_t n = 0; n < hand->childCount(); ++n) EXPECT_FALSE(hand->child(n)->activeSelf());
    }
}

TEST(Gun, ALooseGunFallingOnARagdollIsNotTaken) {
    Giving g;
    addThing(g.s, "puska1", "gun");
    // Dropped from 1.5 above part 0 with no finger down: touching the ragdoll is not enough, the
    // gun has to be held.
    eng::Ref<eng::GameObject> gun = g.s.spawn("puska1", partAt(g.r, 0) + eng::Vec2{0, 1.5f});
    g.s.step(90);
    EXPECT_TRUE(gun);
    EXPECT_FALSE(g.st->puskaActive);
}

TEST(Hat, PutOnFromTheLegAndOnlyOnce) {
    Giving g;
    eng::Ref<eng::GameObject> hat = g.lying("birthdayHat");
    // Part 7 is on the leg, yet the look that appears is under child 0, so the part touched
    // doesn't decide where the hat goes.
    g.dragOnto(hat.get(), 7);
    EXPECT_FALSE(hat);
    EXPECT_TRUE(g.st->mask);
    eng::GameObject* looks = g.r->child(0);
    // Checks every look, since exactly one may show: index 3 for birthdayHat.
    for (size_t i = 0; i < looks->childCount(); ++i) EXPECT_EQ(looks->child(i)->activeSelf(), i == 3) << i;
    EXPECT_FALSE(g.s.disp().pressedInst);

    g.s.release();
    eng::Ref<eng::GameObject> second = g.lying("witchHat", {-4, -5.6f});
    g.dragOnto(second.get(), 1);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->get<game::stickPress>()->press);
    // Child 2 is witchHat's look, so it must stay off after the refusal.
    EXPECT_FALSE(looks->child(2)->activeSelf());
}

TEST(Hat, EachHatShowsItsOwnLookAlsoOnAFallenRagdoll) {
    for (auto [name, slot] : {std::pair{"witchHat", 2}, std::pair{"anonHat", 6}}) {
        SCOPED_TRACE(name);
        Giving g;
        g.st->stayOff();
        // Gives the ragdoll time to come to rest on the ground before the drag aims at its part.
        g.s.step(120);
        eng::Ref<eng::GameObject> hat = g.lying(name, {3, -5.5f});
        g.dragOnto(hat.get(), 1);
        EXPECT_FALSE(hat);
        EXPECT_TRUE(g.r->child(0)->child(size_t(slot))->activeSelf());
    }
}

TEST(Hat, AFallingHatIsNotPutOn) {
    Giving g;
    g.s.spawn("witchHat", partAt(g.r, 0) + eng::Vec2{0, 1.5f});
    g.s.step(90);
    EXPECT_FALSE(g.st->mask);
}

TEST(Food, EatenByAStandingRagdoll) {
    Giving g;
    // Makes room for healing and tests the limit at once: from 10 down to 9, then the pizza's 3
    // would make 12, but health must end at 10.
    g.st->minusHealth(1);
    eng::Ref<eng::GameObject> pizza = g.lying("pizza");
    ASSERT_EQ(pizza->get<game::Hrana>()->addHealth, 3);
    // Sounds are compared with the count before the meal, so earlier ones don't matter.
    size_t eats = g.s.mixer().count("eat");
    g.dragOnto(pizza.get(), 1);
    EXPECT_FALSE(pizza);
    EXPECT_EQ(g.st->health, 10);
    // 1.75 is the bar's x scale at health 10, so the bar has to be redrawn by healing as well as
    // the number changed.
    EXPECT_NEAR(g.st->healthBar->localScale().x, 1.75f, 1e-5f);
    EXPECT_EQ(g.s.mixer().count("eat"), eats + 1);
    EXPECT_FALSE(g.s.disp().pressedInst);
}

TEST(Food, AFallenRagdollDoesNotEat) {
    Giving g;
    // More than the 10 it has, so the ragdoll goes down; health stops at 0 instead of reaching -2.
    g.st->minusHealth(12);
    g.s.step(120);
    eng::Ref<eng::GameObject> apple = g.lying("apple", {3, -5.5f});
    g.dragOnto(apple.get(), 1);
    ASSERT_TRUE(apple);
    EXPECT_TRUE(apple->get<game::stickPress>()->press);
    // Still 0, so the refused apple healed nothing.
    EXPECT_EQ(g.st->health, 0);
}

TEST(Food, TheFoodsHealByDifferentAmounts) {
    Scenario s;
    // A set drops duplicates, so three entries at the end mean that no two foods share an amount.
    // The values come from the template prototypes, without spawning anything.
    std::set<int> amounts;
    for (const char* name : {"apple", "pizza", "burger"})
        amounts.insert(s.scene().templates().prototype(name)->get<game::Hrana>()->addHealth);
    EXPECT_EQ(amounts.size(), 3u);
}

}  // namespace
