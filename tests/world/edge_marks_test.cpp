// The marks at the screen's edge that point to things out of view.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "tests/support/scenario.h"
#include "world/display.h"
#include "world/edgeMarks.h"

namespace {

// Checks the marks at two levels: first the placing rule alone, with a fixed view and no scene,
// then the marks a running scene shows as the camera moves and zooms. place returns whether a mark
// is needed and gives its position and angle through its last two arguments.
TEST(EdgeMarks, SitAtTheEdgeTowardsTheThing) {
    const eng::Rect view{-8, -4, 16, 9};  // x -8..8, y -4..5
    struct Case {
        const char* name;
        eng::Vec2 thing;
        bool marked;
        eng::Vec2 mark;
        float angle;
    };
    const Case cases[] = {
        {"in view", {3, 1}, false, {}, 0},
        {"to the right", {30, 1}, true, {7.5f, 1}, 0},
        {"to the left, clear of the toolbar", {-30, 1}, true, {-6.5f, 1}, 180},
        {"above", {2, 20}, true, {2, 4.5f}, 90},
        {"up and to the right", {20, 17}, true, {7.5f, 4.5f}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Vec2 mark;
        // Starts at -1 so that a call that leaves the angle unset fails even where 0 is expected.
        float angle = -1;
        // The margin is 0.5, but 1.5 on the left: x stops at 8 - 0.5 = 7.5 or -8 + 1.5 = -6.5, and
        // y at 5 - 0.5 = 4.5.
        ASSERT_EQ(game::edgeMarks::place(view, c.thing, 0.5f, 1.5f, mark, angle), c.marked);
        if (!c.marked) continue;
        EXPECT_NEAR(mark.x, c.mark.x, 1e-4f);
        EXPECT_NEAR(mark.y, c.mark.y, 1e-4f);
        // The angle runs from the mark to the thing: (20, 17) less (7.5, 4.5) is (12.5, 12.5), so
        // 45 degrees. From the view's centre it would be about 39.5.
        EXPECT_NEAR(angle, c.angle, 0.5f);
    }
}

// A thing far off gets a mark; once the view takes it in, none.
TEST(EdgeMarks, AThingOutOfViewIsMarkedUntilTheViewReachesIt) {
    Scenario s;
    eng::GameObject* crate = s.spawn("crate", {30, -5}, Scenario::Registry::Yes);
    eng::GameObject* stickRoot = s.spawn("Stick", {-3, -3}, Scenario::Registry::Yes);
    ASSERT_TRUE(crate && stickRoot);
    s.step(30);
    auto shownMarks = [&] {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* o : s.scene().objects())
            if (o->name() == "edgeMark" && o->activeInHierarchy()) out.push_back(o);
        return out;
    };
    auto marks = shownMarks();
    ASSERT_EQ(marks.size(), 1u) << "the crate, not the ragdoll in view";
    eng::Rect view = s.scene().mainCamera()->worldView();
    EXPECT_GT(marks[0]->position().x, view.x + view.w - 1);
    EXPECT_LT(marks[0]->position().x, view.x + view.w);

    s.scene().mainCamera()->gameObject().setPosition({30, -2.6f, -10});
    s.step(2);
    EXPECT_TRUE(shownMarks().size() == 1u) << "now the ragdoll is out of view";
    // 13.5 is midway between -3 and 30. On a 16:9 view, half-height 10 gives a half-width of about
    // 17.8, enough for both.
    s.scene().mainCamera()->gameObject().setPosition({13.5f, -2.6f, -10});
    s.scene().mainCamera()->halfHeight = 10;
    s.step(2);
    EXPECT_TRUE(shownMarks().empty()) << "zoomed out, both are in view";
}

}  // namespace
