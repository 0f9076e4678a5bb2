// Inventory slots and the things list, both built from the catalogue.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/demo_sdk.h"
#include "content/catalogue.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tests/support/scenario.h"
#include "tools/createInstance.h"
#include "world/display.h"

namespace {

TEST(Slots, ThreePressesGiveThreeCopiesThreeEntriesAndThreeSwishes) {
    Scenario s;
    eng::GameObject& cam = s.scene().mainCamera()->gameObject();
    cam.setPosition(eng::Vec3(7, 12, -10));  // panned far up: the height stays 1.5
    for (int i = 0; i < 3; ++i) s.press("crateSlot");
    ASSERT_EQ(s.disp().globalList.size(), 3u);
    // The first keeps the slot's point; the others find it taken and go straight above.
    float below = 0;
    for (size_t i = 0; i < 3; ++i) {
        auto& entry = s.disp().globalList[i];
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->name(), "crate(Clone)");
        eng::Vec3 p = entry->position();
        EXPECT_EQ(p.x, 7);
        EXPECT_EQ(p.z, 100);
        EXPECT_TRUE(i == 0 ? p.y == 1.5f : p.y > below + 0.5f) << i << ": " << p.y;
        below = p.y;
        EXPECT_TRUE(entry->activeSelf());
    }
    EXPECT_NE(s.disp().globalList[0].get(), s.disp().globalList[1].get());
    EXPECT_EQ(s.mixer().count("swish"), 3u);
}

TEST(Slots, EveryCatalogueRowHasASlotOnItsPageAndARowInTheThingsList) {
    Scenario s;
    std::vector<content::CatalogueEntry> rows = content::catalogue();
    ASSERT_GE(rows.size(), 2u);
    eng::GameObject* list = s.disp().invList.get();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> listed;
    for (auto* t : list->getInHierarchy<eng::Text>()) listed.push_back(t->text);

    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        ASSERT_TRUE(row.thing);
        EXPECT_TRUE(row.icon) << "every thing has an icon";
        EXPECT_FALSE(row.description.empty());
        EXPECT_NE(s.scene().templates().find(row.thing->name), nullptr) << "its template is in the store";
        // One slot on its page, and one on the fourth (starred, recent, found).
        std::vector<std::string> pages;
        for (auto* spawner : s.scene().canvasObject().getInHierarchy<game::createInstance>())
            if (spawner->realItem == row.thing) {
                eng::GameObject* p = spawner->gameObject().parent()->parent();  // the page, over its content
                pages.push_back(p->name());
                eng::Image* icon = spawner->gameObject().findChild("Icon")->get<eng::Image>();
                EXPECT_EQ(icon->sprite, row.icon);
            }
        EXPECT_EQ(pages, (std::vector<std::string>{"invL" + std::to_string(row.page), "invL4"}));
        EXPECT_NE(std::find(listed.begin(), listed.end(), row.title), listed.end());
        EXPECT_NE(std::find(listed.begin(), listed.end(), row.description), listed.end());
    }
}

TEST(Slots, ATestThingFallsToTheFloorAndRests) {
    Scenario s;
    s.press("ballSlot");
    s.press("crateSlot");
    s.stepSeconds(4);
    for (auto& entry : s.disp().globalList) {
        ASSERT_TRUE(entry);
        float y = entry->position().y;
        EXPECT_LT(y, -4.5f) << entry->name();
        EXPECT_GT(y, -6.0f) << entry->name() << " stays on the floor";
    }
}

}  // namespace

namespace {

TEST(Slots, ASpawnedThingCanBeTakenHoldOfAndDragged) {
    Scenario s;
    s.press("crateSlot");
    s.stepSeconds(2);
    eng::GameObject* crate = s.disp().globalList.at(0).get();
    ASSERT_NE(crate, nullptr);
    eng::Vec2 at = crate->position().xy();
    s.touchDown(at);
    EXPECT_EQ(s.disp().pressedInst.get(), crate);
    s.dragTo(at + eng::Vec2(3, 2), 20);
    s.step(2);
    EXPECT_GT(crate->position().x, at.x + 2);
    s.release();
    EXPECT_EQ(s.disp().pressedInst.get(), nullptr);
}

}  // namespace

namespace {

TEST(ThingsList, ADragBringsTheLastRowIntoViewAndNoFurther) {
    Scenario s;
    s.press("ThingsButton");
    eng::GameObject& list = *s.disp().invList;
    eng::Rect view = list.get<eng::UIRect>()->screenRect();
    std::vector<eng::GameObject*> rows;
    for (auto* r : list.getInHierarchy<eng::UIRect>())
        if (r->gameObject().name() == "Row") rows.push_back(&r->gameObject());
    ASSERT_EQ(rows.size(), content::catalogue().size());
    auto rectOf = [](eng::GameObject* o) { return o->get<eng::UIRect>()->screenRect(); };
    ASSERT_GT(rectOf(rows.back()).y, view.y + view.h) << "the catalogue is longer than the view";

    // Far more than the list is long, however many things it lists: it stops with the last
    // row at the bottom edge.
    eng::Rect first = rectOf(rows.front()), lastAtRest = rectOf(rows.back());
    float length = lastAtRest.y + lastAtRest.h - first.y;
    eng::Vec2 at = view.center();
    s.touchDownScreen(at);
    s.dragToScreen(at - eng::Vec2(0, 2 * length), 20);
    s.release();
    eng::Rect last = rectOf(rows.back());
    EXPECT_GE(last.y, view.y - 0.5f);
    EXPECT_NEAR(last.y + last.h, view.y + view.h, 1.0f);
}

// Every row of the list is either wholly in view or wholly out of it.
void expectWholeRows(eng::GameObject& list, const std::string& when) {
    eng::Rect view = list.get<eng::UIRect>()->screenRect();
    int inView = 0;
    for (auto* r : list.getInHierarchy<eng::UIRect>()) {
        if (r->gameObject().name() != "Row") continue;
        eng::Rect row = r->screenRect();
        bool inside = row.y >= view.y - 0.5f && row.y + row.h <= view.y + view.h + 0.5f;
        bool outside = row.y + row.h <= view.y + 0.5f || row.y >= view.y + view.h - 0.5f;
        EXPECT_TRUE(inside || outside) << when << ": a row cut at y " << row.y;
        inView += inside;
    }
    EXPECT_GE(inView, 5) << when;
}

TEST(ThingsList, ShowsWholeRowsScrollsByWheelAndDragAndShowsWhereItIs) {
    Scenario s;
    s.press("ThingsButton");
    s.step(1);
    eng::GameObject& list = *s.disp().invList;
    auto* scroll = list.get<eng::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->step, 0);
    eng::Rect view = list.get<eng::UIRect>()->screenRect();
    eng::Rect track = s.object("ScrollTrack").get<eng::UIRect>()->screenRect();
    auto thumb = [&] { return s.object("ScrollThumb").get<eng::UIRect>()->screenRect(); };
    expectWholeRows(list, "at the top");
    // Screen rects run downwards from the top edge.
    EXPECT_NEAR(thumb().y, track.y, 0.5f) << "the thumb starts at the top";

    s.game().input().wheel(view.center(), -1);
    s.step(1);
    EXPECT_FLOAT_EQ(scroll->contentOffset, scroll->step) << "a notch towards the player is one row down";
    expectWholeRows(list, "after a wheel notch");
    s.game().input().wheel({20, 20}, -1);  // over the world, not the list
    s.step(1);
    EXPECT_FLOAT_EQ(scroll->contentOffset, scroll->step);

    // A drag of a row and a half comes to rest on a whole row, and so does a quick one that
    // flings the list on.
    float rowPixels = scroll->step * view.h / list.get<eng::UIRect>()->sizeDelta.y;
    for (int rest : {10, 0}) {
        s.touchDownScreen(view.center());
        s.dragToScreen(view.center() - eng::Vec2(0, 1.5f * rowPixels), 8);
        s.step(rest);
        float dragged = scroll->contentOffset;
        s.release();
        s.step(120);
        expectWholeRows(list, rest ? "after a drag" : "after a fling");
        if (rest == 0) {
            EXPECT_GT(scroll->contentOffset, dragged + scroll->step) << "flung on by more than a row";
        }
    }

    s.game().input().wheel(view.center(), -1000);
    s.step(1);
    expectWholeRows(list, "at the end");
    EXPECT_NEAR(thumb().y + thumb().h, track.y + track.h, 0.5f) << "the thumb ends at the bottom";
    EXPECT_LT(thumb().h, track.h) << "and is as tall as the part in view";
}

// The card ends above the strip where a phone shows its banner, so even a banner that the
// camera rule brings back while the list is open covers none of it.
TEST(ThingsList, LeavesTheBannerStripFree) {
    Scenario s;
    s.press("ThingsButton");
    eng::Rect card = s.object("Card").get<eng::UIRect>()->screenRect();
    EXPECT_LE(card.y + card.h, 720 - game::DemoAdsSdk::kBannerHeight);
}

// A slot's name may wrap onto a second line: on every page its box holds two lines wherever a
// name has two words, and the icon ends above the box, so no name runs over a picture.
TEST(Slots, ANameOnTwoLinesStaysClearOfItsIcon) {
    Scenario s;
    for (int page = 1; page <= 3; ++page) {
        s.press("Inventory" + std::to_string(page));
        s.step(1);
        for (const content::CatalogueEntry& row : content::catalogue()) {
            if (row.page != page || !row.thing) continue;
            eng::GameObject& slot = s.object(row.thing->name + "Slot");
            eng::GameObject* icon = slot.findChild("Icon");
            eng::GameObject* name = slot.findChild("Name");
            ASSERT_TRUE(icon && name) << row.title;
            auto* box = name->get<eng::UIRect>();
            eng::Rect nameAt = box->screenRect(), iconAt = icon->get<eng::UIRect>()->screenRect();
            eng::Rect slotAt = slot.get<eng::UIRect>()->screenRect();
            float pixelsPerUnit = nameAt.w / box->sizeDelta.x;
            int lines = row.title.find_first_of(" -") == std::string::npos ? 1 : 2;
            float text = float(lines) * 1.15f * name->get<eng::Text>()->fontSize * pixelsPerUnit;
            EXPECT_GE(nameAt.h, text - 0.5f) << row.title;
            EXPECT_LE(iconAt.y + iconAt.h, nameAt.y + 0.5f) << row.title;
            EXPECT_GE(iconAt.y, slotAt.y - 0.5f) << row.title;
            EXPECT_LE(nameAt.y + nameAt.h, slotAt.y + slotAt.h + 0.5f) << row.title;
        }
    }
}

TEST(Inventory, TheCurrentPageIsLitOnItsButton) {
    Scenario s;
    auto colourOf = [&](int page) { return s.object("Inventory" + std::to_string(page)).get<eng::Image>()->color; };
    struct Press {
        const char* button;
        int lit;
    };
    for (const Press& p : {Press{"Inventory2", 2}, Press{"Inventory3", 3}, Press{"InventoryButton", 3},
                           Press{"Inventory1", 3} /* closed: the page stays */, Press{"InventoryButton", 3},
                           Press{"Inventory1", 1}}) {
        s.press(p.button);
        s.step(1);
        for (int page = 1; page <= 3; ++page)
            EXPECT_EQ(colourOf(page) == colourOf(p.lit), page == p.lit) << p.button << " page " << page;
    }
}

}  // namespace
