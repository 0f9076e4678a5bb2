// Triangulation of outlines and the letterboxed view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/letterbox.h"
#include "platform/triangulate.h"

namespace {

using eng::Vec2;

// Shoelace formula: j trails i and starts at the last point, so the closing edge is counted. The
// absolute value makes either winding give the same area; the triangle (0,0), (1,0), (0,1) sums to
// 1 and gives 0.5.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += eng::cross(p[j], p[i]);
    return std::fabs(a) * 0.5f;
}

// Each triangle's area is made positive before it is added, so overlapping or flipped triangles
// enlarge the sum instead of cancelling out.
float trianglesArea(const std::vector<Vec2>& p, const std::vector<int>& idx) {
    float a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        a += std::fabs(eng::cross(p[size_t(idx[i + 1])] - p[size_t(idx[i])], p[size_t(idx[i + 2])] - p[size_t(idx[i])])) * 0.5f;
    return a;
}

TEST(Triangulate, CoversTheOutlineExactly) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
    } cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}},
        {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"star", {{0, 3}, {0.7f, 1}, {3, 1}, {1.2f, -0.4f}, {2, -3}, {0, -1.2f}, {-2, -3}, {-1.2f, -0.4f}, {-3, 1}, {-0.7f, 1}}},
        {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"straight runs and a repeated point", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto idx = platform::triangulate(c.outline);
        EXPECT_EQ(idx.size() % 3, 0u);
        // Equal areas rule out a plain gap, overlap or spill into a notch. The L shape must come
        // to 3 and the comb to 11, where filling between the teeth would give 15.
        EXPECT_NEAR(trianglesArea(c.outline, idx), area(c.outline), 1e-4f);
    }
}

TEST(Triangulate, TooFewPointsGiveNothing) {
    EXPECT_TRUE(platform::triangulate({}).empty());
    EXPECT_TRUE(platform::triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(Letterbox, KeepsTheViewsShapeAndMapsBothWays) {
    struct Case {
        Vec2 output;
        float scale;
        Vec2 offset;
    } cases[] = {
        {{1280, 720}, 1, {0, 0}},
        {{2560, 1440}, 2, {0, 0}},       // high-DPI
        {{1280, 1024}, 1, {0, 152}},     // bars above and below
        {{3440, 1440}, 2, {440, 0}},     // bars left and right
    };
    for (const auto& c : cases) {
        auto b = platform::Letterbox::fit(c.output);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        EXPECT_FLOAT_EQ(b.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(b.offset.y, c.offset.y);
        Vec2 p{100, 650};
        // For the 3440 x 1440 output the point goes to (100 * 2 + 440, 650 * 2) = (640, 1300) and
        // must come back as (100, 650).
        Vec2 back = b.toLogical(b.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // A click on the bar lands outside the view.
    auto b = platform::Letterbox::fit({1280, 1024});
    // Row 10 lies in the 152 pixel bar: (10 - 152) / 1 = -142, left negative rather than clamped
    // to the view's edge.
    EXPECT_LT(b.toLogical({640, 10}).y, 0);
}

TEST(Letterbox, FillTakesTheOutputsShapeFromTheTallestToTheWidest) {
    struct Case {
        Vec2 output;
        float widest;
        Vec2 logical;
        Vec2 offset;
    } cases[] = {
        {{1280, 720}, 2.6f, {1280, 720}, {0, 0}},
        {{2402, 1082}, 2.6f, {720 * 2402.0f / 1082, 720}, {0, 0}},  // a 20:9 phone, no bars
        {{3440, 1440}, 2.6f, {1720, 720}, {0, 0}},
        {{3000, 1000}, 2.6f, {1872, 720}, {200, 0}},                 // wider than the widest: bars
        {{2048, 1536}, 2.6f, {1280, 960}, {0, 0}},                   // a 4:3 tablet: taller, no bars
        {{1280, 1024}, 2.6f, {1280, 960}, {0, 32}},                  // narrower than 4:3: bars
        {{3440, 1440}, 16.0f / 9, {1280, 720}, {440, 0}},            // a fixed 16:9 view
        {{0, 0}, 2.6f, {1280, 720}, {0, 0}},                         // no window yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.output.x) + "x" + std::to_string(c.output.y));
        // Between 4:3 and the widest shape, the view takes the output's own shape. The 3000 x 1000
        // output is 3:1, past 2.6, so the view is 720 * 2.6 = 1872 wide at scale 1000 / 720, which
        // covers 2600 pixels and leaves 200 on each side. At 1280 x 1024 the 1280 x 960 view
        // leaves 64 rows, 32 a side.
        auto b = platform::Letterbox::fill(c.output, c.widest);
        EXPECT_NEAR(b.logical.x, c.logical.x, 0.01f);
        EXPECT_FLOAT_EQ(b.logical.y, c.logical.y);
        EXPECT_NEAR(b.offset.x, c.offset.x, 0.01f);
        EXPECT_NEAR(b.offset.y, c.offset.y, 0.01f);
        // Without a window there is no output to stay inside.
        if (c.output.x > 0) {
            eng::Rect v = b.viewport();  // the view stays inside the output
            EXPECT_GE(v.x, -0.01f);
            EXPECT_LE(v.x + v.w, c.output.x + 0.01f);
            EXPECT_LE(v.y + v.h, c.output.y + 0.01f);
        }
    }
}

}  // namespace
