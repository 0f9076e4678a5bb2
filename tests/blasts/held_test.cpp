// A thing that leaves the world while the finger holds it is held by no one afterwards.
#include <gtest/gtest.h>

#include "tests/blasts/blast_helpers.h"

using namespace blast_test;

namespace {

TEST(Held, AThingDestroyedWhileHeldIsNoLongerTheHeldObject) {
    Scenario s;
    eng::GameObject* crate = lying(s, "crate", 0);
    s.touchDown(crate->position().xy());
    ASSERT_EQ(s.disp().pressedInst.get(), crate);
    s.scene().destroy(crate);
    s.step(1);
    // Cleared, not merely pointing at something gone.
    EXPECT_EQ(s.disp().pressedInst.id(), 0u);
    // The finger, still down, holds nothing new and lifting it changes nothing.
    s.release();
    EXPECT_EQ(s.disp().pressedInst.id(), 0u);
}

TEST(Held, AThingTornFromTheFingerByItsFatherIsLetGoOfToo) {
    Scenario s;
    eng::GameObject* ragdoll = landed(s, "Stick", 0);
    eng::GameObject* torso = stickOf(ragdoll).part(1);
    s.touchDown(torso->position().xy());
    ASSERT_TRUE(s.disp().pressedInst);
    stickOf(ragdoll).deleteJoints();
    s.stepSeconds(2.2f);
    EXPECT_EQ(s.disp().pressedInst.id(), 0u);
}

}  // namespace
