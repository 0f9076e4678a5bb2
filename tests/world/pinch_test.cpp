// Two fingers on the world move the camera: a pinch zooms about the point between them within
// the zoom buttons' limits, and a two-finger drag pans within the pan limits. Played as scripts
// of `touch ... finger N` lines, as a recording or a test script would.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "tests/support/helpers.h"
#include "world/display.h"

using namespace support;

namespace {

eng::Camera& camera(Scenario& s) { return *s.scene().mainCamera(); }

// A scenario played by script lines; one runner, which knows which fingers are down.
struct Scripted : Scenario {
    eng::ScriptRunner runner{game(), kFrame, nullptr};
    void play(const std::string& text) {
        eng::ScriptParse p = eng::parseScript(text);
        ASSERT_TRUE(p.ok()) << p.error;
        std::string why;
        ASSERT_TRUE(runner.run(p.commands, &why)) << why;
    }
};

std::string touch(const char* phase, eng::Vec2 p, int finger) {
    char line[96];
    std::snprintf(line, sizeof line, "touch %s %g %g finger %d\n", phase, double(p.x), double(p.y), finger);
    return line;
}

// Two fingers go down at a0 and b0, move in `frames` even steps to a1 and b1, and stay down.
std::string twoFingers(eng::Vec2 a0, eng::Vec2 b0, eng::Vec2 a1, eng::Vec2 b1, int frames = 20) {
    std::string s = touch("began", a0, 1) + touch("began", b0, 2) + "step 1\n";
    for (int i = 1; i <= frames; ++i) {
        float k = float(i) / float(frames);
        s += touch("moved", a0 + (a1 - a0) * k, 1) + touch("moved", b0 + (b1 - b0) * k, 2) + "step 1\n";
    }
    return s;
}

std::string lift(eng::Vec2 a, eng::Vec2 b) { return touch("ended", a, 1) + touch("ended", b, 2) + "step 2\n"; }

// The open sky under the panel's bottom edge and above the figures: no UI, no thing.
constexpr eng::Vec2 kMiddle{640, 400};

TEST(Pinch, ScalesTheHalfHeightByTheChangeOfDistanceWithinTheZoomLimits) {
    struct Case {
        float from, spread, want;  // half-height before, distance after over before, after
    } cases[] = {{8, 2, 4}, {6, 0.5f, 10}, {5, 2, 3}, {9, 0.8f, 10}, {4, 1.25f, 3.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " spread " + std::to_string(c.spread));
        Scripted s;
        camera(s).halfHeight = c.from;
        s.step(1);
        eng::Vec2 half{60, 0};
        s.play(twoFingers(kMiddle - half, kMiddle + half, kMiddle - half * c.spread, kMiddle + half * c.spread));
        EXPECT_NEAR(camera(s).halfHeight, c.want, 1e-3f);
        s.play(lift(kMiddle - half * c.spread, kMiddle + half * c.spread));
        EXPECT_NEAR(camera(s).halfHeight, c.want, 1e-3f) << "lifting the fingers changes nothing";
    }
}

// The world point between the fingers stays between them: a pinch that zooms in about a point
// off the middle brings that point closer to nothing but itself.
TEST(Pinch, ZoomsAboutThePointBetweenTheFingers) {
    Scripted s;
    camera(s).halfHeight = 8;
    s.step(1);
    eng::Vec2 mid{400, 430}, half{50, 20};
    eng::Vec2 anchor = s.screenToWorld(mid);
    s.play(twoFingers(mid - half, mid + half, mid - half * 2, mid + half * 2));
    EXPECT_NEAR(camera(s).halfHeight, 4, 1e-3f);
    EXPECT_NEAR(eng::distance(s.screenToWorld(mid), anchor), 0, 0.01f);
}

TEST(TwoFingerDrag, PansWithTheMidpointAndStopsAtThePanLimits) {
    Scripted s;
    eng::Vec2 start = camera(s).gameObject().position().xy();
    eng::Vec2 half{60, 0};
    float unit = 720 / (2 * camera(s).halfHeight);  // pixels per world unit
    // 128 pixels to the left is 2 units: the camera goes 2 units right.
    s.play(twoFingers(kMiddle - half, kMiddle + half, kMiddle - half - eng::Vec2{128, 0}, kMiddle + half - eng::Vec2{128, 0}));
    EXPECT_NEAR(camera(s).halfHeight, 5, 1e-4f);
    EXPECT_NEAR(camera(s).gameObject().position().x, start.x + 128 / unit, 1e-3f);
    EXPECT_NEAR(camera(s).gameObject().position().y, start.y, 1e-3f);
    EXPECT_FLOAT_EQ(camera(s).gameObject().position().z, -10);
    // Far more than the room is wide, and down: the camera stops at x 25 and y 17.72.
    eng::Vec2 a = kMiddle - half - eng::Vec2{128, 0}, b = kMiddle + half - eng::Vec2{128, 0};
    s.play(lift(a, b));
    for (int i = 0; i < 5; ++i) {
        s.play(twoFingers(kMiddle - half + eng::Vec2{500, -200}, kMiddle + half + eng::Vec2{500, -200},
                           kMiddle - half - eng::Vec2{500, -300}, kMiddle + half - eng::Vec2{500, -300}));
        s.play(lift(kMiddle - half - eng::Vec2{500, -300}, kMiddle + half - eng::Vec2{500, -300}));
    }
    EXPECT_FLOAT_EQ(camera(s).gameObject().position().x, 25);
    EXPECT_FLOAT_EQ(camera(s).gameObject().position().y, 17.72f);
}

// Lifting one finger of a pinch ends it where it is: the finger left takes hold of nothing it
// slides onto and moves the camera no more, and in pan mode it pans on from there, no jump.
TEST(Pinch, LiftingOneFingerEndsItCleanly) {
    for (bool panMode : {false, true}) {
        SCOPED_TRACE(panMode ? "pan mode" : "no pan mode");
        Scripted s;
        addThing(s, "thing");
        eng::Ref<eng::GameObject> thing = s.spawn("thing", {0, -5.6f});
        s.step(60);
        if (panMode) s.press("Move");
        eng::Vec2 half{60, 0};
        eng::Vec2 a1 = kMiddle - half * 1.5f, b1 = kMiddle + half * 1.5f;
        s.play(twoFingers(kMiddle - half, kMiddle + half, a1, b1));
        float h = camera(s).halfHeight;
        EXPECT_LT(h, 5);
        eng::Vec3 where = camera(s).gameObject().position();
        s.play(touch("ended", b1, 2) + "step 1\n");
        EXPECT_EQ(camera(s).gameObject().position(), where) << "no jump when one finger lifts";
        // The finger left slides over the thing and on.
        eng::Vec2 onThing = s.worldToScreen(thing->position().xy());
        std::string slide;
        for (int i = 1; i <= 10; ++i) slide += touch("moved", a1 + (onThing - a1) * (float(i) / 10), 1) + "step 1\n";
        s.play(slide);
        EXPECT_FALSE(s.disp().pressedInst);
        EXPECT_FALSE(game::stickPress::isHeld(*thing));
        EXPECT_FLOAT_EQ(camera(s).halfHeight, h);
        eng::Vec3 after = camera(s).gameObject().position();
        if (panMode) {
            // It pans by the slide: the world followed the finger from where the pinch left it.
            EXPECT_NEAR(after.x, where.x - (onThing.x - a1.x) * (2 * h / 720), 0.02f);
            EXPECT_NEAR(after.y, where.y + (onThing.y - a1.y) * (2 * h / 720), 0.02f);
        } else {
            EXPECT_EQ(after, where);
        }
        s.play(touch("ended", onThing, 1) + "step 1\n");
    }
}

}  // namespace
