// The sandbox's UI laid out on a phone's screen: targets a thumb can hit, all on screen; the
// open panel clear of a figure standing where things are spawned; the action buttons in one
// column, each in its own slot and never over the held thing; labels that read; the bin in a
// corner out of the fight.
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "platform/line_break.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/support/helpers.h"
#include "world/action_buttons.h"
#include "world/display.h"
#include "world/screen_layout.h"
#include "world/uiLayout.h"

using namespace support;

namespace {

struct Phone {
    eng::Vec2 dp;
    float density;
};

ScenarioOptions on(eng::Vec2 dp, float density = 2.625f, eng::Insets safe = {}) {
    ScenarioOptions o;
    o.screen = dp;
    o.density = density;
    o.safeArea = safe;
    return o;
}

// The element's rectangle in dp.
eng::Rect dpRect(Scenario& s, const eng::GameObject& o) {
    eng::Rect r = o.get<eng::UIRect>()->screenRect();
    float k = s.scene().screen().pixelsPerDp;
    return {r.x / k, r.y / k, r.w / k, r.h / k};
}

std::string show(eng::Rect r) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.1f, %.1f, %.1f x %.1f)", double(r.x), double(r.y), double(r.w), double(r.h));
    return b;
}

bool overlap(eng::Rect a, eng::Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

game::uiLayout& layoutOf(Scenario& s) { return *game::uiLayout::of(s.scene()); }

// Every target a thumb may need, as the scene has them: the toolbar and its step button, the
// page tabs, the arrow, the slots of the page showing, the action buttons, the list's close.
std::vector<const eng::GameObject*> targets(Scenario& s) {
    game::uiLayout& ui = layoutOf(s);
    std::vector<const eng::GameObject*> out;
    for (auto& r : ui.toolbar) out.push_back(r.get());
    out.push_back(ui.step.get());
    for (auto& r : ui.tabs) out.push_back(r.get());
    out.push_back(ui.arrow.get());
    for (const auto& a : ui.actions) out.push_back(a.button.get());
    out.push_back(ui.thingsClose.get());
    for (auto& page : ui.pages)
        for (auto& slot : page.slots) out.push_back(slot.slot.get());
    return out;
}

// Every button, slot, tab, the arrow and every action button is at least 48 dp each way and
// wholly on the screen, at a phone's two common heights and every shape from 16:9 to the widest;
// a slot scrolled out of its page's view comes into it by scrolling.
TEST(Layout, EveryTargetIsThumbSizedAndWhollyOnScreen) {
    for (float h : {412.0f, 360.0f}) {
        for (float aspect : {16.0f / 9, 2.0f, 2.22f, 2.4f}) {
            eng::Vec2 dp{std::floor(h * aspect), h};
            SCOPED_TRACE(std::to_string(int(dp.x)) + "x" + std::to_string(int(dp.y)));
            Scenario s(on(dp));
            ASSERT_NEAR(s.scene().screen().sizeDp().x, dp.x, 0.01f);
            game::uiLayout& ui = layoutOf(s);
            for (const eng::GameObject* t : targets(s)) {
                SCOPED_TRACE(t->name());
                eng::Rect r = dpRect(s, *t);
                EXPECT_GE(r.w, 48 - 1e-3f) << show(r);
                EXPECT_GE(r.h, 48 - 1e-3f) << show(r);
                // Slots are on screen once their row is scrolled into its page's view.
                bool slot = t->parent() && t->parent()->name() == "Content";
                if (slot) r.y -= dpRect(s, *t->parent()).y - dpRect(s, *t->parent()->parent()).y;
                EXPECT_GE(r.x, -1e-3f) << show(r);
                EXPECT_GE(r.y, -1e-3f) << show(r);
                EXPECT_LE(r.x + r.w, dp.x + 1e-3f) << show(r);
                if (!slot) {
                    EXPECT_LE(r.y + r.h, dp.y + 1e-3f) << show(r);
                }
            }
            // Each page's rows all come into view by scrolling.
            for (int p = 0; p < 3; ++p) {
                const game::layout::Page& page = ui.current().pages[size_t(p)];
                EXPECT_NEAR(float(page.visibleRows) * page.pitch() - page.gap, page.view.h, 1e-2f);
                EXPECT_GE(page.rows * page.columns, int(ui.pages[size_t(p)].slots.size()));
                EXPECT_LE(page.view.y + page.view.h, dp.y);
            }
        }
    }
}

// The layout on its own: within the notch's insets, targets as large as asked (a larger UI's
// 56 dp), and a left hand's layout the mirror of a right hand's.
TEST(Layout, KeepsToTheSafeAreaGrowsWithTheTargetAndMirrorsForALeftHand) {
    struct Case {
        eng::Vec2 screen;
        eng::Insets safe;
        float target;
    } cases[] = {
        {{915, 412}, {}, 48}, {{915, 412}, {44, 0, 44, 12}, 48}, {{640, 360}, {}, 56},
        {{864, 360}, {30, 0, 30, 0}, 56}, {{1280, 720}, {}, 48}, {{1024, 576}, {0, 24, 0, 0}, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) + " target " +
                     std::to_string(int(c.target)));
        game::layout::Inputs in;
        in.screen = c.screen;
        in.safe = c.safe;
        in.target = c.target;
        in.slots = {11, 30, 26};
        game::layout::Layout right = game::layout::compute(in);
        std::vector<eng::Rect> boxes = right.toolbar;
        boxes.push_back(right.step);
        boxes.push_back(right.bin);
        for (auto& b : right.actionsLow) boxes.push_back(b);
        for (auto& b : right.actionsHigh) boxes.push_back(b);
        for (auto& b : right.tabs) boxes.push_back(b);
        boxes.push_back(right.arrow);
        for (const eng::Rect& b : boxes) {
            EXPECT_GE(std::min(b.w, b.h), c.target - 1e-3f) << show(b);
            EXPECT_GE(b.x, c.safe.left - 1e-3f) << show(b);
            EXPECT_LE(b.x + b.w, c.screen.x - c.safe.right + 1e-3f) << show(b);
            EXPECT_LE(b.y + b.h, c.screen.y - c.safe.bottom + 1e-3f) << show(b);
        }
        for (const game::layout::Page& p : right.pages) {
            EXPECT_GE(p.cell.x, c.target - 1e-3f);
            EXPECT_GE(p.cell.y, c.target - 1e-3f);
        }
        for (size_t i = 0; i + 1 < right.toolbar.size(); ++i)
            for (size_t j = i + 1; j < right.toolbar.size(); ++j) EXPECT_FALSE(overlap(right.toolbar[i], right.toolbar[j]));

        in.leftHanded = true;
        game::layout::Layout left = game::layout::compute(in);
        auto mirrors = [&](eng::Rect a, eng::Rect b) { return std::fabs(c.screen.x - (a.x + a.w) - b.x) < 1e-3f && a.y == b.y; };
        for (size_t i = 0; i < right.toolbar.size(); ++i) EXPECT_TRUE(mirrors(right.toolbar[i], left.toolbar[i]));
        for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(mirrors(right.actionsLow[i], left.actionsLow[i]));
        EXPECT_TRUE(mirrors(right.bin, left.bin));
    }
}

// The open panel never covers a figure standing where a slot spawns it (the middle of the
// view, at the start): neither its head nor its health bar, on any page, whatever the kind.
TEST(Layout, TheOpenPanelNeverHidesAFigureStandingAtTheSpawnPoint) {
    for (eng::Vec2 dp : {eng::Vec2{1280, 720}, eng::Vec2{915, 412}, eng::Vec2{640, 360}}) {
        SCOPED_TRACE(std::to_string(int(dp.x)) + "x" + std::to_string(int(dp.y)));
        for (const char* kind : {"Stick", "Stick2", "Stick3", "Stick4"}) {
            SCOPED_TRACE(kind);
            Scenario s(on(dp));
            s.press(std::string(kind) + "Slot");
            s.step(150);
            eng::GameObject* figure = lastNamed(s, std::string(kind) + "(Clone)");
            ASSERT_NE(figure, nullptr);
            game::stick& st = stickOf(figure);
            // The top of the bar and of the head, in dp from the top of the screen.
            float k = s.scene().screen().pixelsPerDp;
            eng::Vec2 lo, hi;
            ASSERT_TRUE(st.part(game::ragdoll::kHeadPart)->get<eng::Collider>()->worldBounds(lo, hi));
            float head = s.worldToScreen(hi).y / k;
            eng::GameObject* bar = st.healthBar.get();
            ASSERT_NE(bar, nullptr);
            float barTop = s.worldToScreen(bar->position().xy() + eng::Vec2{0, 0.04f}).y / k;
            for (int page = 1; page <= 3; ++page) {
                s.press("Inventory" + std::to_string(page));
                s.step(1);
                eng::Rect view = dpRect(s, s.object("invL" + std::to_string(page)));
                EXPECT_LT(view.y + view.h, barTop) << "page " << page;
                EXPECT_LT(view.y + view.h, head) << "page " << page;
            }
        }
    }
}

// The things that arm an action button, and the button each arms.
struct Armed {
    std::string thing, button;
};

std::vector<Armed> armers() {
    std::vector<Armed> out;
    for (const game::ActionButton& row : game::actionButtons())
        if (!row.armedBy.empty()) out.push_back({std::string(row.armedBy), std::string(row.name)});
    return out;
}

// Each action button turns up in one place, a column at the screen's edge: the same slot every
// time for the same button, slots one above the other, and never over the thing held; a thing
// held where the column stands sends the column to the other end of the edge.
TEST(Layout, ActionButtonsStandInOneColumnEachInItsOwnSlotNeverOverTheHeldThing) {
    for (eng::Vec2 dp : {eng::Vec2{915, 412}, eng::Vec2{640, 360}, eng::Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(int(dp.x)) + "x" + std::to_string(int(dp.y)));
        Scenario s(on(dp));
        s.press("InventoryButton");
        std::map<std::string, eng::Rect> seen;
        float columnX = -1;
        for (int round = 0; round < 2; ++round)
            for (const Armed& a : armers()) {
                SCOPED_TRACE(a.thing);
                eng::GameObject* t = s.spawn(a.thing, s.screenToWorld(s.scene().screenSize() * 0.5f));
                s.step(60);
                s.touchDown(t->position().xy());
                ASSERT_EQ(s.disp().pressedInst.get(), t);
                s.step(2);
                eng::Rect r = dpRect(s, s.object(a.button));
                if (columnX < 0) columnX = r.x;
                EXPECT_FLOAT_EQ(r.x, columnX) << "one column";
                auto [it, fresh] = seen.emplace(a.button, r);
                if (!fresh) {
                    EXPECT_EQ(it->second, r) << "the same slot for the same button";
                }
                // Dragged into the column's corner, the thing sends the column up the edge.
                s.dragToScreen(eng::Vec2{r.x + r.w / 2, r.y + r.h / 2} * s.scene().screen().pixelsPerDp, 15);
                s.step(20);
                eng::Rect moved = dpRect(s, s.object(a.button));
                for (eng::Collider* c : t->getInHierarchy<eng::Collider>()) {
                    eng::Vec2 lo, hi;
                    if (!c->worldBounds(lo, hi)) continue;
                    float k = s.scene().screen().pixelsPerDp;
                    eng::Vec2 p = s.worldToScreen(lo) / k, q = s.worldToScreen(hi) / k;
                    eng::Rect box{std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
                    EXPECT_FALSE(overlap(box, moved)) << show(box) << " under " << show(moved);
                }
                s.release();
                s.scene().destroy(t);
                s.step(2);
            }
        // Slots in one column, each button in its own place (the crackers' apart from the rest).
        for (auto& [name, r] : seen)
            for (auto& [other, q] : seen)
                if (name < other && overlap(r, q)) {
                    EXPECT_TRUE(name.rfind("petarda", 0) != 0 && other.rfind("petarda", 0) != 0) << name << " " << other;
                }
    }
}

// Slot labels read on a phone: at least 12 CSS pixels, and no word wider than its label at that
// size (measured with the game's own font at the phone's pixels), so no line breaks inside one.
TEST(Layout, SlotLabelsReadAndNoWordIsCut) {
    ASSERT_EQ(TTF_Init(), 0);
    for (Phone phone : {Phone{{915, 412}, 2.625f}, Phone{{640, 360}, 2}}) {
        SCOPED_TRACE(std::to_string(int(phone.dp.x)) + "x" + std::to_string(int(phone.dp.y)));
        Scenario s(on(phone.dp, phone.density));
        for (auto& page : layoutOf(s).pages)
            for (auto& slot : page.slots) {
                if (!slot.slot->activeSelf()) continue;  // the fourth page lays out what it shows
                auto* text = slot.name->get<eng::Text>();
                ASSERT_NE(text, nullptr);
                SCOPED_TRACE(text->text);
                EXPECT_GE(text->fontSize, 12) << "dp";
                int px = int(std::lround(text->fontSize * phone.density));
                TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", px);
                ASSERT_NE(font, nullptr);
                float width = dpRect(s, *slot.name).w * phone.density;
                for (std::string_view word : platform::breakableWords(text->text)) {
                    int w = 0, h = 0;
                    TTF_SizeUTF8(font, std::string(word).c_str(), &w, &h);
                    EXPECT_LE(float(w), width) << word;
                }
                TTF_CloseFont(font);
            }
    }
    TTF_Quit();
}

// The bin takes what the finger drops on it in a corner under the toolbar, over the ground:
// no figure stands behind it and no thing lies behind it in the starting view.
TEST(Layout, TheBinSitsInACornerOverTheGround) {
    for (eng::Vec2 dp : {eng::Vec2{1280, 720}, eng::Vec2{915, 412}, eng::Vec2{640, 360}}) {
        SCOPED_TRACE(std::to_string(int(dp.x)) + "x" + std::to_string(int(dp.y)));
        Scenario s(on(dp));
        eng::Rect bin = dpRect(s, s.object("bin"));
        float floorLine = s.worldToScreen({0, -6}).y / s.scene().screen().pixelsPerDp;
        EXPECT_GE(bin.y, floorLine) << "below the floor's top: " << show(bin);
        EXPECT_LT(bin.x + bin.w, dp.x / 4) << "in the left corner";
        EXPECT_LE(bin.y + bin.h, dp.y);
    }
}

}  // namespace
