// Damage, healing, collapse, the dying sequence, tearing apart and the zombie looks, through
// the real scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/clock.h"
#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

constexpr float kFullBar = 1.75f;

// Either clip counts as one cry, so the tests do not depend on which of the two was played.
size_t cries(Scenario& s) { return s.mixer().count("cry1") + s.mixer().count("cry2"); }

struct HealthCase {
    const char* what;
    std::function<void(game::stick&)> act;
    int health;
    bool stay;
    float bar;  // NaN: the bar is hidden
    size_t cries = 0;
};

class Health : public ::testing::TestWithParam<HealthCase> {};

TEST_P(Health, EndsWhereItShould) {
    const HealthCase& c = GetParam();
    Scenario s;
    eng::GameObject* r = s.spawn("Stick", {0, 1.5f});
    s.step(1);
    game::stick& st = stickOf(r);
    c.act(st);
    EXPECT_EQ(st.health, c.health);
    EXPECT_EQ(st.stay, c.stay);
    // NaN compares unequal even to itself, so a hidden bar has to be recognised with isnan. Its
    // scale is then left unchecked.
    if (std::isnan(c.bar)) {
        EXPECT_FALSE(st.healthBar->activeSelf());
    } else {
        EXPECT_TRUE(st.healthBar->activeSelf());
        EXPECT_NEAR(st.healthBar->localScale().x, c.bar, 1e-5f);
    }
    EXPECT_EQ(cries(s), c.cries);
}

const float kHidden = NAN;

INSTANTIATE_TEST_SUITE_P(
    Cases, Health,
    ::testing::Values(
        HealthCase{"small hit", [](game::stick& s) { s.minusHealth(3); }, 7, true, kFullBar - 3 / 5.7f},
        HealthCase{"fatal hit", [](game::stick& s) { s.minusHealth(15); }, 0, false, kHidden},
        HealthCase{"exactly to zero", [](game::stick& s) { s.minusHealth(10); }, 0, false, kHidden},
        HealthCase{"hits on a fallen one go below zero",
                   [](game::stick& s) {
                       // The collapse itself leaves health at 0 and later hits are not clamped: 0
                       // - 3 - 2 = -5. A standing figure hit for 15 ends at 0 instead.
                       s.stayOff();
                       s.minusHealth(3);
                       s.minusHealthWithSound(2);
                   },
                   -5, false, kHidden, 1},
        HealthCase{"a hit with a cry", [](game::stick& s) { s.minusHealthWithSound(2); }, 8, true,
                   kFullBar - 2 / 5.7f, 1},
        HealthCase{"healing stops at full",
                   [](game::stick& s) {
                       s.health = 8;
                       s.addHealth(5);
                   },
                   10, true, kFullBar},
        HealthCase{"healing sets the bar from the health",
                   [](game::stick& s) {
                       // 10 - 4 + 1 = 7. Had healing merely widened the damaged bar by 0.175, it
                       // would be about 1.2232 instead of 1.225 and the case would fail.
                       s.minusHealth(4);
                       s.addHealth(1);
                   },
                   7, true, 7 * 0.175f},
        HealthCase{"healing never revives",
                   [](game::stick& s) {
                       // Health climbs from -4 to 1, yet the figure stays down and its bar hidden:
                       // being above zero is not enough to stand.
                       s.stayOff();
                       s.health = -4;
                       s.addHealth(5);
                   },
                   1, false, kHidden}),
    [](const auto& info) {
        std::string n = info.param.what;
        // Test names may hold only letters, digits and underscores, so "small hit" becomes
        // "small_hit". The cast matters because isalnum is undefined for negative char values.
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Collapse, SwitchesOffTheMotorsAndFreesTheLegs) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick3");
    game::stick& st = stickOf(r);
    st.minusHealth(15);
    // These are the parts whose hinges have running motors in the templates; the four limbs on the
    // next line also start with their rotation frozen, and both must be undone for the figure to
    // go limp.
    for (size_t i : {0, 2, 7, 8, 9, 10}) EXPECT_FALSE(st.part(i)->get<eng::HingeJoint>()->useMotor()) << i;
    for (size_t i : {7, 8, 9, 10}) EXPECT_FALSE(st.part(i)->get<eng::RigidBody>()->freezeRotation()) << i;
    // Joints stay: a collapsed figure is limp, not torn apart.
    EXPECT_NE(st.part(9)->get<eng::HingeJoint>(), nullptr);
    EXPECT_TRUE(st.joint);
    EXPECT_EQ(s.mixer().count("cry1") + s.mixer().count("cry2"), 0u);  // callers cry, not the collapse
}

// A figure lying still rests (its bodies cost the solver nothing); a blow to its health, or
// food, wakes every part of it.
TEST(Collapse, ARestingFigureWakesWholeWhenItsHealthChanges) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick2");
    game::stick& st = stickOf(r);
    st.stayOff();
    // Long enough for the heap to settle and all eleven bodies to fall asleep; the assertion below
    // guards this, since waking proves nothing if a part was still awake.
    s.stepSeconds(12);
    auto awakeParts = [&] {
        int n = 0;
        for (size_t i = 0; i < 11; ++i) n += st.part(i)->get<eng::RigidBody>()->isAwake();
        return n;
    };
    ASSERT_EQ(awakeParts(), 0) << "lying still, it rests";
    st.minusHealth(1);
    // No frame runs between the call and the count, so the waking has to happen inside the health
    // change itself.
    EXPECT_EQ(awakeParts(), 11);
    s.stepSeconds(12);
    ASSERT_EQ(awakeParts(), 0);
    st.addHealth(1);
    EXPECT_EQ(awakeParts(), 11);
}

TEST(Dying, FourTicksOfTwoAndThenItEnds) {
    Scenario s;
    eng::GameObject* r = s.spawn("Stick", {0, 1.5f});
    s.step(1);
    game::stick& st = stickOf(r);
    st.deathing = true;
    std::vector<int> seen;
    for (int f = 0; f < 60 * 6; ++f) {
        int before = st.health;
        s.step(1);
        // Only changes are recorded, so the list shows both the size and the number of the ticks:
        // 10 becomes 8, 6, 4, 2 and then stays.
        if (st.health != before) seen.push_back(st.health);
    }
    EXPECT_EQ(seen, (std::vector<int>{8, 6, 4, 2}));
    EXPECT_EQ(cries(s), 4u);
    EXPECT_TRUE(st.stay);
    EXPECT_FALSE(st.deathing);
    EXPECT_EQ(st.deathingCount, 0);
}

TEST(Dying, CollapsesAtTheThirdTickFromHalfHealth) {
    Scenario s;
    eng::GameObject* r = s.spawn("Stick", {0, 1.5f});
    s.step(1);
    game::stick& st = stickOf(r);
    // Two ticks take 5 to 3 and then 1. The third would reach -1, so the figure collapses and
    // health ends at 0.
    st.health = 5;
    st.deathing = true;
    s.stepSeconds(2.5f);
    EXPECT_EQ(st.health, 1);
    s.stepSeconds(1);
    EXPECT_FALSE(st.stay);
    EXPECT_EQ(st.health, 0);
    s.stepSeconds(2);
    EXPECT_EQ(st.health, 0);  // no fourth tick
    EXPECT_EQ(cries(s), 3u);
}

TEST(TimedDamage, OneHitPerWaitButACryEachCall) {
    Scenario s;
    eng::GameObject* r = s.spawn("Stick", {0, 1.5f});
    s.step(1);
    game::stick& st = stickOf(r);
    double first = s.scene().clock().time();
    st.minusHealthWithSoundAndTimer(1, 0.5f);
    s.stepSeconds(0.2f);
    // This call falls inside the 0.5 s wait begun by the first: it adds a cry but takes no health,
    // leaving 9.
    st.minusHealthWithSoundAndTimer(1, 0.5f);
    EXPECT_EQ(st.health, 9);
    EXPECT_EQ(cries(s), 2u);
    EXPECT_FALSE(st.canMinus);
    while (!st.canMinus && s.scene().clock().time() - first < 2) s.step(1);
    // The wait counts from the first call. Had the second restarted it, the flag would return near
    // 0.7 s, outside the tolerance of two and a half frames.
    EXPECT_NEAR(s.scene().clock().time() - first, 0.5, 2.5 / 60);
}

TEST(TearingApart, RemovedOnTheFirstFramePastTwoSeconds) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick2");
    // The Ref turns false once the object is destroyed, while the plain pointer r would dangle.
    eng::Ref<eng::GameObject> root = r;
    game::stick& st = stickOf(r);
    st.deleteJoints();
    EXPECT_FALSE(st.stay);
    EXPECT_FALSE(st.joint);
    EXPECT_TRUE(st.timer);
    // The joints are looked for only after a frame has run, unlike stay, joint and timer, which
    // change within the call.
    s.step(1);
    for (size_t i = 0; i < st.childrens.size(); ++i) EXPECT_EQ(st.part(i)->get<eng::HingeJoint>(), nullptr) << i;
    st.deleteJoints();  // again during the countdown: nothing new
    // The countdown began with the frame after the call; count frames until the root goes.
    int frames = 1;
    // Counting starts at 1 for the frame already stepped. A second deleteJoints that restarted the
    // countdown would push the total past 121.
    while (root && frames < 400) {
        s.step(1);
        ++frames;
    }
    EXPECT_FALSE(root);
    // 2.0 s is 120 frames of 1/60 s; it goes on the first frame past that.
    EXPECT_EQ(frames, 121);
}

// Taken apart where it stands, a figure falls apart: before it is removed its limbs lie on the
// floor or on each other, none left standing on its end like a post.
class TornApart : public ::testing::TestWithParam<const char*> {};

TEST_P(TornApart, ItsLimbsLieDownBeforeItGoes) {
    Scenario s;
    eng::GameObject* r = landed(s, GetParam());
    game::stick& st = stickOf(r);
    st.deleteJoints();
    // Just short of the 2 s removal, so the limbs have had nearly all their time to fall but can
    // still be read.
    s.stepSeconds(1.9f);
    ASSERT_TRUE(r->alive());
    for (size_t i = 0; i < st.childrens.size(); ++i) {
        if (i == game::ragdoll::kHeadPart || i == game::ragdoll::kHandPart) continue;  // round
        SCOPED_TRACE(part(r, i).name());
        // Every limb is drawn along its own y axis: lying, that axis is nearer level than upright.
        EXPECT_LT(std::abs(std::cos(part(r, i).rotation() * eng::kDeg2Rad)), 0.71f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TornApart, ::testing::Values("Stick", "Stick2", "Stick3", "Stick4", "zombie2Real"));

TEST(TearingApart, BloodStillComesDuringTheCountdown) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick");
    stickOf(r).deleteJoints();
    s.step(10);
    stickOf(r).createKrv({1, -4});
    eng::GameObject* splash = s.scene().find("blood(Clone)");
    ASSERT_NE(splash, nullptr);
    EXPECT_NEAR(splash->position().x, 1, 1e-4f);
}

TEST(Zombie, TakesEveryPartsLookAndKeepsItsState) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick4");
    game::stick& st = stickOf(r);
    st.minusHealth(3);
    game::stick& look = stickOf(s.scene().templates().prototype("zombie3Real"));
    // The second round shows that changing into the same look again does no harm.
    for (int twice = 0; twice < 2; ++twice) {
        st.changeZombie3();
        for (size_t i = 0; i < st.childrens.size(); ++i)
            EXPECT_EQ(st.part(i)->get<eng::SpriteRenderer>()->sprite, look.part(i)->get<eng::SpriteRenderer>()->sprite);
        EXPECT_EQ(st.stickSkin, 3);
    }
    // The 7 left by the earlier hit of 3 must survive the change of look.
    EXPECT_EQ(st.health, 7);
    EXPECT_TRUE(st.stay);
    st.changeZombie1();
    EXPECT_EQ(st.stickSkin, 1);
    EXPECT_EQ(st.part(0)->get<eng::SpriteRenderer>()->sprite,
              stickOf(s.scene().templates().prototype("zombie1Real")).part(0)->get<eng::SpriteRenderer>()->sprite);
}

TEST(Zombie, AFreshCopyCanBeCollapsedBeforeItsFirstFrame) {
    Scenario s;
    eng::GameObject* r = s.spawn("Stick", {0, 1.5f});
    game::stick& st = stickOf(r);
    // No frame has run yet, so the part list must already be filled by spawning for stayOff to
    // reach the legs.
    ASSERT_GE(st.childrens.size(), 11u);
    st.stayOff();
    st.changeZombie2();
    EXPECT_FALSE(st.stay);
    EXPECT_FALSE(st.part(9)->get<eng::RigidBody>()->freezeRotation());
    // The figure's first frames must not freeze the legs again after the early collapse.
    s.step(2);
    EXPECT_FALSE(st.part(9)->get<eng::RigidBody>()->freezeRotation());
}

}  // namespace
