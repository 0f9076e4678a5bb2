// Syringes: each kind's condition and effect, the sound every touch plays, and the aim with
// the needle's quarter turn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/catalogue.h"
#include "content/ragdoll_looks.h"
#include "engine/render.h"
#include "items/spric.h"
#include "tests/weapons/weapons_helpers.h"

using namespace weapons_test;

namespace {

struct Injection {
    Scenario s;
    eng::GameObject* r = nullptr;
    game::stick* st = nullptr;
    eng::GameObject* syringe = nullptr;
    game::spric* sp = nullptr;

    explicit Injection(int kind) {
        r = landed(s, "Stick", kRagdollAt.x);
        st = &stickOf(r);
        syringe = s.spawn("spric" + std::to_string(kind), {-6, 0});
        sp = syringe->get<game::spric>();
        setHeld(*syringe, true);
    }
    void inject() { sp->onCollisionEnter(contactWith(*st->part(1))); }
};

TEST(Syringe, EachKindActsOnlyWhenItsConditionHolds) {
    using Setup = std::function<void(game::stick&)>;
    using Check = std::function<void(const game::stick&)>;
    const Setup none = [](game::stick&) {};
    const Setup fallen = [](game::stick& r) { r.stayOff(); };
    struct Case {
        int kind;
        const char* what;
        Setup setup;
        bool takes;
        size_t cries;
        Check check;
    };
    const std::vector<Case> cases = {
        {1, "standing", none, true, 1, [](const game::stick& r) { EXPECT_FALSE(r.stay); }},
        {1, "fallen", fallen, false, 0, [](const game::stick&) {}},
        {2, "plain look", none, true, 0, [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 1); }},
        {2, "fallen", fallen, true, 0, [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 1); }},
        {2, "already look 1", [](game::stick& r) { r.changeZombie1(); }, false, 0,
         [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 1); }},
        {3, "look 1", [](game::stick& r) { r.changeZombie1(); }, true, 0,
         [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 2); }},
        {3, "already look 2", [](game::stick& r) { r.changeZombie2(); }, false, 0,
         [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 2); }},
        {4, "plain look", none, true, 0, [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 3); }},
        {5, "plain look", none, true, 0, [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 4); }},
        {5, "already look 4", [](game::stick& r) { r.changeZombie4(); }, false, 0,
         [](const game::stick& r) { EXPECT_EQ(r.stickSkin, 4); }},
        {6, "whole", none, true, 1, [](const game::stick& r) { EXPECT_FALSE(r.joint); EXPECT_FALSE(r.stay); }},
        {6, "fallen but whole", fallen, true, 1, [](const game::stick& r) { EXPECT_TRUE(r.timer); }},
        {6, "torn apart", [](game::stick& r) { r.deleteJoints(); }, false, 0, [](const game::stick&) {}},
        {7, "standing", none, true, 0, [](const game::stick& r) { EXPECT_TRUE(r.deathing); }},
        {7, "already dying", [](game::stick& r) { r.deathing = true; }, false, 0,
         [](const game::stick& r) { EXPECT_TRUE(r.deathing); }},
        {7, "fallen", fallen, false, 0, [](const game::stick& r) { EXPECT_FALSE(r.deathing); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " on " + c.what);
        Injection in(c.kind);
        c.setup(*in.st);
        size_t cried = cries(in.s);
        in.inject();
        EXPECT_EQ(splashes(in.s), c.takes ? 1u : 0u);
        EXPECT_EQ(cries(in.s) - cried, c.cries);
        EXPECT_EQ(in.s.mixer().count("inject"), 1u);
        c.check(*in.st);
    }
}

TEST(Syringe, TheZombieLookChangesThePartsSprites) {
    Injection in(3);
    const eng::Sprite* before = in.st->part(1)->get<eng::SpriteRenderer>()->sprite.get();
    in.inject();
    EXPECT_NE(in.st->part(1)->get<eng::SpriteRenderer>()->sprite.get(), before);
}

// What each syringe is called and says against what it does: a zombie syringe is named after
// the look it gives and filled with that look's colour, one the figure then wears; the slow
// poison says how much it takes, how fast, and that the figure stays up.
TEST(Syringe, EachIsNamedAndFilledForWhatItDoes) {
    struct Case {
        int kind;
        const char* title;
        const char* says;  // part of its line in the things list
        const char* look;  // the zombie look it gives, if any
    };
    const Case cases[] = {
        {1, "Sleep syringe", "collapse", nullptr},
        {2, "Green zombie", "green zombie", "zombie1Real"},
        {3, "Grey zombie", "grey zombie: ashen grey skin", "zombie2Real"},
        {4, "Drowned zombie", "drowned zombie: sea-green skin", "zombie3Real"},
        {5, "Convict zombie", "convict zombie: dark green skin in torn orange overalls", "zombie4Real"},
        {6, "Tear syringe", "tear it apart", nullptr},
        {7, "Slow poison", "loses 8 health over 4 s, 2 a second, and stays on its feet", nullptr},
    };
    const content::Family weapons = content::weapons();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string name = "spric" + std::to_string(c.kind);
        const content::ItemRow* row = nullptr;
        for (const content::ItemRow& r : weapons.rows)
            if (r.name == name) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->title, c.title);
        EXPECT_NE(row->description.find(c.says), std::string::npos) << row->description;
        if (!c.look) continue;
        const content::RagdollLook* look = nullptr;
        for (const content::RagdollLook& l : content::zombieLooks())
            if (l.name == c.look) look = &l;
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->title, c.title);
        bool filled = false;
        for (const eng::Shape& shape : row->sprite->shapes) filled = filled || shape.color == look->tint;
        EXPECT_TRUE(filled) << "filled with the look's colour";
        EXPECT_TRUE(look->tint == look->palette.skin || look->tint == look->palette.shirt) << "a colour it wears";
        Injection in(c.kind);
        in.inject();
        EXPECT_EQ(in.st->part(1)->get<eng::SpriteRenderer>()->sprite, look->sprites[1]) << "and it gives that look";
    }
}

TEST(Syringe, DoesNothingUnlessHeldOrOnABodyPart) {
    Injection in(1);
    setHeld(*in.syringe, false);
    in.inject();
    setHeld(*in.syringe, true);
    in.sp->onCollisionEnter(contactWith(*in.s.scene().find("Zid1")));
    EXPECT_TRUE(in.st->stay);
    EXPECT_EQ(in.s.mixer().count("inject"), 0u);
}

// A syringe lying on the floor that a ragdoll falls onto does nothing to it.
TEST(Syringe, LyingOnTheFloorItDoesNothing) {
    Scenario s;
    s.spawn("spric1", {kRagdollAt.x, -5.5f});
    s.step(30);
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    EXPECT_TRUE(stickOf(r).stay);
    EXPECT_EQ(s.mixer().count("inject"), 0u);
}

// Each physics step, while held: the needle (drawn pointing down) turns a quarter on from the
// direction of the torso. A target straight to the right gives 90 degrees.
TEST(Syringe, AimsEachPhysicsStepWithAQuarterTurn) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    for (auto [offset, angle] : {std::pair{eng::Vec2{-5, 0}, 90.0f}, std::pair{eng::Vec2{0, 3}, 0.0f}}) {
        SCOPED_TRACE(angle);
        eng::GameObject* syringe = held(s, "spric2", torsoAt(r) + offset);
        s.step(2);
        EXPECT_NEAR(std::remainder(syringe->rotation() - angle, 360.0f), 0, 2);
        EXPECT_NEAR(syringe->get<game::spric>()->rot_z, angle - 90, 2);
        s.release();
        s.scene().destroyImmediate(syringe);
    }
}

// The real road: held and pushed into a standing ragdoll, the sleep syringe makes it collapse.
TEST(Syringe, PushedIntoARagdollItInjects) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick", kRagdollAt.x);
    held(s, "spric1", torsoAt(r) + eng::Vec2{-2, 0.3f});
    s.dragTo(torsoAt(r) + eng::Vec2{0.2f, 0.3f}, 12);
    s.step(2);
    EXPECT_FALSE(stickOf(r).stay);
    EXPECT_GE(s.mixer().count("inject"), 1u);
}

}  // namespace
