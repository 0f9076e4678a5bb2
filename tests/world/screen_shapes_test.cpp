// Every screen shape the game is played on, from a 4:3 tablet to the widest phone, filled edge
// to edge: the view never shows less of the world than 16:9 does, never more than the room and
// its backgrounds cover, the UI keeps inside the safe area, and a figure pressed out of its
// slot stands in view, clear of the UI.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/sandbox_room.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "platform/letterbox.h"
#include "tests/support/helpers.h"
#include "world/camera_limits.h"
#include "world/uiLayout.h"

using namespace support;

namespace {

struct Shape {
    const char* name;
    eng::Vec2 dp;
    float density;
    eng::Insets safe;
};

const Shape kShapes[] = {
    {"4:3 tablet", {1024, 768}, 2, {}},
    {"4:3 tablet, small", {768, 576}, 2, {0, 20, 0, 20}},
    {"3:2 tablet", {1180, 820}, 2, {0, 24, 0, 20}},
    {"16:10 tablet", {1280, 800}, 1.5f, {}},
    {"16:9 window", {1280, 720}, 1, {}},
    {"19.5:9 phone, notch on the left", {844, 390}, 3, {47, 0, 47, 21}},
    {"20:9 phone", {915, 412}, 2.625f, {}},
    {"21:9 phone", {960, 412}, 2.625f, {32, 0, 0, 0}},
    {"2.4 phone page", {864, 360}, 3, {30, 0, 30, 0}},
};

bool overlap(eng::Rect a, eng::Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

bool within(eng::Rect inner, eng::Rect outer, float slack = 1e-3f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

std::string show(eng::Rect r) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.1f, %.1f, %.1f x %.1f)", double(r.x), double(r.y), double(r.w), double(r.h));
    return b;
}

ScenarioOptions on(const Shape& shape) {
    ScenarioOptions o;
    o.screen = shape.dp;
    o.density = shape.density;
    o.safeArea = shape.safe;
    return o;
}

eng::Camera& camera(Scenario& s) {
    eng::Camera* cam = s.scene().mainCamera();
    EXPECT_NE(cam, nullptr);
    return *cam;
}

// The world box of everything the figure is made of, in dp on the screen.
eng::Rect figureOnScreen(Scenario& s, eng::GameObject& figure) {
    float k = s.scene().screen().pixelsPerDp;
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (eng::Collider* c : figure.getInHierarchy<eng::Collider>()) {
        eng::Vec2 a, b;
        if (!c->worldBounds(a, b)) continue;
        for (eng::Vec2 p : {s.worldToScreen(a) / k, s.worldToScreen(b) / k}) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The display is filled: the view takes the display's whole shape (no bars in the window or on
// the page), and the camera shows at least what a 16:9 screen shows at the same zoom.
TEST(ScreenShapes, EveryShapeIsFilledAndShowsAtLeastWhat16By9Shows) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Scenario s(on(shape));
        const eng::Screen& screen = s.scene().screen();
        EXPECT_NEAR(screen.sizeDp().x, shape.dp.x, 0.01f);
        EXPECT_NEAR(screen.sizeDp().y, shape.dp.y, 0.01f);
        EXPECT_GE(screen.size.x, 1280 - 0.01f);
        EXPECT_GE(screen.size.y, 720 - 0.01f);
        // The window (or canvas) in device pixels, and the view drawn into it.
        eng::Vec2 output = shape.dp * shape.density;
        platform::Letterbox box = platform::Letterbox::fit(output, screen.size);
        eng::Rect v = box.viewport();
        EXPECT_NEAR(v.x, 0, 0.5f);
        EXPECT_NEAR(v.y, 0, 0.5f);
        EXPECT_NEAR(v.w, output.x, 0.5f);
        EXPECT_NEAR(v.h, output.y, 0.5f);

        eng::Camera& cam = camera(s);
        eng::Rect world = cam.worldView();
        EXPECT_GE(world.w, 2 * cam.halfHeight * 16 / 9 - 1e-3f) << show(world);
        EXPECT_GE(world.h, 2 * cam.halfHeight - 1e-3f) << show(world);
        // One world unit is as many view pixels across as up.
        EXPECT_NEAR(world.w / world.h, screen.size.x / screen.size.y, 1e-3f);
    }
}

// Panned and zoomed out as far as the camera goes, into each corner, the view stays within the
// widest view the room is built for: the walls, the ceiling and the backgrounds cover it.
TEST(ScreenShapes, TheCameraAtItsLimitsStaysInsideTheRoomsWidestView) {
    const eng::Rect room = content::room::kWidestView;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Scenario s(on(shape));
        eng::Camera& cam = camera(s);
        cam.halfHeight = game::kLargestHalfHeight;
        for (float x : {game::kPanMinX, game::kPanMaxX})
            for (float y : {game::kPanMinY, game::kPanMaxY}) {
                cam.gameObject().setPosition({x, y, cam.gameObject().position().z});
                eng::Rect v = cam.worldView();
                EXPECT_TRUE(within(v, room)) << show(v) << " in " << show(room);
            }
    }
}

// The UI keeps inside the safe area on every shape, and the tallest figure, pressed out of its
// slot, lands where things are spawned and stands in view, clear of the toolbar, the bin, the
// open panel and the promotion card.
TEST(ScreenShapes, TheUiKeepsToTheSafeAreaAndAFigureStandsInViewClearOfIt) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Scenario s(on(shape));
        game::uiLayout& ui = *game::uiLayout::of(s.scene());
        const game::layout::Layout& L = ui.current();
        const eng::Insets& safe = s.scene().screen().safe;
        const eng::Rect inside{safe.left, safe.top, shape.dp.x - safe.left - safe.right, shape.dp.y - safe.top - safe.bottom};
        std::vector<eng::Rect> ui_boxes = L.toolbar;
        for (eng::Rect b : {L.step, L.bin, L.strip, L.promo, L.thingsCard}) ui_boxes.push_back(b);
        for (auto* set : {&L.actionsLow, &L.actionsHigh})
            for (eng::Rect b : *set) ui_boxes.push_back(b);
        for (eng::Rect b : L.tabs) ui_boxes.push_back(b);
        ui_boxes.push_back(L.search);
        for (const game::layout::Page& p : L.pages) ui_boxes.push_back(p.view);
        for (eng::Rect b : ui_boxes) EXPECT_TRUE(within(b, inside)) << show(b) << " in " << show(inside);

        // Where a slot spawns is in the view.
        eng::Camera& cam = camera(s);
        eng::Rect world = cam.worldView();
        eng::Vec2 spawn{cam.gameObject().position().x, 1.5f};
        EXPECT_TRUE(within({spawn.x, spawn.y, 0, 0}, world)) << show(world);

        s.press("Stick3Slot");
        s.step(150);
        eng::GameObject* figure = lastNamed(s, "Stick3(Clone)");
        ASSERT_NE(figure, nullptr);
        eng::Rect body = figureOnScreen(s, *figure);
        EXPECT_TRUE(within(body, inside)) << show(body);
        std::vector<eng::Rect> shown = L.toolbar;
        for (eng::Rect b : {L.bin, L.strip, L.promo, L.pages[0].view}) shown.push_back(b);
        for (eng::Rect b : shown) EXPECT_FALSE(overlap(body, b)) << show(body) << " under " << show(b);
    }
}

}  // namespace
