/*
 * Draws the looks a head can wear and says where each one sits. The drawing functions each compose
 * a sprite from flat shapes or a single emoji glyph. hatSprite runs them on its first call and
 * afterwards hands out the same shared sprites, while hatPlace gives the matching position on the
 * head. The order of the array in hatSprite is the slot numbering, so it has to agree with the
 * look constants that hatPlace and other callers use.
 */
#include "content/hat_sprites.h"

#include <array>
#include <cmath>
#include <memory>

#include "content/ragdoll_parts.h"
#include "content/sprite_kit.h"

namespace content {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

eng::SpritePtr witchHat() {
    const Color felt = Color::hex(0x2d1b4e), band = Color::hex(0x8e44ad), gold = Color::hex(0xf1c40f);
    // Shapes are layered back to front: the last box, half the gold one's size and in the band's
    // colour, leaves only a gold frame showing as the buckle.
    return makeSprite("witch hat", {
        Shape::polygon(ellipse({0, 0.02f}, 0.36f, 0.05f), felt),
        Shape::polygon({{-0.17f, 0.03f}, {0.17f, 0.03f}, {0.08f, 0.3f}, {0.2f, 0.46f}, {-0.04f, 0.36f}}, felt),
        Shape::polygon({{-0.16f, 0.05f}, {0.16f, 0.05f}, {0.14f, 0.11f}, {-0.14f, 0.11f}}, band),
        Shape::box({0, 0.08f}, {0.07f, 0.06f}, gold),
        Shape::box({0, 0.08f}, {0.035f, 0.03f}, band),
    });
}

eng::SpritePtr birthdayHat() {
    const Color pink = Color::hex(0xff5fa2), yellow = Color::hex(0xffe14d), blue = Color::hex(0x4dc3ff);
    std::vector<Shape> s = {Shape::polygon({{-0.15f, 0}, {0.15f, 0}, {0, 0.42f}}, pink)};
    // Stripes across the cone, each clipped to the cone's sides.
    for (float y : {0.08f, 0.2f, 0.32f}) {
        // Half the cone's width at height yy, falling evenly from 0.15 at the base to 0 at the
        // tip: at 0.2 it gives about 0.079. Both numbers repeat the cone polygon above and must
        // change with it.
        auto half = [](float yy) { return 0.15f * (1 - yy / 0.42f); };
        float y2 = y + 0.05f;
        // The stripe at 0.08 comes out yellow, those at 0.2 and 0.32 blue.
        s.push_back(Shape::polygon({{-half(y), y}, {half(y), y}, {half(y2), y2}, {-half(y2), y2}}, y > 0.15f ? blue : yellow));
    }
    s.push_back(Shape::circle({0, 0.43f}, 0.05f, yellow));
    s.push_back(Shape::polygon({{-0.17f, -0.01f}, {0.17f, -0.01f}, {0.15f, 0.03f}, {-0.15f, 0.03f}}, yellow));
    return makeSprite("birthday hat", std::move(s));
}

eng::SpritePtr anonMask() {
    const Color face = Color::hex(0xf4efe6), ink = Color::hex(0x1a1a1a), cheek = Color::hex(0xe8a0a0);
    return makeSprite("anonymous mask", {
        Shape::polygon(ellipse({0, 0}, 0.2f, 0.25f), Color::hex(0x9a9a9a)),
        Shape::polygon(ellipse({0, 0}, 0.185f, 0.235f), face),
        // Eyebrows, eye slits, cheeks, the curled moustache and the thin beard.
        Shape::line({{-0.13f, 0.1f}, {-0.07f, 0.13f}, {-0.02f, 0.1f}}, 0.018f, ink),
        Shape::line({{0.02f, 0.1f}, {0.07f, 0.13f}, {0.13f, 0.1f}}, 0.018f, ink),
        Shape::line({{-0.11f, 0.05f}, {-0.04f, 0.06f}}, 0.02f, ink),
        Shape::line({{0.04f, 0.06f}, {0.11f, 0.05f}}, 0.02f, ink),
        Shape::circle({-0.1f, -0.03f}, 0.035f, cheek),
        Shape::circle({0.1f, -0.03f}, 0.035f, cheek),
        Shape::line({{-0.14f, -0.02f}, {-0.1f, -0.07f}, {-0.03f, -0.06f}, {0, -0.08f}, {0.03f, -0.06f},
                     {0.1f, -0.07f}, {0.14f, -0.02f}},
                    0.025f, ink),
        Shape::line({{-0.04f, -0.12f}, {0.04f, -0.12f}}, 0.012f, ink),
        Shape::polygon({{-0.015f, -0.15f}, {0.015f, -0.15f}, {0, -0.23f}}, ink),
    });
}

eng::SpritePtr emojiHat(const char* name, char32_t glyph) {
    return makeSprite(name, {Shape::emoji(glyph, {0, 0.17f}, 0.42f)});
}

}  // namespace

eng::SpritePtr hatSprite(int slot) {
    // An entry's position is its slot. If kHatLooks grows without a new entry here, the code still
    // compiles and the extra slots hold null.
    static const std::array<eng::SpritePtr, kHatLooks> hats = {
        emojiHat("top hat", U'\U0001F3A9'), emojiHat("crown", U'\U0001F451'), witchHat(), birthdayHat(),
        emojiHat("cap", U'\U0001F9E2'),     emojiHat("helmet", U'\U000026D1'), anonMask(),
    };
    // The range is tested before the cast, which would turn a negative slot into a huge index.
    return slot >= 0 && slot < kHatLooks ? hats[size_t(slot)] : nullptr;
}

eng::Vec2 hatPlace(int slot) {
    const Vec2 c = body::kHeadCenter;
    // The mask covers the face, which looks towards +x; hats sit on the crown.
    if (slot == kAnonMaskLook) return {c.x + 0.06f, c.y};
    return {c.x - 0.01f, c.y + body::kHeadRadius * 0.72f};
}

}  // namespace content
