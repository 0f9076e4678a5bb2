// The trash bin: what the finger drops on it, and only what the finger holds.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/ragdoll/ragdoll_helpers.h"
#include "tools/bin.h"

using namespace ragdoll_test;

namespace {

struct BinScene {
    Scenario s;
    eng::GameObject* binObject = nullptr;
    game::bin* bin = nullptr;

    BinScene() {
        binObject = s.scene().find("bin");
        if (binObject) bin = binObject->get<game::bin>();
        addThing(s, "thing");
    }
    eng::Rect rect() const { return binObject->get<eng::UIRect>()->screenRect(); }
    eng::Vec2 centre() const { return s.screenToWorld(rect().center()); }
    eng::GameObject* lying(eng::Vec2 where = {4, -5.6f}) {
        eng::GameObject* t = s.spawn("thing", where);
        s.step(60);
        return t;
    }
};

TEST(Bin, TheFingerSlidingOverItDeletesWhatItHolds) {
    BinScene b;
    ASSERT_NE(b.bin, nullptr);
    game::display& d = b.s.disp();
    eng::Ref<eng::GameObject> t = b.lying();
    b.s.touchDown(t->position().xy());
    d.detonateButton->setActive(true);
    d.petardaButton->setActive(true);
    b.s.dragTo(b.centre(), 15);
    EXPECT_FALSE(t);
    EXPECT_FALSE(d.pressedInst);
    EXPECT_FALSE(d.detonateButton->activeSelf());
    EXPECT_TRUE(d.petardaButton->activeSelf());  // the firecracker buttons stay
}

// The finger rule is the holding finger's: a finger that goes down on the bin itself is a
// finger on the UI, and deletes nothing, resting or moving, whatever is held.
TEST(Bin, AFingerThatWentDownOnTheBinDeletesNothing) {
    BinScene b;
    eng::Ref<eng::GameObject> t = b.lying();
    b.s.touchDownScreen(b.rect().center());
    b.s.disp().pressedInst = t.get();
    b.s.step(5);  // stationary
    b.s.dragToScreen(b.rect().center() + eng::Vec2{3, 0}, 1);
    b.s.step(1);
    EXPECT_TRUE(t);
}

// The bin takes what the finger drops on it, and nothing else: a held thing whose far end only
// reaches over the bin, the finger beside it, stays held. (The camera raised, so that the
// bin's corner of the screen is in the air above the floor.)
TEST(Bin, AHeldThingThatOnlyReachesOverItStays) {
    BinScene b;
    b.s.scene().mainCamera()->gameObject().setPosition(eng::Vec3(0, 4, -10));
    b.s.scene().templates().add(std::make_shared<eng::Template>(eng::Template{"plank", [](eng::GameObject& root) {
        auto& body = root.add<eng::RigidBody>();
        root.add<eng::BoxCollider>(eng::Vec2{4, 0.3f});
        root.add<game::stickPress>().rig = &body;
    }}));
    eng::Ref<eng::GameObject> plank = b.s.spawn("plank", {0, 1});
    b.s.touchDown(plank->position().xy());
    eng::Vec2 c = b.centre();
    float halfBin = (b.s.screenToWorld({b.rect().x + b.rect().w, 0}).x - b.s.screenToWorld({b.rect().x, 0}).x) / 2;
    b.s.dragTo({c.x + halfBin + 1.2f, c.y}, 20);
    b.s.step(10);
    EXPECT_FALSE(b.bin->over);
    EXPECT_TRUE(plank);
    EXPECT_EQ(b.s.disp().pressedInst.get(), plank.get());
    b.s.release();
}

// What the bin did at a ragdoll's chest: a knife swung at the ragdoll through the bin, the
// finger not over it, is not deleted, and strikes. (The bin put back at the chest of a
// standing ragdoll, where the old layout had it.)
TEST(Bin, AKnifeSwungThroughItWhileTheFingerIsElsewhereStaysAndHurts) {
    BinScene b;
    eng::GameObject* r = landed(b.s, "Stick", 3);
    eng::Vec2 chest = b.s.worldToScreen(torsoAt(r) + eng::Vec2{0, 0.1f});
    eng::UIRect* rect = b.binObject->get<eng::UIRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {chest.x - 20, -(chest.y - 20)};  // 40 dp, over the chest
    rect->sizeDelta = {40, 40};
    // The finger stops short of the bin; the knife's blade goes on into the chest.
    eng::Ref<eng::GameObject> knife = held(b.s, "noz1", torsoAt(r) + eng::Vec2{-2.5f, 0.2f});
    b.s.dragTo(torsoAt(r) + eng::Vec2{-0.45f, 0.2f}, 12);
    b.s.step(2);
    EXPECT_TRUE(knife) << "the finger was never over the bin";
    EXPECT_LT(stickOf(r).health, 10);
    b.s.release();
}

// Only the held object itself counts: one falling through while another is held leaves both.
TEST(Bin, WhatFallsThroughWithoutBeingHeldStays) {
    for (bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "something else held" : "nothing held");
        BinScene b;
        eng::Ref<eng::GameObject> held = b.lying();
        // Taken up, so that the resting finger holds it rather than asking for its menu.
        if (holding) {
            b.s.touchDown(held->position().xy());
            b.s.dragTo(held->position().xy() + eng::Vec2{0, 0.5f}, 3);
        }
        eng::Ref<eng::GameObject> t = b.s.spawn("thing", b.centre());
        b.s.step(30);
        EXPECT_TRUE(t);
        EXPECT_TRUE(held);
        EXPECT_EQ(b.s.disp().pressedInst.get(), holding ? held.get() : nullptr);
    }
}

TEST(Bin, GrowsWhileThePointerIsOverIt) {
    BinScene b;
    b.s.touchDownScreen(b.rect().center());
    EXPECT_TRUE(b.bin->over);
    EXPECT_NEAR(b.binObject->localScale().x, 1.15f, 1e-5f);
    EXPECT_NEAR(b.binObject->localScale().y, 1.15f, 1e-5f);
    b.s.release();
    b.s.step(1);
    EXPECT_FALSE(b.bin->over);
    EXPECT_NEAR(b.binObject->localScale().x, 1, 1e-5f);
}

TEST(Bin, OffersTheAdOnEveryDeletionWhileReady) {
    BinScene b;
    b.s.disp().adReady = true;
    b.s.ads().interstitialLoaded = true;
    size_t before = b.s.ads().count("showInterstitial");
    for (int i = 0; i < 2; ++i) {
        eng::Ref<eng::GameObject> t = b.lying();
        b.s.touchDown(t->position().xy());
        b.s.dragTo(b.centre(), 15);
        b.s.release();
        b.s.ads().interstitialLoaded = true;
        b.s.disp().adReady = true;
        EXPECT_FALSE(t);
    }
    EXPECT_EQ(b.s.ads().count("showInterstitial"), before + 2);
}

// The interstitial a deletion earns comes up when the finger that dropped the thing lifts, not
// under the finger while it is still down; a cancelled touch lifts it too.
TEST(Bin, TheAdADeletionEarnsWaitsForTheFingerToLift) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "lifted");
        BinScene b;
        b.s.disp().adReady = true;
        b.s.ads().interstitialLoaded = true;
        size_t before = b.s.ads().count("showInterstitial");
        eng::Ref<eng::GameObject> t = b.lying();
        b.s.touchDown(t->position().xy());
        b.s.dragTo(b.centre(), 15);
        ASSERT_FALSE(t) << "deleted";
        b.s.step(20);  // the finger stays down on the bin
        EXPECT_EQ(b.s.ads().count("showInterstitial"), before) << "nothing under a finger still down";
        if (cancel) b.s.cancelTouch();
        else b.s.release();
        EXPECT_EQ(b.s.ads().count("showInterstitial"), before + 1) << "shown in the frame it lifts";
        b.s.step(30);
        EXPECT_EQ(b.s.ads().count("showInterstitial"), before + 1) << "and only once";
    }
}

TEST(Bin, NoAdWhenNotReady) {
    BinScene b;
    b.s.ads().interstitialLoaded = true;
    size_t before = b.s.ads().count("showInterstitial");
    eng::Ref<eng::GameObject> t = b.lying();
    b.s.touchDown(t->position().xy());
    b.s.dragTo(b.centre(), 15);
    EXPECT_FALSE(t);
    EXPECT_EQ(b.s.ads().count("showInterstitial"), before);
}

}  // namespace
