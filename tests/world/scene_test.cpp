// The sandbox as the scene builds it: walls, backgrounds, the controller's creation steps.
#include <gtest/gtest.h>

#include <optional>

#include "content/sandbox_parts.h"
#include "content/sandbox_room.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "tests/support/scenario.h"
#include "world/display.h"

namespace {

eng::Color buttonColour(Scenario& s) { return s.disp().bgButton->get<eng::Image>()->color; }

// Gives the index of the active background only when exactly one is on. Otherwise the result is
// negative, -1 with none, -3 with two and -4 with three, so it can never equal an expected index
// and a failure shows how many were on.
int activeBackground(Scenario& s) {
    int active = -1, count = 0;
    for (int i = 0; i < 3; ++i)
        if (s.disp().bgs[size_t(i)]->activeSelf()) {
            active = i;
            ++count;
        }
    return count == 1 ? active : -1 - count;
}

TEST(SandboxScene, CameraCarriesTheControllersAndTheWallsFrameTheView) {
    Scenario s;
    eng::Camera* cam = s.scene().mainCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->gameObject().get<game::display>(), nullptr);
    EXPECT_FLOAT_EQ(s.disp().camHeight, 2 * cam->halfHeight);

    // The widest view: pan limit 25 and the largest half-height, on the widest screen the game
    // fills (a 21:9 phone and wider).
    ASSERT_GE(content::room::kWidestAspect, 21.0f / 9.0f);
    // The camera's centre can be 25 from the origin and the view reaches half-height times aspect
    // beyond that. At 21:9 this is 25 + 10.075 * 2.333, about 48.5, and the same distance is used
    // on both sides.
    const float widest = 25 + 10.075f * content::room::kWidestAspect;
    eng::GameObject& floor = s.object("Zid1");
    eng::GameObject& left = s.object("Zid2");
    eng::GameObject& right = s.object("Zid3");
    // Probing at the floor's own height tests its sideways reach alone: both ends of the widest
    // view must still have floor under them.
    EXPECT_TRUE(floor.get<eng::Collider>()->overlapPoint({-widest, floor.position().y}));
    EXPECT_TRUE(floor.get<eng::Collider>()->overlapPoint({widest, floor.position().y}));
    EXPECT_LT(left.position().x, -widest);
    EXPECT_GT(right.position().x, widest);
    // The left wall's position has to fall in a band from 0.5 to 3 units outside the view. With an
    // edge at 48.5 that is between -51.5 and -49.
    EXPECT_LT(left.position().x, -widest - 0.5f);
    EXPECT_GT(left.position().x, -widest - 3.0f) << "the left wall should stand just beyond the view";
    EXPECT_LT(right.position().x, widest + 3.0f);
}

TEST(SandboxScene, StoredBackgroundPicksOneBackgroundAndTheButtonColour) {
    const eng::Color grey{0.06603771f, 0.06603771f, 0.06603771f, 1};
    const eng::Color teal{0.3015308f, 0.8301887f, 0.7526523f, 1};
    const eng::Color navy{0.2431373f, 0.282353f, 0.4156863f, 1};
    // Values outside 1..3 leave the scene as built: the first background, the tile's colour.
    const eng::Color untouched = content::sandbox::kTileColour;
    struct Case {
        std::optional<int> stored;
        int active;
        eng::Color colour;
    };
    // The stored number counts from 1 and the index from 0, so 2 expects index 1 and teal. An
    // absent value is treated like 1 and gets grey, while a stored 0 shows the same background but
    // keeps the tile's colour.
    for (const Case& c : {Case{std::nullopt, 0, grey}, Case{1, 0, grey}, Case{2, 1, teal}, Case{3, 2, navy},
                          Case{0, 0, untouched}, Case{4, 0, untouched}, Case{7, 0, untouched}}) {
        ScenarioOptions o;
        // The key is left out altogether for the absent case, and the settings go in before the
        // scenario is built because the choice is made during creation.
        if (c.stored) o.settings["bg"] = *c.stored;
        Scenario s(o);
        SCOPED_TRACE("bg " + (c.stored ? std::to_string(*c.stored) : std::string("absent")));
        EXPECT_EQ(activeBackground(s), c.active);
        EXPECT_EQ(buttonColour(s), c.colour);
        // No case stores -1, so reading it back means the key is still absent.
        EXPECT_EQ(s.settings().getInt("bg", -1), c.stored.value_or(-1)) << "creation never stores";
    }
}

TEST(SandboxScene, StoreLinkAndFrameRateFollowThePlatform) {
    struct Case {
        eng::PlatformId platform;
        std::string link;
        std::vector<int> frameRates;
    };
    for (const Case& c : {Case{eng::PlatformId::Android, "https://store.invalid/android", {}},
                          Case{eng::PlatformId::IPhone, "https://store.invalid/ios", {60}},
                          Case{eng::PlatformId::Other, "https://store.invalid/android", {}}}) {
        ScenarioOptions o;
        o.platform = c.platform;
        Scenario s(o);
        EXPECT_EQ(s.disp().globalGame, c.link);
        // The whole list is compared: an empty one means no frame rate was requested, {60} exactly
        // one request.
        EXPECT_EQ(s.platform().frameRateRequests, c.frameRates);
    }
}

TEST(SandboxScene, NearestTorsoIsTheFirstMetOnATieAndNoneWithoutRagdolls) {
    Scenario s;
    EXPECT_EQ(s.disp().getNearestStick({0, 0}), nullptr);
    // Bare objects with a tag and a position stand in for ragdolls, so the search may rely on
    // nothing else a real figure has.
    auto torso = [&](const char* name, eng::Vec3 at) -> eng::GameObject& {
        eng::GameObject& o = s.scene().create(name);
        o.setTag("telo1");
        o.setPosition(at);
        return o;
    };
    eng::GameObject& a = torso("a", {2, 0, 5});
    eng::GameObject& b = torso("b", {-2, 0, -5});  // same distance in the plane, depth ignored
    torso("far", {9, 9, 0});
    EXPECT_EQ(s.disp().getNearestStick({0, 0}), &a);
    // From here b is 1 away and a is 3, so being created first helps only on a tie.
    EXPECT_EQ(s.disp().getNearestStick({-1, 0}), &b);
    a.setActive(false);
    // At 0.5 the torso a would win, 1.5 against 2.5, so b can be the answer only if a is skipped.
    EXPECT_EQ(s.disp().getNearestStick({0.5f, 0}), &b) << "inactive torsos do not count";
}

TEST(SandboxScene, OtherButtonsOffSparesTheFirecrackerButtons) {
    Scenario s;
    game::display& d = s.disp();
    std::vector<eng::GameObject*> all;
    for (auto* r : {&d.detonateButton, &d.detonate2Button, &d.petardaButton, &d.petarda2Button,
                    &d.raketniSistemButton, &d.busButton, &d.sankeButton, &d.magnetButton, &d.ventilatorButton,
                    &d.tenkButton, &d.tenkMitraljezacButton, &d.minobacacButton, &d.lampaButton, &d.zvucnikButton,
                    &d.phoneButton, &d.vatrometButton, &d.gunButton, &d.bookButton}) {
        ASSERT_NE(r->get(), nullptr);
        EXPECT_FALSE(r->get()->activeSelf()) << r->get()->name() << " starts hidden";
        EXPECT_NE(r->get()->getInChildren<eng::Image>(), nullptr);
        all.push_back(r->get());
    }
    // They start hidden, so each is switched on first; otherwise the call could do nothing and the
    // hidden ones would still pass.
    for (auto* o : all) o->setActive(true);
    d.otherButtonsOff();
    for (auto* o : all)
        EXPECT_EQ(o->activeSelf(), o == d.petardaButton.get() || o == d.petarda2Button.get()) << o->name();
}

}  // namespace
