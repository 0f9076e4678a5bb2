// Draws hand-made draw lists offscreen (the headless path) and reads the PNG back.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/video.h"

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// GoogleTest finds this operator by the type's namespace and prints failed colours as numbers
// instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A test fills list, through put() or directly, then calls shoot() once, and only then reads
// pixels with at() or atWorld(), because image is null until shoot() has loaded the picture.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        platform::Video::Options o;
        o.offscreen = true;
        video = platform::Video::open(o, &why);
        ASSERT_TRUE(video) << why;
        list.screenSize = platform::kLogicalSize;
        // The view is 10 units high on 720 pixels, which gives the 72 that atWorld() multiplies
        // by. Change one and the other must follow.
        list.viewHalfHeight = 5;  // 72 pixels a unit
        list.background = Color::hex(0x000000);
    }
    void shoot() {
        video->render(list);
        // The process id keeps test processes that run at the same time from overwriting each
        // other's picture.
        auto path = std::filesystem::temp_directory_path() / ("renderer_test_" + std::to_string(getpid()) + ".png");
        std::string why;
        ASSERT_TRUE(video->savePng(path.string(), &why)) << why;
        loaded.reset(IMG_Load(path.string().c_str()));
        std::filesystem::remove(path);
        ASSERT_TRUE(loaded);
        // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which at()
        // relies on whatever format the PNG loaded as.
        image.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Rgb at(int x, int y) const {
        // Rows are stepped by pitch, which is in bytes and may exceed four times the width. The
        // point must lie inside the picture.
        auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // World point to pixel for the view above.
    Rgb atWorld(Vec2 w) const { return at(int(640 + w.x * 72), int(360 - w.y * 72)); }
    static eng::SpritePtr sprite(std::vector<Shape> shapes) {
        auto s = std::make_shared<eng::Sprite>();
        s->shapes = std::move(shapes);
        return s;
    }
    void put(const eng::SpritePtr& s, Vec2 pos, float rotation = 0, Vec2 scale = {1, 1}, int order = 0) {
        // SpriteDraw holds a bare pointer, so keep shares ownership of the sprite until the list
        // has been rendered.
        keep.push_back(s);
        eng::SpriteDraw d;
        d.sprite = s.get();
        d.position = pos;
        d.rotation = rotation;
        d.scale = scale;
        d.tint = Color::white();
        d.order = order;
        list.sprites.push_back(d);
    }

    // Members are destroyed in reverse order, so sdl, declared first, outlives the video and the
    // surfaces.
    platform::SdlLibrary sdl;
    std::unique_ptr<platform::Video> video;
    eng::DrawList list;
    std::vector<eng::SpritePtr> keep;
    platform::SurfacePtr loaded, image;
};

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

TEST_F(RendererTest, ScreenshotIsTheLogicalView) {
    shoot();
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);
}

TEST_F(RendererTest, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: the upper right quarter of the 2 x 2 square is the notch. The outline starts next
    // to the inner corner, where a plain fan would fill part of the notch.
    put(sprite({Shape::polygon({{2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}}, Color::hex(0xff0000))}), {-1, -1});
    shoot();
    EXPECT_EQ(atWorld({-0.5f, -0.5f}), kRed);
    EXPECT_EQ(atWorld({0.5f, -0.5f}), kRed);
    EXPECT_EQ(atWorld({-0.5f, 0.5f}), kRed);
    // Placed at (-1, -1), the L has its notch from 0 to 1 on both axes. This point is near the
    // inner corner, the next one further out.
    EXPECT_EQ(atWorld({0.3f, 0.3f}), kBlack);
    EXPECT_EQ(atWorld({0.7f, 0.7f}), kBlack);
}

TEST_F(RendererTest, SpritesArePlacedRotatedScaledAndMirrored) {
    // A bar along +x from the sprite's origin.
    auto bar = sprite({Shape::box({1, 0}, {2, 0.4f}, Color::hex(0x00ff00))});
    // Turned by 90 degrees, the bar runs from (-6, 2) to (-6, 4). The black check at (-4.5, 2) is
    // where it would lie without the turn.
    put(bar, {-6, 2}, 90);             // points up
    put(bar, {3, 2}, 0, {-1, 1});      // mirrored: points left
    // Unscaled, the bar would end at x = 2; doubled, it reaches 4, so the check at 3.5 passes only
    // with the scale applied.
    put(bar, {0, -3}, 0, {2, 1});      // twice as long
    shoot();
    EXPECT_EQ(atWorld({-6, 3.5f}), kGreen);
    EXPECT_EQ(atWorld({-4.5f, 2}), kBlack);
    EXPECT_EQ(atWorld({1.5f, 2}), kGreen);
    EXPECT_EQ(atWorld({4.5f, 2}), kBlack);
    EXPECT_EQ(atWorld({3.5f, -3}), kGreen);
}

TEST_F(RendererTest, CirclesCapsulesAndWideLinesFill) {
    put(sprite({Shape::circle({0, 0}, 1, Color::hex(0x0000ff)),
                Shape::capsule({3, -1}, {3, 1}, 0.5f, Color::hex(0xff0000)),
                Shape::line({{-6, -2}, {-3, -2}, {-3, 1}}, 0.5f, Color::hex(0x00ff00))}),
        {0, 0});
    shoot();
    EXPECT_EQ(atWorld({0, 0}), kBlue);
    // This point is about 0.92 from the centre, inside the radius of 1. The next is about 1.13
    // away, outside the circle but still inside its bounding square.
    EXPECT_EQ(atWorld({0.65f, 0.65f}), kBlue);
    EXPECT_EQ(atWorld({0.8f, 0.8f}), kBlack);
    EXPECT_EQ(atWorld({3, 1.4f}), kRed);   // in the rounded end
    // This is about 0.64 from the capsule's end point (3, 1), beyond its radius of 0.5, so a
    // square end would fail here.
    EXPECT_EQ(atWorld({3.45f, 1.45f}), kBlack);
    EXPECT_EQ(atWorld({-4.5f, -2.2f}), kGreen);
    EXPECT_EQ(atWorld({-3.2f, 0}), kGreen);
}

TEST_F(RendererTest, LinesDrawAfterTheSpritesOfTheirOwnOrder) {
    // The box covers -1 to 1 at order 5, so the line of order 4 goes under it and the line of the
    // same order 5 goes over it.
    put(sprite({Shape::box({0, 0}, {2, 2}, Color::hex(0xff0000))}), {0, 0}, 0, {1, 1}, 5);
    eng::LineDraw below, above;
    below.points = {{-3, 0.5f}, {3, 0.5f}};
    above.points = {{-3, -0.5f}, {3, -0.5f}};
    for (auto* l : {&below, &above}) {
        l->startWidth = l->endWidth = 0.3f;
        l->startColor = l->endColor = Color::hex(0x0000ff);
    }
    below.order = 4;
    above.order = 5;
    list.lines = {below, above};
    shoot();
    EXPECT_EQ(atWorld({0, 0.5f}), kRed);
    EXPECT_EQ(atWorld({0, -0.5f}), kBlue);
    EXPECT_EQ(atWorld({2, 0.5f}), kBlue);  // beyond the box the lower line shows
}

TEST_F(RendererTest, UiDrawsOnTopInsideItsClip) {
    // The view is about 17.8 by 10 units, so this box fills it and red shows wherever no UI is
    // drawn.
    put(sprite({Shape::box({0, 0}, {20, 20}, Color::hex(0xff0000))}), {0, 0});
    eng::UIDraw panel;
    panel.rect = {100, 100, 200, 100};
    panel.color = Color::hex(0x00ff00);
    eng::UIDraw clipped = panel;
    clipped.rect = {400, 100, 200, 100};
    clipped.clip = {400, 100, 100, 100};  // only the left half shows
    clipped.color = Color::hex(0x0000ff);
    list.ui = {panel, clipped};
    shoot();
    EXPECT_EQ(at(200, 150), kGreen);
    EXPECT_EQ(at(450, 150), kBlue);
    // This pixel is inside the rectangle, which runs from x = 400 to 600, but past the clip, which
    // ends at 500.
    EXPECT_EQ(at(550, 150), kRed);
    EXPECT_EQ(at(50, 50), kRed);
}

TEST_F(RendererTest, TextAndEmojiLeaveInk) {
    eng::UIDraw label;
    label.rect = {0, 0, 640, 200};
    label.text = "Stick";
    label.fontSize = 120;
    label.color = Color::white();
    put(sprite({Shape::emoji(U'\U0001F383', {0, 0}, 2)}), {4, -2});  // pumpkin
    list.ui = {label};
    shoot();
    // The shapes of glyphs depend on the fonts, so the test counts pixels of about the right
    // colour instead of checking single points. Only every second pixel in each direction is read,
    // so 300 hits stand for roughly 1200 pixels.
    int white = 0, orange = 0;
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 640; x += 2) white += at(x, y) == Rgb{255, 255, 255};
    // The emoji's centre (4, -2) is pixel (928, 504), and the loops cover the two units around it:
    // x from 856 to 1000 and y from 432 to 576.
    for (int y = 360 + 72; y < 360 + 3 * 72; y += 2)
        for (int x = 640 + 3 * 72; x < 640 + 5 * 72; x += 2) {
            Rgb c = at(x, y);
            orange += c.r > 200 && c.g > 60 && c.g < 180 && c.b < 80;
        }
    EXPECT_GT(white, 300);
    EXPECT_GT(orange, 300);
}

}  // namespace
