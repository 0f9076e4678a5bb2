// The toolbar's presses: the inventory panel and its pages, backgrounds, delete-all, the
// things list, the rope and move buttons.
#include <gtest/gtest.h>

#include <utility>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "tests/support/scenario.h"
#include "world/cameraButton.h"
#include "world/display.h"

namespace {

// Dereferences the component without a check, so the name has to be that of an object carrying a
// cameraButton.
game::cameraButton& buttonOf(Scenario& s, const std::string& name) { return *s.object(name).get<game::cameraButton>(); }

struct PanelState {
    bool open;
    int page;  // the active page, 0 for none
    bool line;
};

// Takes the open flag from display and the rest through the references ZoomIn's cameraButton
// holds. With only invL2 active, i is 1 and the page is 2.
PanelState panelState(Scenario& s) {
    game::cameraButton& b = buttonOf(s, "ZoomIn");
    int active = 0, count = 0;
    const eng::Ref<eng::GameObject>* pages[3] = {&b.invL1, &b.invL2, &b.invL3};
    for (int i = 0; i < 3; ++i)
        if ((*pages[i])->activeSelf()) {
            active = i + 1;
            ++count;
        }
    // Two pages on at once give -1, which no expected state holds, so the comparison fails instead
    // of passing on the last page found.
    if (count > 1) active = -1;
    return {s.disp().inventoryIsEnabled, active, b.lineInventory->activeSelf()};
}

// Where the strip and the bin are: they stay where the layout put them whatever the panel
// does, and the pages open and close under the strip.
std::pair<eng::Rect, eng::Rect> stripAndBin(Scenario& s) {
    game::cameraButton& b = buttonOf(s, "ZoomIn");
    return {b.inventoryBG->get<eng::UIRect>()->screenRect(), b.bin->get<eng::UIRect>()->screenRect()};
}

void expectPanel(Scenario& s, PanelState want, const std::string& when) {
    // Set on the first call in the process and kept for later ones, so the "at start" call
    // supplies the rectangles that closing and switching pages are measured against.
    static const std::pair<eng::Rect, eng::Rect> kStart = stripAndBin(s);
    PanelState got = panelState(s);
    SCOPED_TRACE(when);
    EXPECT_EQ(got.open, want.open);
    EXPECT_EQ(got.page, want.page);
    EXPECT_EQ(got.line, want.line);
    EXPECT_EQ(stripAndBin(s), kStart) << "the strip and the bin stay put";
}

const PanelState kClosed{false, 0, false};
const PanelState kPage1{true, 1, true};
const PanelState kPage2{true, 2, true};
const PanelState kPage3{true, 3, true};

TEST(Inventory, PagesSwitchOnlyWhileOpenAndTheLastPageComesBack) {
    Scenario s;
    ASSERT_NE(buttonOf(s, "ZoomIn").bin.get(), nullptr);
    expectPanel(s, kPage1, "at start");
    s.press("Inventory2");
    expectPanel(s, kPage2, "page 2");
    s.press("Inventory3");
    expectPanel(s, kPage3, "page 3");

    eng::GameObject& toggle = s.object("InventoryButton");
    float scaleY = toggle.localScale().y;
    s.press("InventoryButton");
    expectPanel(s, kClosed, "closed");
    EXPECT_FLOAT_EQ(toggle.localScale().y, -scaleY) << "the arrow turns over";
    s.press("Inventory1");
    expectPanel(s, kClosed, "a page button while closed");
    // The press on Inventory1 left the stored page at 3, not 1, which is why reopening below
    // brings page 3 back.
    EXPECT_EQ(s.disp().invPage, 3);

    s.press("InventoryButton");
    expectPanel(s, kPage3, "reopened on the page it had");
    EXPECT_FLOAT_EQ(toggle.localScale().y, scaleY);
}

TEST(Inventory, ClosedPanelShowsOnlyItsTabAndEachPageShowsAllItsSlots) {
    Scenario s;
    const eng::Vec2 screen = s.scene().screenSize();
    // Allows half a unit of slack at each edge. Here y grows downwards, so y + h is the lower
    // edge.
    auto onScreen = [&](const eng::Rect& r) {
        return r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f;
    };
    // The panel has to be open for these presses to switch pages; a new Scenario starts open on
    // page 1, so the toggle is pressed only after the loop.
    for (int page = 1; page <= 3; ++page) {
        s.press("Inventory" + std::to_string(page));
        eng::GameObject* pageObject = s.scene().find("invL" + std::to_string(page));
        ASSERT_NE(pageObject, nullptr);
        eng::Rect pageRect = pageObject->get<eng::UIRect>()->screenRect();
        eng::Rect binRect = buttonOf(s, "ZoomIn").bin->get<eng::UIRect>()->screenRect();
        EXPECT_LE(pageRect.y + pageRect.h, binRect.y) << "page " << page << " ends above the bin";
        for (auto* slot : pageObject->getInHierarchy<eng::Button>(true)) {
            eng::Rect r = slot->gameObject().get<eng::UIRect>()->screenRect();
            EXPECT_TRUE(onScreen(r)) << slot->gameObject().name();
            EXPECT_GE(r.y, pageRect.y - 0.5f);
            EXPECT_LE(r.y + r.h, pageRect.y + pageRect.h + 0.5f) << slot->gameObject().name() << " on page " << page;
        }
    }
    s.press("InventoryButton");
    eng::Rect strip = s.object("inventoryBG").get<eng::UIRect>()->screenRect();
    eng::Rect toolbarButton = s.object("ZoomIn").get<eng::UIRect>()->screenRect();
    EXPECT_LT(strip.y + strip.h, 2 * toolbarButton.h) << "closed, only a tab hangs from the top";
    eng::Rect toggle = s.object("InventoryButton").get<eng::UIRect>()->screenRect();
    EXPECT_GE(toggle.y, 0) << "the tab's arrow stays on screen";
}

TEST(Background, CyclesThroughTheThreeAndStoresEachStep) {
    Scenario s;
    // Indexed by the bg value less one: bg 2 goes with colours[1] and bgs[1].
    const eng::Color colours[3] = {{0.06603771f, 0.06603771f, 0.06603771f, 1},
                                   {0.3015308f, 0.8301887f, 0.7526523f, 1},
                                   {0.2431373f, 0.282353f, 0.4156863f, 1}};
    // The first press gives 2 and the third wraps from 3 to 1. The fallback of -1 in getInt makes
    // a value that was never stored fail the check.
    for (int expected : {2, 3, 1}) {
        s.press("BgButton");
        EXPECT_EQ(s.settings().getInt("bg", -1), expected);
        EXPECT_EQ(s.object("BgButton").get<eng::Image>()->color, colours[expected - 1]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.disp().bgs[size_t(i)]->activeSelf(), i == expected - 1);
    }
}

TEST(Background, AStoredValueOutsideTheCycleIsLeftAlone) {
    ScenarioOptions o;
    // Has to be set before the Scenario is built from the options. No background has the number 7,
    // and the press must neither advance it nor wrap it to 1.
    o.settings["bg"] = 7;
    Scenario s(o);
    eng::Color before = s.object("BgButton").get<eng::Image>()->color;
    s.press("BgButton");
    EXPECT_EQ(s.settings().getInt("bg", -1), 7);
    EXPECT_EQ(s.object("BgButton").get<eng::Image>()->color, before);
    EXPECT_TRUE(s.disp().bgs[0]->activeSelf());
}

TEST(Background, SurvivesARestartThroughTheSettingsFile) {
    ScenarioOptions o;
    o.fileSettings = true;
    Scenario first(o);
    first.press("BgButton");
    first.press("BgButton");
    // A second reader on the same directory while first is still alive, so the value has to be on
    // disk once the presses are done, not written only when the Scenario ends. The two presses
    // store 2 and then 3.
    eng::FileSettings reread(first.dataDir());
    EXPECT_EQ(reread.getInt("bg", -1), 3);
}

TEST(DeleteAll, EmptiesTheRegistryOverDeadEntriesAndHidesTheActionButtons) {
    Scenario s;
    std::vector<eng::Ref<eng::GameObject>> made;
    for (int i = 0; i < 4; ++i) made.push_back(s.spawn("crate", {float(i * 2), 0}, Scenario::Registry::Yes));
    // Leaves the registry with four kinds of entry: made[0] destroyed at once, made[1] destroyed
    // by the step, made[2] scheduled but not yet gone, made[3] untouched. The size check shows
    // that dead entries stay listed until the button is pressed.
    s.scene().destroyImmediate(made[0].get());
    s.scene().destroy(made[1].get());
    s.step(1);
    s.scene().destroy(made[2].get());  // scheduled, still alive this frame
    ASSERT_EQ(s.disp().globalList.size(), 4u);
    s.disp().detonateButton->setActive(true);
    s.disp().petardaButton->setActive(true);

    s.press("DeleteAll");
    EXPECT_TRUE(s.disp().globalList.empty());
    EXPECT_FALSE(s.disp().detonateButton->activeSelf());
    EXPECT_TRUE(s.disp().petardaButton->activeSelf()) << "a firecracker button stays";
    s.step(1);
    for (auto& r : made) EXPECT_FALSE(r) << "everything registered is gone";

    s.press("DeleteAll");  // an empty registry is fine too
    EXPECT_TRUE(s.disp().globalList.empty());
}

TEST(ThingsList, OpensWithTheBannerHiddenAndClosesBackToTheCameraRule) {
    for (bool cameraHigh : {false, true}) {
        Scenario s;
        s.step(1);  // admob sets up the SDK before the first frame
        game::display& d = s.disp();
        auto overlay = {&d.invList, &d.invLines[0], &d.invLines[1], &d.invBG, &d.xButton};
        for (auto* r : overlay) EXPECT_FALSE((*r)->activeSelf());
        if (cameraHigh) {
            // At height 10 the step sets bannerHiden, the state in which closing the list must not
            // bring the banner back.
            s.scene().mainCamera()->gameObject().setPosition(eng::Vec3(0, 10, -10));
            s.step(1);
            ASSERT_TRUE(d.bannerHiden);
        }
        // Drops the calls recorded during setup and the camera move, so the counts below cover
        // only the two presses.
        s.ads().clearCalls();
        s.press("ThingsButton");
        EXPECT_EQ(s.ads().count("hideBanner"), 1u) << "hidden whatever bannerHiden says";
        for (auto* r : overlay) EXPECT_TRUE((*r)->activeSelf());
        s.press("XButton");
        EXPECT_EQ(s.ads().count("showBanner"), cameraHigh ? 0u : 1u);
        for (auto* r : overlay) EXPECT_FALSE((*r)->activeSelf());
    }
}

TEST(Toolbar, RopeButtonCyclesItsLooksAndMoveTogglesPanMode) {
    Scenario s;
    game::cameraButton& rope = buttonOf(s, "Rope");
    eng::Image& image = *rope.img;
    struct Step {
        int mode;
        eng::Color colour;
        int sprite;
    };
    // The modes run 1, 2, 0. Only mode 2 uses the second sprite, so modes 0 and 1 are told apart
    // by colour alone.
    for (const Step& st : {Step{1, rope.cGreen, 0}, Step{2, rope.cRed, 1}, Step{0, eng::Color::white(), 0}}) {
        s.press("Rope");
        EXPECT_EQ(s.disp().ropeMode, st.mode);
        EXPECT_EQ(image.color, st.colour);
        EXPECT_EQ(image.sprite, rope.ropeSprites[size_t(st.sprite)]);
    }
    // A mode outside 0 to 2 is not pulled back into the cycle: the press leaves 5 as it is.
    s.disp().ropeMode = 5;
    s.press("Rope");
    EXPECT_EQ(s.disp().ropeMode, 5);

    game::cameraButton& move = buttonOf(s, "Move");
    s.press("Move");
    EXPECT_TRUE(s.disp().move);
    EXPECT_EQ(move.imageMove->sprite, move.moveSprites[1]);
    s.press("Move");
    EXPECT_FALSE(s.disp().move);
    EXPECT_EQ(move.imageMove->sprite, move.moveSprites[0]);
}

}  // namespace
