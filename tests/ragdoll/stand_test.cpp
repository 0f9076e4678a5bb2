// Each kind of ragdoll, spawned like an inventory slot does, lands and keeps standing on its
// own; once it collapses it falls into a heap.
#include <gtest/gtest.h>

#include "content/gun_sprites.h"
#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

constexpr size_t kHead = 0, kTorso = 1, kShin = 9, kShin2 = 10;

class Standing : public ::testing::TestWithParam<const char*> {};

TEST_P(Standing, StaysUprightForAMinute) {
    Scenario s;
    eng::GameObject* r = landed(s, GetParam());
    s.stepSeconds(60);
    ASSERT_TRUE(r->alive());
    game::stick& st = stickOf(r);
    EXPECT_TRUE(st.stay);
    eng::Vec2 head = partAt(r, kHead), torso = partAt(r, kTorso), shin = partAt(r, kShin), shin2 = partAt(r, kShin2);
    EXPECT_GT(head.y, torso.y);
    EXPECT_GT(torso.y, shin.y);
    EXPECT_GT(torso.y, shin2.y);
    // Upright, not leaning on something: the head is over the feet.
    EXPECT_NEAR(head.x, (shin.x + shin2.x) / 2, 0.4f);
    EXPECT_NEAR(part(r, kTorso).rotation(), 0, 10);
}

TEST_P(Standing, CollapsesIntoAHeap) {
    Scenario s;
    eng::GameObject* r = landed(s, GetParam());
    float standingHead = partAt(r, kHead).y;
    float floorToHead = standingHead - partAt(r, kShin).y;
    stickOf(r).stayOff();
    s.stepSeconds(4);
    // The head ends near the floor: at most a third of the standing height above the shins.
    EXPECT_LT(partAt(r, kHead).y - std::min(partAt(r, kShin).y, partAt(r, kShin2).y), floorToHead / 3);
    EXPECT_LT(partAt(r, kHead).y, standingHead - floorToHead / 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Standing, ::testing::Values("Stick", "Stick2", "Stick3", "Stick4", "zombie1Real"));

TEST(Layout, EveryTemplateCarriesItsPartListAndTheHandsGuns) {
    Scenario s;
    for (const char* name : {"Stick", "Stick2", "Stick3", "Stick4", "zombie1Real", "zombie2Real", "zombie3Real",
                             "zombie4Real"}) {
        SCOPED_TRACE(name);
        eng::GameObject* proto = s.scene().templates().prototype(name);
        ASSERT_NE(proto, nullptr);
        game::stick& st = stickOf(proto);
        ASSERT_GE(st.childrens.size(), 11u);
        // The first five parts are the root's first five children.
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(st.part(i), proto->child(i));
        EXPECT_EQ(st.part(0)->tag(), "glava");
        EXPECT_EQ(st.part(1)->tag(), "telo1");
        for (size_t i : {0, 2, 7, 8, 9, 10}) {
            auto* j = st.part(i)->get<eng::HingeJoint>();
            ASSERT_NE(j, nullptr) << i;
            EXPECT_TRUE(j->useMotor()) << i;
        }
        for (size_t i : {7, 8, 9, 10}) EXPECT_TRUE(st.part(i)->get<eng::RigidBody>()->freezeRotation()) << i;
        eng::GameObject* hats = proto->child(0);
        ASSERT_GE(hats->childCount(), 7u);
        eng::GameObject* hand = proto->child(4);
        ASSERT_GE(hand->childCount(), 9u);
        for (size_t n = 0; n < 9; ++n) {
            EXPECT_FALSE(hand->child(n)->activeSelf());
            EXPECT_NE(hand->child(n)->get<eng::Collider>(), nullptr);
        }
        // The hand's guns look like the loose guns will.
        EXPECT_EQ(hand->child(2)->get<eng::SpriteRenderer>()->sprite, content::gunSprite(3));
        ASSERT_TRUE(st.healthBar);
        EXPECT_FLOAT_EQ(st.healthBar->localScale().x, 1.75f);
    }
}

// Before its first frame a figure stops its own parts, and the guns waiting in its hand,
// from touching each other; other figures still collide with it.
TEST(Layout, OwnPartsAndHandGunsNeverTouch) {
    Scenario s;
    eng::GameObject* a = s.spawn("Stick", {-2, 1.5f});
    eng::GameObject* b = s.spawn("Stick2", {2, 1.5f});
    s.step(1);
    const eng::Physics& physics = s.scene().physics();
    game::stick& st = stickOf(a);
    for (size_t i = 0; i < st.childrens.size(); ++i)
        for (size_t j = i + 1; j < st.childrens.size(); ++j)
            EXPECT_TRUE(physics.isIgnoring(*st.childrens[i], *st.childrens[j])) << i << " " << j;
    eng::GameObject* hand = st.part(4);
    for (size_t n = 0; n < 9; ++n) {
        auto* gun = hand->child(n)->get<eng::Collider>();
        for (size_t i = 0; i < st.childrens.size(); ++i)
            EXPECT_TRUE(physics.isIgnoring(*st.childrens[i], *gun)) << "gun " << n + 1 << " part " << i;
        EXPECT_FALSE(physics.isIgnoring(*stickOf(b).childrens[1], *gun)) << n;
    }
    EXPECT_FALSE(physics.isIgnoring(*st.childrens[1], *stickOf(b).childrens[1]));
}

TEST(Layout, ZombieLooksAreDistinct) {
    Scenario s;
    std::vector<eng::SpritePtr> heads;
    for (const char* name : {"Stick", "zombie1Real", "zombie2Real", "zombie3Real", "zombie4Real"})
        heads.push_back(stickOf(s.scene().templates().prototype(name)).part(0)->get<eng::SpriteRenderer>()->sprite);
    for (size_t i = 0; i < heads.size(); ++i)
        for (size_t j = i + 1; j < heads.size(); ++j) EXPECT_NE(heads[i], heads[j]);
}

}  // namespace
