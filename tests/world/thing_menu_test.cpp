// The menu on a thing and what it does: a long press or a right click opens it and holds
// nothing, a drag never opens it; freezing holds a thing (a whole figure) where it is, tied
// things hang from it, a frozen figure is dragged as one piece, and it is saved and undone;
// a clone is registered as a slot's copy; flip, delete and follow.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/saves/saves_helpers.h"
#include "world/freeze.h"
#include "world/rope_tool.h"
#include "world/thing_menu.h"

using namespace saves_test;
using eng::GameObject;
using eng::Vec2;

namespace {

constexpr int kLongPressFrames = 32;  // a little over half a second of frames

struct Menu {
    Scenario s;
    Menu() {
        s.press("InventoryButton");
        s.step(2);
    }
    game::display& d() { return s.disp(); }
    game::thingMenu& menu() { return *game::thingMenu::of(s.scene()); }
    GameObject* thing(const std::string& name, Vec2 at) { return s.spawn(name, at, Scenario::Registry::Yes); }
    // Holds a still finger on the point until it is a long press, and lifts it.
    void longPress(Vec2 at) {
        s.touchDown(at);
        s.step(kLongPressFrames);
        s.release();
    }
    void choose(const char* button) { s.press(button); }
    size_t registered() {
        size_t n = 0;
        for (auto& r : d().globalList) n += r.get() && !r->destroyScheduled();
        return n;
    }
    std::vector<eng::RigidBody*> bodies(GameObject* thing) { return thing->getInHierarchy<eng::RigidBody>(); }
};

// A still finger held half a second opens the menu on the thing and lets go of it; the finger
// moving on afterwards drags nothing. A drag that began first never opens it, however long it
// rests. A right click opens it as well; a touch elsewhere closes it.
TEST(ThingMenu, ALongPressOrARightClickOpensItAndHoldsNothingADragNever) {
    Menu m;
    GameObject* crate = m.thing("crate", {0, -5});
    m.s.step(60);
    const Vec2 rest = crate->position().xy();

    m.s.touchDown(rest);
    m.s.step(kLongPressFrames - 4);
    EXPECT_FALSE(m.menu().isOpen()) << "not before the long press";
    EXPECT_EQ(m.d().pressedInst.get(), crate) << "the finger took hold as it went down";
    m.s.step(6);
    ASSERT_TRUE(m.menu().isOpen());
    EXPECT_EQ(m.menu().target.get(), crate);
    EXPECT_FALSE(m.d().pressedInst) << "the menu let go of it";
    EXPECT_TRUE(m.s.scene().find("MenuFreeze") && m.s.scene().find("MenuFollow"));
    m.s.dragTo(rest + Vec2{3, 2}, 10);
    m.s.step(30);
    EXPECT_LT(eng::distance(crate->position().xy(), rest), 0.05f) << "the finger drags nothing after the menu";
    m.s.release();
    EXPECT_TRUE(m.menu().isOpen()) << "the long press lifting keeps it open";
    m.s.touchDown({-6, -2});
    m.s.release();
    EXPECT_FALSE(m.menu().isOpen()) << "a touch elsewhere closes it";
    EXPECT_EQ(m.s.scene().find("MenuFreeze"), nullptr);

    m.s.touchDown(crate->position().xy());
    m.s.dragTo(crate->position().xy() + Vec2{2, 1}, 5);
    m.s.step(60);
    EXPECT_FALSE(m.menu().isOpen()) << "a drag that has begun never opens it";
    EXPECT_TRUE(m.d().pressedInst);
    m.s.release();
    m.s.step(60);

    m.s.game().input().contextClick(m.s.worldToScreen(crate->position().xy()));
    m.s.step(1);
    ASSERT_TRUE(m.menu().isOpen());
    EXPECT_EQ(m.menu().target.get(), crate);
    m.s.game().input().contextClick(m.s.worldToScreen({-6, 2}));
    m.s.step(1);
    EXPECT_EQ(m.menu().target.get(), crate) << "a right click on no thing opens nothing";
}

// Clone: a copy beside it as it is now, registered as a slot's copy, which the broom takes and
// an undo takes back.
TEST(ThingMenu, CloneMakesARegisteredCopyTheBroomTakes) {
    Menu m;
    GameObject* crate = m.thing("crate", {0, -5});
    m.s.step(60);
    m.longPress(crate->position().xy());
    m.choose("MenuClone");
    EXPECT_FALSE(m.menu().isOpen());
    ASSERT_EQ(m.registered(), 2u);
    GameObject* copy = m.d().globalList.back().get();
    EXPECT_EQ(copy->templateName(), "crate");
    EXPECT_GT(copy->position().x, crate->position().x + 0.5f) << "beside it";
    m.s.step(30);
    ASSERT_TRUE(keeper(m.s).undo());
    m.s.step(1);
    EXPECT_EQ(m.registered(), 1u) << "undone";
    ASSERT_TRUE(keeper(m.s).redo());
    m.s.step(1);
    EXPECT_EQ(m.registered(), 2u);
    m.s.press("DeleteAll");
    m.s.step(2);
    EXPECT_EQ(m.registered(), 0u) << "the broom takes the copy too";
}

// A crate frozen where it lies and dragged five units up keeps its pose there for ten seconds
// with a figure tied below it, which hangs within the rope's length; unfrozen, it falls.
TEST(ThingMenu, AFrozenCrateHoldsItsPoseAndAFigureTiedBelowIt) {
    Menu m;
    GameObject* crate = m.thing("crate", {0, -5});
    m.s.step(60);
    m.longPress(crate->position().xy());
    m.choose("MenuFreeze");
    ASSERT_TRUE(game::isFrozen(*crate));
    EXPECT_EQ(crate->get<eng::RigidBody>()->bodyType(), eng::BodyType::Kinematic);
    m.s.touchDown(crate->position().xy());
    m.s.dragTo(crate->position().xy() + Vec2{0, 5}, 30);
    m.s.step(10);
    m.s.release();
    EXPECT_GT(crate->position().y, -1.5f) << "dragged up";
    m.s.step(5);
    EXPECT_NE(m.s.scene().find("frozenMark"), nullptr) << "it looks frozen";
    const Vec2 held = crate->position().xy();
    const float turned = crate->rotation();

    GameObject* figure = m.thing("Stick", {2, -2});
    m.s.step(5);
    GameObject* head = stickOf(figure).part(game::ragdoll::kHeadPart);
    game::tieRope(m.d(), *head, *crate, 3);
    float worst = 0, farthest = 0;
    for (int i = 0; i < 600; ++i) {
        m.s.step(1);
        worst = std::max({worst, eng::distance(crate->position().xy(), held), std::fabs(crate->rotation() - turned)});
        farthest = std::max(farthest, eng::distance(head->position().xy(), crate->position().xy()));
    }
    EXPECT_LT(worst, 1e-3f) << "the frozen crate stays exactly where it is";
    EXPECT_LT(farthest, 3.05f) << "the figure hangs within the rope";

    m.longPress(crate->position().xy());
    EXPECT_EQ(m.menu().freezeLabel->text, "Unfreeze");
    m.choose("MenuFreeze");
    EXPECT_FALSE(game::isFrozen(*crate));
    m.s.step(60);
    EXPECT_LT(crate->position().y, held.y - 2) << "given back to the physics, it falls";
}

// A long press on one part freezes the whole figure; dragged by a part, the frozen figure moves
// as one piece and stays where it is left. The frozen state is in the scene file and the undo.
TEST(ThingMenu, AFrozenFigureIsDraggedAsOnePieceSavedAndUndone) {
    Menu m;
    GameObject* figure = m.thing("Stick", {0, -1});
    m.s.step(90);
    GameObject* torso = stickOf(figure).part(game::ragdoll::kTorsoPart);
    GameObject* head = stickOf(figure).part(game::ragdoll::kHeadPart);
    m.longPress(torso->position().xy());
    m.choose("MenuFreeze");
    for (eng::RigidBody* b : m.bodies(figure)) EXPECT_EQ(b->bodyType(), eng::BodyType::Kinematic) << b->gameObject().name();

    const Vec2 headFromTorso = head->position().xy() - torso->position().xy();
    m.s.touchDown(torso->position().xy());
    m.s.dragTo(torso->position().xy() + Vec2{4, 2}, 30);
    m.s.step(10);
    m.s.release();
    const Vec2 left = torso->position().xy();
    EXPECT_GT(left.x, 3) << "dragged";
    EXPECT_LT(eng::distance(head->position().xy() - torso->position().xy(), headFromTorso), 0.02f) << "as one piece";
    m.s.step(60);
    EXPECT_LT(eng::distance(torso->position().xy(), left), 1e-3f) << "and stays where it was left";

    const std::string text = keeper(m.s).saveText();
    Scenario fresh;
    std::string why;
    ASSERT_TRUE(keeper(fresh).loadText(text, &why)) << why;
    auto things = game::savedThings(fresh.disp());
    ASSERT_EQ(things.size(), 1u);
    EXPECT_TRUE(game::isFrozen(*things[0])) << "frozen in the file";

    ASSERT_TRUE(keeper(m.s).undo());  // the drag is no act; the freeze is
    m.s.step(1);
    things = game::savedThings(m.s.disp());
    ASSERT_EQ(things.size(), 1u);
    EXPECT_FALSE(game::isFrozen(*things[0])) << "the freeze undone";
}

// Flip mirrors a thing left to right (not a figure, whose button is greyed); Delete takes it as
// the bin would, undoably; Follow keeps it in view until the player zooms.
TEST(ThingMenu, FlipDeleteAndFollow) {
    Menu m;
    GameObject* crate = m.thing("crate", {0, -5});
    GameObject* figure = m.thing("Stick", {-5, -1});
    m.s.step(60);

    m.longPress(crate->position().xy());
    m.choose("MenuFlip");
    EXPECT_LT(crate->localScale().x, 0) << "mirrored";
    m.longPress(stickOf(figure).part(game::ragdoll::kTorsoPart)->position().xy());
    EXPECT_FALSE(m.s.scene().find("MenuFlip")->get<eng::Button>()->interactable) << "not for a figure";
    m.s.touchDown({6, -2});
    m.s.release();

    m.longPress(crate->position().xy());
    m.choose("MenuFollow");
    EXPECT_EQ(m.d().followed.get(), crate);
    crate->get<eng::RigidBody>()->setVelocity({12, 4});
    m.s.step(90);
    eng::Camera* cam = m.s.scene().mainCamera();
    EXPECT_LT(std::fabs(cam->gameObject().position().x - crate->position().x), 2) << "the camera went with it";
    m.s.press("ZoomOut");
    m.s.step(2);
    EXPECT_FALSE(m.d().followed) << "a zoom stops it";
    m.s.step(240);  // until it lies still again

    m.longPress(crate->position().xy());
    m.choose("MenuDelete");
    m.s.step(1);
    EXPECT_EQ(m.registered(), 1u);
    ASSERT_TRUE(keeper(m.s).undo());
    EXPECT_EQ(m.registered(), 2u) << "undone, it is back";
}

}  // namespace
