/*
 * Draws the three backdrops in code, each as one sprite made of flat shapes. The helpers only
 * append to the shape list they are given, so the order of calls is the order of depth: sky first,
 * then what hangs in it, then the scenery, and the ground last, over the feet of the hills. All
 * three are built together at the first request and shared from then on.
 */
#include "content/backgrounds.h"
#include "content/sandbox_room.h"

#include <array>
#include <cmath>
#include <memory>

namespace content {

namespace {

// Past everything the camera can show (see sandbox_room.h) on every side.
constexpr float kLeft = -room::kBackgroundHalfWidth, kRight = room::kBackgroundHalfWidth, kBottom = -22, kTop = 46;
// Guards the bottom and top only; the sides rest on room::kBackgroundHalfWidth. A taller camera
// view stops the build here instead of showing a bare strip.
static_assert(kBottom < room::kWidestView.y && kTop > room::kWidestView.y + room::kWidestView.h);

using eng::Color;
using eng::Shape;
using eng::Vec2;

// Horizontal bands from bottom colour to top colour, a cheap sky gradient.
void sky(std::vector<Shape>& out, Color low, Color high, float from, float to, int bands = 48) {
    for (int i = 0; i < bands; ++i) {
        // Divided by bands - 1 so that the last band gets exactly `high`: with 48 bands, i = 47
        // gives t = 1. `bands` therefore has to be at least 2.
        float t = float(i) / float(bands - 1);
        // Each band reaches 0.05 into the next one, which is drawn over it, so no gap shows
        // between them.
        float y0 = eng::lerp(from, to, float(i) / bands), y1 = eng::lerp(from, to, float(i + 1) / bands) + 0.05f;
        Color c(eng::lerp(low.r, high.r, t), eng::lerp(low.g, high.g, t), eng::lerp(low.b, high.b, t));
        out.push_back(Shape::polygon({{kLeft, y0}, {kRight, y0}, {kRight, y1}, {kLeft, y1}}, c));
    }
}

void ground(std::vector<Shape>& out, Color top, Color soil) {
    out.push_back(Shape::polygon({{kLeft, kBottom}, {kRight, kBottom}, {kRight, kGroundTop}, {kLeft, kGroundTop}}, soil));
    // Has to come after the soil, which fills the same space up to kGroundTop and would hide this
    // strip.
    out.push_back(Shape::polygon({{kLeft, kGroundTop - 0.45f}, {kRight, kGroundTop - 0.45f}, {kRight, kGroundTop}, {kLeft, kGroundTop}}, top));
}

// A rolling hill line from x0 to x1 resting on the ground.
void hills(std::vector<Shape>& out, Color c, float height, float phase) {
    // The two base corners run right to left and the crest then runs left to right, so the outline
    // closes without crossing itself. The base lies 0.1 below the ground's top, where ground()
    // covers it. The crest stays between 0.1 and 1.0 times `height`: 0.3 to 3 units up for a
    // height of 3.
    std::vector<Vec2> pts{{kRight, kGroundTop - 0.1f}, {kLeft, kGroundTop - 0.1f}};
    for (float x = kLeft; x <= kRight + 0.01f; x += 2.5f)
        pts.push_back({x, kGroundTop + height * (0.55f + 0.45f * std::sin(x * 0.11f + phase))});
    out.push_back(Shape::polygon(pts, c));
}

// `at` is the middle of the left puff, not of the cloud, which reaches from 0.9 * s left of it to
// 2.95 * s right of it.
void cloud(std::vector<Shape>& out, Vec2 at, float s, Color c) {
    out.push_back(Shape::circle(at, 0.9f * s, c));
    out.push_back(Shape::circle(at + Vec2(1.0f, 0.3f) * s, 1.15f * s, c));
    out.push_back(Shape::circle(at + Vec2(2.1f, 0) * s, 0.85f * s, c));
    out.push_back(Shape::capsule(at + Vec2(0, -0.3f) * s, at + Vec2(2.1f, -0.3f) * s, 0.6f * s, c));
}

// `base` is the foot of the trunk: the box is 2.2 * s tall and centred 1.1 * s up. The crown tops
// out at 4.2 * s.
void tree(std::vector<Shape>& out, Vec2 base, float s, Color leaves) {
    out.push_back(Shape::box(base + Vec2(0, 1.1f) * s, Vec2(0.45f, 2.2f) * s, Color::hex(0x6d4c2f)));
    out.push_back(Shape::circle(base + Vec2(0, 2.9f) * s, 1.3f * s, leaves));
    out.push_back(Shape::circle(base + Vec2(-0.8f, 2.3f) * s, 0.9f * s, leaves));
    out.push_back(Shape::circle(base + Vec2(0.85f, 2.4f) * s, 0.95f * s, leaves));
}

void bench(std::vector<Shape>& out, Vec2 base) {
    const Color wood = Color::hex(0x8d6e63), iron = Color::hex(0x37474f);
    out.push_back(Shape::box(base + Vec2(0, 0.85f), {2.6f, 0.18f}, wood));
    out.push_back(Shape::box(base + Vec2(0, 1.45f), {2.6f, 0.16f}, wood));
    out.push_back(Shape::box(base + Vec2(0, 1.75f), {2.6f, 0.16f}, wood));
    for (float x : {-1.1f, 1.1f}) out.push_back(Shape::box(base + Vec2(x, 0.9f), {0.12f, 1.8f}, iron));
}

eng::SpritePtr day() {
    auto s = std::make_shared<eng::Sprite>();
    s->name = "day";
    auto& v = s->shapes;
    sky(v, Color::hex(0xcdeefe), Color::hex(0x3d8fd9), kGroundTop, kTop);
    // The translucent disc goes first, so that only its outer 0.25 shows as a glow around the
    // solid sun.
    v.push_back(Shape::circle({6.5f, 0.9f}, 0.95f, Color(1, 0.93f, 0.55f, 0.35f)));
    v.push_back(Shape::circle({6.5f, 0.9f}, 0.7f, Color::hex(0xffd54f)));
    for (auto [x, y, sc] : std::array<std::array<float, 3>, 9>{{{-30, 1.5f, 1.1f}, {-3.5f, -0.8f, 0.7f}, {14, 0.2f, 0.8f},
                                                              {24, 4, 0.9f}, {36, 1, 1.2f}, {-40, 10, 1.3f}, {10, 9, 1.4f},
                                                              {-16, 5, 1.0f}, {30, 15, 1.5f}}})
        cloud(v, {x, y}, sc, Color(1, 1, 1, 0.92f));
    // The taller, paler range is drawn first so that the lower one stands in front of it.
    hills(v, Color::hex(0x9ccc65), 3.0f, 0.4f);
    hills(v, Color::hex(0x7cb342), 1.6f, 2.1f);
    ground(v, Color::hex(0x689f38), Color::hex(0x8d6e4a));
    return s;
}

eng::SpritePtr park() {
    auto s = std::make_shared<eng::Sprite>();
    s->name = "park";
    auto& v = s->shapes;
    sky(v, Color::hex(0xfff3c4), Color::hex(0x4dd0c0), kGroundTop, kTop);
    v.push_back(Shape::circle({-7, 0.8f}, 1.0f, Color::hex(0xfff8e1)));
    hills(v, Color::hex(0x4db6ac), 2.2f, 1.3f);
    const Color leaves[3] = {Color::hex(0x2e7d32), Color::hex(0x388e3c), Color::hex(0x43a047)};
    int i = 0;
    // On a 7.5-unit grid through x = -46, out to both edges; the looks repeat every six trees.
    for (i = -int(std::floor((kRight - 50) / 7.5f)); -46 + 7.5f * float(i) <= kRight - 4; ++i) {
        // `i` is negative left of x = -46, and % keeps the sign. Adding 6 brings the remainder
        // back to 0..5, so i = -1 gives k = 5 and the index into `leaves` stays valid.
        int k = (i % 6 + 6) % 6;
        tree(v, {-46 + 7.5f * float(i) + float(k % 2) * 1.5f, kGroundTop}, 0.9f + 0.25f * float(k % 3), leaves[k % 3]);
    }
    // A gravel path and a few benches along it.
    v.push_back(Shape::polygon({{kLeft, kGroundTop - 0.2f}, {kRight, kGroundTop - 0.2f}, {kRight, kGroundTop + 0.15f}, {kLeft, kGroundTop + 0.15f}},
                               Color::hex(0xd7ccc8)));
    for (float x : {-22.0f, 6.0f, 30.0f}) bench(v, {x, kGroundTop});
    ground(v, Color::hex(0xbcaaa4), Color::hex(0x6d5443));
    return s;
}

eng::SpritePtr night() {
    auto s = std::make_shared<eng::Sprite>();
    s->name = "night";
    auto& v = s->shapes;
    // A moonlit night, light enough near the ground that the black figure and the dark hats
    // stand out against the sky and the houses.
    sky(v, Color::hex(0x6d78b3), Color::hex(0x1a2150), kGroundTop, kTop);
    // Stars on a fixed pattern so every run looks the same, 100 units wide and repeated out to
    // the edges.
    unsigned seed = 12345;
    // Unsigned arithmetic wraps by definition, which the generator relies on. The lowest 8 bits
    // are dropped because they repeat soonest; the next 16 give a value from 0 to 1, both
    // included.
    auto next = [&] { seed = seed * 1103515245u + 12345u; return float((seed >> 8) & 0xffff) / 65535.0f; };
    std::vector<Shape> tile;
    for (int i = 0; i < 140; ++i) {
        Vec2 p{eng::lerp(-50.0f, 50.0f, next()), eng::lerp(-1.5f, kTop, next())};
        tile.push_back(Shape::circle(p, 0.04f + 0.07f * next(), Color(1, 1, 0.9f, 0.5f + 0.5f * next())));
    }
    // Starts enough whole tiles to the left to cover that edge: if kRight were 120, the shifts
    // would be -100, 0 and 100.
    for (float dx = -100 * std::ceil((kRight - 50) / 100); dx - 50 < kRight; dx += 100)
        for (Shape star : tile) {
            // `star` is a copy, so the tile itself stays unshifted for the next round.
            star.center.x += dx;
            if (star.center.x > kLeft && star.center.x < kRight) v.push_back(star);
        }
    v.push_back(Shape::circle({5.5f, 0.4f}, 1.1f, Color::hex(0xfdf6d8)));
    // Covers part of the moon to leave a crescent, so it must match the sky behind it. At y = 0.75
    // the sky is about 13% of the way from its low to its high colour; change those and this has
    // to follow.
    v.push_back(Shape::circle({6.0f, 0.75f}, 0.95f, Color::hex(0x636ea7)));  // the sky where the moon is
    // Dark town roofs with lit windows.
    // On a 4.2-unit grid through x = -48, out to both edges.
    for (float x = -48 - 4.2f * std::floor((kRight - 50) / 4.2f); x < kRight - 2; x += 4.2f) {
        // Between 2.5 and 4.5, taken from x alone, so each house keeps its height from run to run.
        float h = 2.5f + 2.0f * (0.5f + 0.5f * std::sin(x * 1.7f));
        // Houses 3.6 wide on a 4.2 grid leave gaps of 0.6.
        v.push_back(Shape::box({x, kGroundTop + h / 2}, {3.6f, h}, Color::hex(0x4a5488)));
        v.push_back(Shape::box({x - 0.7f, kGroundTop + h - 0.8f}, {0.5f, 0.5f}, Color::hex(0xffe082)));
        v.push_back(Shape::box({x + 0.7f, kGroundTop + h * 0.45f}, {0.5f, 0.5f}, Color::hex(0xffca28)));
    }
    ground(v, Color::hex(0x5f7186), Color::hex(0x3a4656));
    return s;
}

}  // namespace

// Any index outside 0..2 gives the day sprite. Callers share the same sprite objects, so a change
// made through one pointer shows everywhere.
eng::SpritePtr backgroundSprite(int index) {
    static const std::array<eng::SpritePtr, 3> all = {day(), park(), night()};
    return all[size_t(index < 0 || index > 2 ? 0 : index)];
}

}  // namespace content
