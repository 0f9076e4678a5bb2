// The detonator and firecracker buttons: what each sets off, what it spares, what it lights,
// and that a charge can go off only once.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "items/bureExplode.h"
#include "tests/blasts/blast_helpers.h"
#include "tools/buttonGlobalGO.h"
#include "world/action_buttons.h"

using namespace blast_test;

namespace {

// One row per kind of charge: how it is armed and pressed, and what its blast is expected to do.
// The tests read their expectations from here, so a new kind needs a row and no new test body.
struct Kind {
    const char* charge;
    const char* button;
    // A pointer to member, so that one test body can read whichever display field holds this kind
    // of charge.
    eng::Ref<eng::GameObject> game::display::*slot;
    bool slowMotion;
    bool fourthKindFalls;
    float flashScale;
    const char* clip;
};

const Kind kKinds[] = {
    {"pumpkin", "detonateButton", &game::display::globalDetonate, true, true, 1, "explosion"},
    {"box2", "detonate2Button", &game::display::globalDetonate2, true, false, 4, "explosion"},
    {"petarda1", "petardaButton", &game::display::globalPetarda, false, false, 1.5f, "firecracker"},
    {"petarda2", "petarda2Button", &game::display::globalPetarda2, false, false, 1.5f, "firecracker"},
};

class EachCharge : public ::testing::TestWithParam<Kind> {};

// Runs once per row of kKinds. The checks right after the press cover what happens at once; those
// after the step cover the charge's removal and the push, which need the scene to advance.
TEST_P(EachCharge, SetsOffItsBlastAndDisarms) {
    const Kind& k = GetParam();
    Scenario s;
    eng::GameObject* plain = landed(s, "Stick", -1.2f);
    eng::GameObject* fourth = landed(s, "Stick4", 1.2f);
    eng::GameObject* charge = lying(s, k.charge, 0);
    eng::Ref<eng::GameObject> chargeRef = charge;
    arm(s, charge);
    // Arming fills the slot and shows the button. Both are asserted first, since a press without
    // them would make the later checks meaningless.
    ASSERT_EQ((s.disp().*k.slot).get(), charge);
    ASSERT_TRUE(s.object(k.button).activeSelf());

    s.press(k.button);
    EXPECT_FALSE(stickOf(plain).stay);
    EXPECT_EQ(stickOf(plain).health, 0);
    EXPECT_EQ(stickOf(fourth).stay, !k.fourthKindFalls);
    // One splash for each ragdoll that fell, however many of its parts the circle caught.
    EXPECT_EQ(countCopies(s, "blood"), k.fourthKindFalls ? 2 : 1);
    EXPECT_EQ(s.disp().slowMotionGo, k.slowMotion);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), k.slowMotion ? 0.25f : 1.0f);
    // The physics step scales with time: 0.02 * 0.25 = 0.005.
    EXPECT_FLOAT_EQ(s.scene().clock().fixedDeltaTime(), k.slowMotion ? 0.005f : 0.02f);
    EXPECT_EQ(s.mixer().count(k.clip), 1u);
    eng::GameObject* flash = firstCopy(s, "explosion");
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->localScale().x, k.flashScale);
    EXPECT_NEAR(flash->position().x, 0, 0.3f);
    // The slot empties and the button hides during the press itself, before the charge has left
    // the scene, so a second press in the same frame finds nothing to set off.
    EXPECT_FALSE(s.disp().*k.slot);
    // The row is looked up by the name a spawned copy bears, the template's name plus "(Clone)".
    // Its button is a pointer to a display member, hence the double dereference.
    EXPECT_FALSE((s.disp().*(game::actionButtonArmedBy(std::string(k.charge) + "(Clone)")->button))->activeSelf());

    s.step(1);
    EXPECT_FALSE(chargeRef);
    // Pushed away from the charge, whether it fell or not.
    EXPECT_LT(torsoVelocity(plain).x, 0);
    EXPECT_GT(torsoVelocity(fourth).x, 0);
    // The kind fires again only after another grab: the handler alone does nothing.
    auto* handlers = game::buttonGlobalGO::of(s.scene());
    (handlers->*(game::actionButtonArmedBy(std::string(k.charge) + "(Clone)")->press))();
    // Still the one sound from the first press: with its slot empty the handler returns without a
    // blast.
    EXPECT_EQ(s.mixer().count(k.clip), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EachCharge, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.charge); });

struct Fuses {
    const char* charge;
    const char* button;
    bool pumpkinLit, barrelLit;
    size_t rumbles;  // "explosion" plays once the lit ones have gone off: the charge's and theirs
};

class WhatItLights : public ::testing::TestWithParam<Fuses> {};

TEST_P(WhatItLights, BarrelsOrPumpkinsInTheCircle) {
    const Fuses& f = GetParam();
    Scenario s;
    eng::GameObject* pumpkin = lying(s, "pumpkin", -2);
    eng::GameObject* barrel = lying(s, "bure2", 2);
    eng::GameObject* charge = lying(s, f.charge, 0);
    arm(s, charge);
    s.press(f.button);
    // Read straight after the press, with no step between, so a fuse that was lit is still burning
    // and shows 1.
    EXPECT_EQ(pumpkin->get<game::bureExplode>()->exp, f.pumpkinLit ? 1 : 0);
    EXPECT_EQ(barrel->get<game::bureExplode>()->exp, f.barrelLit ? 1 : 0);
    // The pumpkin charge lies in its own circle but its own fuse is never lit.
    if (auto* own = charge->get<game::bureExplode>()) {
        EXPECT_EQ(own->exp, 0);
    }
    // Longer than the 0.2 s fuse, so whatever the charge lit has gone off too.
    s.stepSeconds(0.3f);
    // The pumpkin and box2 play "explosion" themselves, so one lit thing makes 2. The firecrackers
    // have their own clip, which leaves 1 for the barrel.
    EXPECT_EQ(s.mixer().count("explosion"), f.rumbles);
}

INSTANTIATE_TEST_SUITE_P(Buttons, WhatItLights,
                         ::testing::Values(Fuses{"pumpkin", "detonateButton", true, false, 2},
                                           Fuses{"box2", "detonate2Button", false, true, 2},
                                           Fuses{"petarda1", "petardaButton", false, true, 1},
                                           Fuses{"petarda2", "petarda2Button", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.charge); });

TEST(Buttons, APressWithAChargeGoneOrSpentDoesNothing) {
    // Two ways to lose an armed charge: the object is gone from the scene, or it is still there
    // but already spent.
    enum class Fate { Binned, BlownUpByItsFuse };
    for (Fate fate : {Fate::Binned, Fate::BlownUpByItsFuse}) {
        SCOPED_TRACE(fate == Fate::Binned ? "binned" : "blown up by its fuse");
        Scenario s;
        eng::GameObject* ragdoll = landed(s, "Stick", 4);
        eng::GameObject* pumpkin = lying(s, "pumpkin", 0);
        arm(s, pumpkin);
        if (fate == Fate::Binned) {
            s.scene().destroy(pumpkin);
            // The step lets the removal take effect before the button is pressed.
            s.step(1);
        } else {
            pumpkin->get<game::bureExplode>()->light();
            s.stepSeconds(0.25f);
            ASSERT_EQ(s.mixer().count("explosion"), 1u);
            ASSERT_TRUE(pumpkin->alive());  // still waiting for its removal
        }
        // Taken before the press, because in the second case the fuse's own blast has already
        // happened. The press is judged by what it changes, not by the state it finds.
        bool stoodBefore = stickOf(ragdoll).stay;
        size_t flashes = size_t(countCopies(s, "explosion"));
        s.press("detonateButton");
        EXPECT_EQ(s.mixer().count("explosion"), fate == Fate::Binned ? 0u : 1u);
        EXPECT_EQ(size_t(countCopies(s, "explosion")), flashes);
        EXPECT_EQ(stickOf(ragdoll).stay, stoodBefore);
        EXPECT_TRUE(s.disp().detonateButton->activeSelf());  // left as it was
    }
}

TEST(Buttons, APumpkinSetOffAsItsFuseBurnsDownGoesOffOnce) {
    Scenario s;
    eng::GameObject* pumpkin = lying(s, "pumpkin", 0);
    arm(s, pumpkin);
    pumpkin->get<game::bureExplode>()->light();
    // Stops 0.01 s short of the fuse's end, so the button and the fuse compete for the same
    // pumpkin.
    s.stepSeconds(0.19f);
    ASSERT_EQ(s.mixer().count("explosion"), 0u);
    s.press("detonateButton");
    s.step(3);
    // Sound and flash are counted separately, so a second blast would show up in either.
    EXPECT_EQ(s.mixer().count("explosion"), 1u);
    EXPECT_EQ(countCopies(s, "explosion"), 1);
}

TEST(Buttons, AFirecrackerDuringADetonatorsSlowMotionRunsInIt) {
    Scenario s;
    eng::GameObject* charge = lying(s, "box2", -4);
    eng::GameObject* cracker = lying(s, "petarda1", 4);
    arm(s, cracker);
    // Each kind has its own slot, so arming this charge leaves the firecracker armed.
    arm(s, charge);
    s.press("detonate2Button");
    // A short wait that stays within the slow motion, so the firecracker goes off while it is
    // running.
    s.step(10);
    s.press("petardaButton");
    // A firecracker starts no slow motion of its own, and it must not end one that is already
    // under way.
    EXPECT_TRUE(s.disp().slowMotionGo);
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale(), 0.25f);
    EXPECT_EQ(s.mixer().count("firecracker"), 1u);
}

}  // namespace
