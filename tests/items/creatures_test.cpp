// The bat and the ghost: level flight that gravity leaves alone, turning only at the two side
// walls, and the ghost felling the standing ragdolls it passes through. Only spawned ghosts
// fly; a ghost that is no copy stays put but fells ragdolls all the same.
#include <gtest/gtest.h>

#include "content/sandbox_room.h"
#include "engine/audio.h"
#include "items/Bat.h"
#include "items/Duh.h"
#include "items/creature_flight.h"
#include "tests/items/cannon_helpers.h"

using namespace cannon_test;
namespace names = game::names;

namespace {

// Just inside the side walls, level with the middle of the view.
constexpr float kNearLeftWall = -content::room::kWallX + 2, kNearRightWall = content::room::kWallX - 2, kFlightY = -3;

template <class Creature>
Creature& flying(eng::GameObject* o, int side) {
    auto& c = *o->get<Creature>();
    c.side = side;
    game::flight::face(*o, side);
    return c;
}

eng::Vec2 velocity(eng::GameObject* o) { return o->get<eng::RigidBody>()->velocity(); }

// A side wall turns it back and mirrors it; a wall it already flies away from changes nothing.
TEST(Creatures, TheSideWallsTurnThemBack) {
    struct Case {
        std::string_view creature;
        float speed;
        float startX;
        int side;      // flying towards...
        int sideAfter;
    };
    const Case cases[] = {
        {names::kBat, 7, kNearRightWall, 1, -1},  {names::kBat, 7, kNearLeftWall, -1, 1},
        {names::kGhost, 3, kNearRightWall, 1, -1}, {names::kGhost, 3, kNearLeftWall, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.creature) + " towards " + std::to_string(c.side));
        Scenario s;
        eng::GameObject* o = s.spawn(std::string(c.creature), {c.startX, kFlightY});
        if (names::isCopyOf(o->name(), names::kBat)) flying<game::Bat>(o, c.side);
        else flying<game::Duh>(o, c.side);
        s.stepSeconds(1.5f);
        int side = names::isCopyOf(o->name(), names::kBat) ? o->get<game::Bat>()->side : o->get<game::Duh>()->side;
        EXPECT_EQ(side, c.sideAfter);
        EXPECT_EQ(o->localScale(), (eng::Vec2{-0.8f * float(c.sideAfter), 0.8f}));
        EXPECT_NEAR(velocity(o).x, c.speed * float(c.sideAfter), 1e-3f);
        EXPECT_NEAR(velocity(o).y, 0, 1e-3f);
        EXPECT_NEAR(o->position().y, kFlightY, 1e-3f) << "level: gravity does not pull it";
        // Flying on away from that wall, nothing turns it again.
        s.stepSeconds(1);
        EXPECT_NEAR(velocity(o).x, c.speed * float(c.sideAfter), 1e-3f);
    }
}

// Anything but the side walls leaves the bat's way alone: a crate it bumps into, the floor.
TEST(Creatures, TheBatKeepsItsWayThroughAnythingElse) {
    Scenario s;
    addThing(s, "crateThing", "Untagged", kBoxHalf);
    s.spawn("crateThing", {3, kFlightY});
    eng::GameObject* bat = s.spawn(std::string(names::kBat), {0, kFlightY});
    flying<game::Bat>(bat, 1);
    eng::GameObject* low = s.spawn(std::string(names::kBat), {-3, -5.8f});  // skimming the floor
    flying<game::Bat>(low, -1);
    s.stepSeconds(1.5f);
    EXPECT_EQ(bat->get<game::Bat>()->side, 1);
    EXPECT_NEAR(velocity(bat).x, 7, 1e-3f);
    EXPECT_GT(bat->position().x, 6) << "it pushed the crate on";
    EXPECT_EQ(low->get<game::Bat>()->side, -1);
    EXPECT_NEAR(velocity(low).x, -7, 1e-3f);
    EXPECT_EQ(s.mixer().count("batSqueak"), 0u) << "it squeaks only at the side walls";
}

// Taken and let go somewhere else, the bat flies on level from there.
TEST(Creatures, ALetGoBatFliesOnLevelFromWhereItWasLeft) {
    Scenario s;
    eng::Ref<eng::GameObject> bat = s.spawn(std::string(names::kBat), {0, kFlightY});
    flying<game::Bat>(bat.get(), -1);
    s.step(2);
    s.touchDown(bat->position().xy());
    s.dragTo({-5, -1.5f}, 20);  // up, but clear of the bin
    s.release();
    ASSERT_TRUE(bat);
    float y = bat->position().y;
    s.stepSeconds(1);
    EXPECT_NEAR(bat->position().y, y, 0.05f);
    EXPECT_NEAR(velocity(bat.get()).y, 0, 1e-3f);
}

// The ghost drifts through a standing ragdoll, which collapses with a cry, and through a fallen
// one, which it leaves alone.
TEST(Creatures, TheGhostFellsTheStandingRagdollsItPassesThrough) {
    Scenario s;
    eng::GameObject* standing = landed(s, std::string(names::kStick), 2);
    eng::GameObject* fallen = s.spawn(std::string(names::kStick2), {5, 1.5f});
    s.step(kSettleFrames);
    stickOf(fallen).stayOff();
    eng::GameObject* ghost = s.spawn(std::string(names::kGhost), {-1, torso(standing).position().y});
    flying<game::Duh>(ghost, 1);
    size_t criesBefore = s.mixer().count("cry1") + s.mixer().count("cry2");
    s.stepSeconds(1.5f);
    EXPECT_GT(ghost->position().x, torso(standing).position().x) << "past the first one";
    EXPECT_FALSE(stickOf(standing).stay);
    EXPECT_EQ(s.mixer().count("cry1") + s.mixer().count("cry2"), criesBefore + 1);
    EXPECT_EQ(s.mixer().count("ghostWail"), 1u);
    s.stepSeconds(1.5f);
    EXPECT_GT(ghost->position().x, torso(fallen).position().x + 1) << "and past the fallen one";
    EXPECT_EQ(s.mixer().count("cry1") + s.mixer().count("cry2"), criesBefore + 1) << "the fallen one is left alone";
    EXPECT_NEAR(velocity(ghost).x, 3, 1e-3f);
}

// A ghost that is no spawned copy (the template as it is) stays where it is, whatever it
// touches, and still fells a ragdoll that comes into it.
TEST(Creatures, TheGhostTemplateStaysPutButStillFells) {
    Scenario s;
    eng::GameObject& ghost = s.scene().create(std::string(names::kGhost));
    ghost.setPosition(eng::Vec3(0, -5, 100));
    s.scene().templates().find(std::string(names::kGhost))->build(ghost);
    eng::Vec2 scale = ghost.localScale();
    s.step(30);
    eng::GameObject* ragdoll = s.spawn(std::string(names::kStick), {0, 1.5f});
    s.step(kSettleFrames);
    EXPECT_FALSE(stickOf(ragdoll).stay);
    EXPECT_NEAR(ghost.position().x, 0, 1e-3f);
    EXPECT_NEAR(ghost.position().y, -5, 1e-3f);
    EXPECT_EQ(ghost.localScale(), scale);
    EXPECT_EQ(ghost.get<game::Duh>()->side, 1) << "never drawn, never turned";
}

}  // namespace
