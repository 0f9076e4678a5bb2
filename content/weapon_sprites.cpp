/*
 * Draws weapons, their shots and their light from lists of flat shapes, painted in list order, so
 * later shapes cover earlier ones. The builders in the unnamed namespace make new sprites; the
 * public functions keep them in function-local statics, so a picture is made on the first call and
 * then shared by its users. Numbered guns, tanks and syringes count from 1 and sit at index n - 1;
 * a number out of range or an unknown name gives null. Loose guns are copies of the hand's guns,
 * and their outline goes through the same scale and shift.
 */
#include "content/weapon_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "content/gun_sprites.h"
#include "content/ragdoll_looks.h"
#include "content/sprite_kit.h"
#include "items/puska.h"
#include "world/names.h"

namespace content {

namespace {

namespace names = game::names;
using eng::Color;
using eng::Shape;
using eng::Vec2;

// Shared by the drawings below, so changing one recolours every drawing that uses it. kShine is
// see-through, white at 45 percent, and is laid over a surface as a glint.
const Color kSteel = Color::hex(0xc9ced6), kSteelDark = Color::hex(0x7d848e), kIron = Color::hex(0x4a4f55),
            kInk = Color::hex(0x23262b), kWood = Color::hex(0x9a6a3a), kWoodDark = Color::hex(0x6b4423),
            kGold = Color::hex(0xe0b43a), kBrass = Color::hex(0xd9a441), kShine = Color(1, 1, 1, 0.45f);

// The same shapes, scaled about the origin and then moved.
eng::SpritePtr placed(const eng::Sprite& from, std::string name, float scale, Vec2 offset) {
    // Works on a copy, since the source picture is shared with its other users.
    std::vector<Shape> shapes = from.shapes;
    for (Shape& s : shapes) {
        // Scaling comes first, so the offset is in final units: at scale 0.5 and offset 0.1, a
        // point at 0.4 lands on 0.3. Radius, width and height are lengths, so they are scaled but
        // not moved.
        for (Vec2& p : s.points) p = p * scale + offset;
        s.center = s.center * scale + offset;
        s.radius *= scale;
        s.width *= scale;
        s.height *= scale;
    }
    return makeSprite(std::move(name), std::move(shapes));
}

// A loose gun keeps the hand's size and is held by its grip. A long gun is moved back until its
// muzzle is just behind where the shot leaves, so no bullet starts inside its barrel; a short
// one fires from a little ahead of its muzzle, a gap a bullet crosses in a fraction of a frame.
Vec2 gunShift(int n) {
    // The bounds are in the gun's own units, so the right edge, b.x + b.w, is brought to the
    // hand's scale before it is compared with the muzzle point.
    eng::Rect b = gunSprite(n)->bounds();
    // The min lets the shift go backwards only: a scaled barrel reaching 0.2 past the limit gives
    // -0.2, and one stopping 0.1 short gives 0 instead of +0.1.
    return {std::min(0.0f, game::puska::kMuzzle.x - 0.05f - (b.x + b.w) * kHandGunScale), 0};
}

// Walks once round the centre, tips and notches in turn, so the corners number twice the points
// and stand 180 / points degrees apart. With 4 points and the default turn they are at 90, 135,
// 180 degrees and so on, the first tip straight up.
std::vector<Vec2> star(Vec2 c, float outer, float inner, int points, float turnDeg = 90) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 ? inner : outer;
        float a = (turnDeg + 180.0f * float(i) / float(points)) * eng::kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

Shape grip(float from, float to, float radius, Color c) { return Shape::capsule({from, 0}, {to, 0}, radius, c); }

// --- Melee items: each a handle at the origin and its business end towards +x. ---

eng::SpritePtr knife() {
    return makeSprite("knife", {
        grip(-0.26f, -0.05f, 0.045f, kWoodDark),
        Shape::circle({-0.2f, 0}, 0.012f, kGold), Shape::circle({-0.1f, 0}, 0.012f, kGold),
        Shape::box({-0.01f, 0}, {0.04f, 0.11f}, kSteelDark),
        Shape::polygon({{0.01f, 0.045f}, {0.4f, 0.045f}, {0.52f, 0.03f}, {0.38f, -0.025f}, {0.01f, -0.045f}}, kSteel),
        Shape::line({{0.04f, 0.025f}, {0.4f, 0.025f}}, 0.01f, kShine),
    });
}

eng::SpritePtr cleaver() {
    return makeSprite("cleaver", {
        grip(-0.28f, -0.04f, 0.04f, kInk),
        Shape::polygon({{0, 0.1f}, {0.44f, 0.1f}, {0.44f, -0.11f}, {0.02f, -0.08f}}, kSteel),
        Shape::line({{0.02f, -0.075f}, {0.44f, -0.1f}}, 0.018f, Color::hex(0xeef1f5)),
        Shape::circle({0.36f, 0.05f}, 0.025f, kIron),
    });
}

eng::SpritePtr shovel() {
    // The blade is drawn twice, dark and then smaller in light steel, which leaves a dark rim 0.04
    // wide along its sides.
    return makeSprite("shovel", {
        Shape::line({{-0.3f, 0.06f}, {-0.42f, 0.06f}, {-0.42f, -0.06f}, {-0.3f, -0.06f}}, 0.03f, kInk),
        grip(-0.3f, 0.58f, 0.028f, kWood),
        Shape::polygon({{0.54f, -0.12f}, {0.78f, -0.12f}, {0.94f, 0}, {0.78f, 0.12f}, {0.54f, 0.12f}}, kSteelDark),
        Shape::polygon({{0.58f, -0.08f}, {0.76f, -0.08f}, {0.86f, 0}, {0.76f, 0.08f}, {0.58f, 0.08f}}, kSteel),
    });
}

// The length is the x of the tip, measured from the guard at the origin and not from the pommel.
// For 0.9 the taper starts at 0.78 and the groove ends at 0.74; a length under 0.22 would make the
// groove run backwards.
eng::SpritePtr sword(const char* name, float length, Color hilt) {
    return makeSprite(name, {
        Shape::circle({-0.24f, 0}, 0.04f, hilt),
        grip(-0.22f, -0.03f, 0.032f, kWoodDark),
        Shape::box({0, 0}, {0.05f, 0.28f}, hilt),
        Shape::polygon({{0.03f, -0.045f}, {length - 0.12f, -0.045f}, {length, 0}, {length - 0.12f, 0.045f}, {0.03f, 0.045f}},
                       kSteel),
        Shape::line({{0.06f, 0}, {length - 0.16f, 0}}, 0.012f, kSteelDark),
    });
}

eng::SpritePtr torch() {
    return makeSprite("torch", {
        Shape::polygon({{-0.3f, -0.035f}, {0.3f, -0.05f}, {0.3f, 0.05f}, {-0.3f, 0.035f}}, kWood),
        Shape::box({0.3f, 0}, {0.1f, 0.13f}, kWoodDark),
        Shape::emoji(U'\U0001F525', {0.46f, 0.02f}, 0.34f),
    });
}

eng::SpritePtr wreath() {
    std::vector<Shape> s;
    const Vec2 c{0.26f, 0};
    // An even count keeps the two greens alternating where the ring closes. The leaf at i = 7 is
    // centred at x = 0.07, so the ring's near edge falls close to the origin, where it is held.
    for (int i = 0; i < 14; ++i) {
        float a = float(i) * 2 * eng::kPi / 14;
        s.push_back(Shape::circle(c + Vec2(std::cos(a), std::sin(a)) * 0.19f, 0.075f,
                                  i % 2 ? Color::hex(0x2e7d32) : Color::hex(0x43a047)));
    }
    for (int i = 0; i < 5; ++i) {
        float a = (float(i) * 72 + 20) * eng::kDeg2Rad;
        s.push_back(Shape::circle(c + Vec2(std::cos(a), std::sin(a)) * 0.2f, 0.03f, Color::hex(0xd32f2f)));
    }
    s.push_back(Shape::polygon({{0.06f, 0}, {-0.04f, 0.07f}, {-0.04f, -0.07f}}, Color::hex(0xc62828)));
    return makeSprite("wreath", std::move(s));
}

eng::SpritePtr cane() {
    return makeSprite("cane", {
        Shape::line({{-0.14f, -0.02f}, {-0.24f, 0.04f}, {-0.32f, 0.0f}, {-0.3f, -0.1f}}, 0.055f, kWoodDark),
        grip(-0.14f, 0.66f, 0.028f, kWoodDark),
        Shape::box({0.66f, 0}, {0.05f, 0.065f}, kInk),
    });
}

eng::SpritePtr broom() {
    std::vector<Shape> s = {grip(-0.36f, 0.46f, 0.026f, kWood),
                            Shape::box({0.48f, 0}, {0.06f, 0.12f}, Color::hex(0xb71c1c)),
                            Shape::polygon({{0.5f, -0.06f}, {0.88f, -0.19f}, {0.9f, 0.19f}, {0.5f, 0.06f}},
                                           Color::hex(0xe2c15b))};
    // The bristle lines fan out with the head by starting at 0.4 of their final height: the one
    // ending at 0.09 starts at 0.036, inside the narrow end's 0.06.
    for (float y : {-0.12f, -0.05f, 0.02f, 0.09f}) s.push_back(Shape::line({{0.53f, y * 0.4f}, {0.88f, y}}, 0.01f, Color::hex(0xb8943a)));
    return makeSprite("broom", std::move(s));
}

eng::SpritePtr ruler() {
    std::vector<Shape> s = {Shape::box({0.3f, 0}, {0.8f, 0.12f}, Color::hex(0xf2c94c)),
                            Shape::box({0.3f, -0.055f}, {0.8f, 0.01f}, Color::hex(0xc89b2a))};
    // Sixteen marks, 0.049 apart, run from -0.07 to 0.665 and stay inside the body, which spans
    // -0.1 to 0.7. Marks 0, 5, 10 and 15 are the long ones.
    for (int i = 0; i <= 15; ++i) {
        float x = -0.07f + 0.049f * float(i);
        s.push_back(Shape::line({{x, 0.06f}, {x, i % 5 == 0 ? 0.005f : 0.03f}}, 0.008f, kInk));
    }
    return makeSprite("ruler", std::move(s));
}

eng::SpritePtr pitchfork() {
    std::vector<Shape> s = {grip(-0.36f, 0.52f, 0.028f, kWood), Shape::box({0.53f, 0}, {0.05f, 0.28f}, kIron)};
    // The tines begin inside the crossbar, which reaches 0.14 to either side, so the outer two, at
    // 0.12 with a radius of 0.017, still join it.
    for (float y : {-0.12f, 0.0f, 0.12f}) s.push_back(Shape::capsule({0.53f, y}, {0.86f, y}, 0.017f, kSteelDark));
    return makeSprite("pitchfork", std::move(s));
}

eng::SpritePtr scythe() {
    return makeSprite("scythe", {
        grip(-0.36f, 0.64f, 0.028f, kWood),
        Shape::capsule({0.1f, 0}, {0.1f, 0.12f}, 0.022f, kWoodDark),
        Shape::polygon({{0.6f, 0.04f}, {0.68f, 0.0f}, {0.62f, -0.22f}, {0.48f, -0.42f}, {0.3f, -0.52f}, {0.5f, -0.28f}},
                       kSteel),
        Shape::line({{0.64f, -0.02f}, {0.56f, -0.26f}, {0.36f, -0.48f}}, 0.012f, kShine),
    });
}

eng::SpritePtr mace() {
    std::vector<Shape> s = {grip(-0.26f, 0.34f, 0.035f, kWoodDark), Shape::box({-0.18f, 0}, {0.12f, 0.08f}, kInk)};
    // The disc that follows has a radius of 0.12, just over the star's 0.11 notches, so it hides
    // them and only the spikes' outer 0.07 shows.
    s.push_back(Shape::polygon(star({0.46f, 0}, 0.19f, 0.11f, 8, 0), kIron));
    s.push_back(Shape::circle({0.46f, 0}, 0.12f, kSteelDark));
    s.push_back(Shape::circle({0.43f, 0.04f}, 0.035f, kShine));
    return makeSprite("mace", std::move(s));
}

eng::SpritePtr lollipop() {
    // The rings are full discs, so they must stay in order from radius 0.18 down to 0.045; a
    // larger one later in the list would cover those before it.
    return makeSprite("lollipop", {
        Shape::line({{-0.22f, 0}, {0.26f, 0}}, 0.035f, Color::hex(0xfafafa)),
        Shape::circle({0.42f, 0}, 0.18f, Color::hex(0xff4f9a)),
        Shape::circle({0.42f, 0}, 0.13f, Color::hex(0xfff1f7)),
        Shape::circle({0.42f, 0}, 0.09f, Color::hex(0x4fc3f7)),
        Shape::circle({0.42f, 0}, 0.045f, Color::hex(0xffeb3b)),
        Shape::circle({0.36f, 0.08f}, 0.03f, kShine),
    });
}

eng::SpritePtr shuriken() {
    // Both stars share the 45 degree turn, so the smaller lies evenly inside the larger and leaves
    // a dark edge. Turning one means turning both.
    return makeSprite("shuriken", {
        Shape::polygon(star({0, 0}, 0.22f, 0.06f, 4, 45), kSteelDark),
        Shape::polygon(star({0, 0}, 0.17f, 0.05f, 4, 45), kSteel),
        Shape::circle({0, 0}, 0.04f, kInk),
    });
}

eng::SpritePtr shocker() {
    return makeSprite("shocker", {
        Shape::polygon({{-0.2f, -0.05f}, {-0.02f, -0.05f}, {-0.06f, -0.2f}, {-0.18f, -0.2f}}, kInk),
        Shape::polygon(roundedRect({0.04f, 0.02f}, 0.5f, 0.15f, 0.04f), Color::hex(0x30343b)),
        Shape::box({0.02f, 0.02f}, {0.1f, 0.05f}, Color::hex(0xffca28)),
        Shape::box({0.31f, 0.07f}, {0.08f, 0.02f}, kSteel),
        Shape::box({0.31f, -0.03f}, {0.08f, 0.02f}, kSteel),
        Shape::line({{0.34f, 0.07f}, {0.37f, 0.04f}, {0.33f, 0.01f}, {0.37f, -0.03f}}, 0.014f, Color::hex(0x7fd8ff)),
    });
}

eng::SpritePtr drill() {
    return makeSprite("drill", {
        Shape::polygon({{-0.1f, -0.02f}, {0.02f, -0.02f}, {-0.02f, -0.25f}, {-0.14f, -0.25f}}, kInk),
        Shape::box({-0.08f, -0.27f}, {0.16f, 0.06f}, Color::hex(0xf9a825)),
        Shape::polygon(roundedRect({0.0f, 0.05f}, 0.36f, 0.17f, 0.05f), Color::hex(0xfbc02d)),
        Shape::box({-0.13f, 0.05f}, {0.1f, 0.17f}, kInk),
        Shape::box({0.21f, 0.05f}, {0.07f, 0.09f}, kIron),
        Shape::capsule({0.24f, 0.05f}, {0.52f, 0.05f}, 0.016f, kSteel),
        Shape::line({{0.28f, 0.03f}, {0.31f, 0.07f}, {0.35f, 0.03f}, {0.39f, 0.07f}, {0.43f, 0.03f}, {0.47f, 0.07f}}, 0.008f,
                    kSteelDark),
    });
}

eng::SpritePtr flashlight() {
    return makeSprite("flashlight", {
        grip(-0.22f, 0.14f, 0.05f, Color::hex(0xc62828)),
        Shape::box({-0.05f, 0}, {0.06f, 0.1f}, kInk),
        Shape::polygon({{0.13f, -0.05f}, {0.26f, -0.08f}, {0.26f, 0.08f}, {0.13f, 0.05f}}, kSteel),
        Shape::box({0.265f, 0}, {0.02f, 0.14f}, Color::hex(0xfff59d)),
    });
}

eng::SpritePtr laserPointer() {
    return makeSprite("laser", {
        Shape::polygon({{-0.2f, -0.04f}, {-0.06f, -0.04f}, {-0.1f, -0.18f}, {-0.2f, -0.18f}}, kInk),
        Shape::polygon(roundedRect({0.04f, 0.01f}, 0.52f, 0.11f, 0.03f), Color::hex(0x3c4048)),
        Shape::box({0.04f, 0.01f}, {0.4f, 0.02f}, Color::hex(0xe53935)),
        Shape::circle({0.3f, 0.01f}, 0.03f, Color::hex(0xff8a80)),
    });
}

// --- Tanks: the barrel ends where the shot leaves; the hull lies under it. ---

struct TankLook {
    const char* name;
    Color hull, dark;
    int kind;  // 1 rocket launcher, 2 machine-gun tank, 3 cannon tank
};

// The kinds share the tracks and the hull; kind 1 then gets a rocket pod and a cab, the others a
// turret and a barrel. Pod and barrel both end at x = 0.5, which has to stay level with the point
// the shot leaves from.
eng::SpritePtr tank(const TankLook& t) {
    std::vector<Shape> s;
    // Tracks with their wheels.
    s.push_back(Shape::capsule({-1.0f, -0.37f}, {0.18f, -0.37f}, 0.1f, kInk));
    // The sixth wheel lands at -1.0 + 0.236 * 5 = 0.18, the front end of the track, so the spacing
    // has to follow when the track's length changes.
    for (int i = 0; i < 6; ++i) s.push_back(Shape::circle({-1.0f + 0.236f * float(i), -0.37f}, 0.065f, kIron));
    // Hull.
    s.push_back(Shape::polygon({{-1.12f, -0.26f}, {0.3f, -0.26f}, {0.16f, -0.08f}, {-1.04f, -0.08f}}, t.hull));
    s.push_back(Shape::box({-0.42f, -0.27f}, {1.4f, 0.03f}, t.dark));
    if (t.kind == 1) {
        // A pod of rockets on a frame, their noses showing.
        s.push_back(Shape::box({-0.7f, -0.02f}, {0.14f, 0.14f}, t.dark));
        s.push_back(Shape::polygon({{-0.72f, -0.08f}, {0.5f, -0.08f}, {0.5f, 0.2f}, {-0.72f, 0.2f}}, t.hull));
        for (float y : {-0.02f, 0.05f, 0.12f}) {
            s.push_back(Shape::box({0.5f, y}, {0.04f, 0.05f}, kInk));
            s.push_back(Shape::line({{-0.66f, y}, {0.44f, y}}, 0.01f, t.dark));
        }
        s.push_back(Shape::polygon({{-1.1f, -0.08f}, {-0.82f, -0.08f}, {-0.86f, 0.16f}, {-1.08f, 0.16f}}, t.dark));
        s.push_back(Shape::box({-0.96f, 0.08f}, {0.12f, 0.07f}, Color::hex(0x90caf9)));
    } else {
        // This is the full thickness, so the capsule takes half of it as its radius. The muzzle
        // ring stands 0.03 taller: 0.08 for kind 3 and 0.1 for kind 2.
        float barrel = t.kind == 3 ? 0.05f : 0.07f;
        s.push_back(Shape::capsule({-0.2f, 0.05f}, {0.5f, 0.05f}, barrel * 0.5f, t.dark));
        s.push_back(Shape::box({0.47f, 0.05f}, {0.07f, barrel + 0.03f}, kInk));
        s.push_back(Shape::polygon({{-0.72f, -0.08f}, {-0.02f, -0.08f}, {-0.1f, 0.16f}, {-0.62f, 0.18f}}, t.hull));
        s.push_back(Shape::circle({-0.46f, 0.2f}, 0.05f, t.dark));
        if (t.kind == 2) {
            // The gunner's machine gun on the turret.
            s.push_back(Shape::box({-0.4f, 0.22f}, {0.05f, 0.1f}, kInk));
            s.push_back(Shape::line({{-0.42f, 0.27f}, {-0.08f, 0.27f}}, 0.025f, kInk));
            s.push_back(Shape::circle({-0.55f, 0.28f}, 0.06f, Color::hex(0x6d4c41)));
        }
    }
    return makeSprite(t.name, std::move(s));
}

// --- The rest. ---

// What a syringe is filled with: the sleep blue, the colour of the zombie look it gives, the
// tearing red, the slow poison's dark.
Color syringeFluid(int kind) {
    // Kinds 2 to 5 take entries 0 to 3 of the zombie looks, so that list needs at least four
    // entries, in the order of the syringe kinds.
    if (kind >= 2 && kind <= 5) return zombieLooks()[size_t(kind - 2)].tint;
    switch (kind) {
        case 1: return Color::hex(0x42a5f5);
        case 6: return Color::hex(0xe53935);
        default: return Color::hex(0x37474f);
    }
}

eng::SpritePtr syringe(int kind) {
    Color fluid = syringeFluid(kind);
    // The fluid spans y from -0.19 to 0.11 and the stopper sits on its top at 0.12, both within
    // the glass, which ends at 0.2 either way. The number in the name tells the pictures apart.
    return makeSprite("syringe " + std::to_string(kind), {
        Shape::box({0, 0.3f}, {0.03f, 0.16f}, kIron),
        Shape::box({0, 0.39f}, {0.16f, 0.03f}, kInk),
        Shape::box({0, 0.2f}, {0.26f, 0.03f}, kSteelDark),
        Shape::polygon(roundedRect({0, 0.0f}, 0.14f, 0.4f, 0.02f), Color(0.93f, 0.96f, 1, 0.9f)),
        Shape::box({0, -0.04f}, {0.1f, 0.3f}, fluid),
        Shape::box({0, 0.12f}, {0.1f, 0.03f}, kInk),
        Shape::box({0, -0.22f}, {0.06f, 0.05f}, kSteelDark),
        Shape::line({{0, -0.24f}, {0, -0.5f}}, 0.016f, kSteel),
        Shape::line({{-0.04f, -0.1f}, {-0.04f, 0.15f}}, 0.012f, kShine),
    });
}

eng::SpritePtr lightning(int frame) {
    std::vector<Shape> s = {Shape::circle({0, 0}, 0.5f, Color(0.5f, 0.85f, 1, 0.18f))};
    const Color bolts[2] = {Color::hex(0x7fdbff), Color::hex(0xfff59d)};
    for (int arm = 0; arm < 6; ++arm) {
        // Arms stand 60 degrees apart, and frame 1 turns them by 30, into the gaps of frame 0, so
        // showing the two in turn makes the sparks jump.
        float a = (float(arm) * 60 + float(frame) * 30) * eng::kDeg2Rad;
        std::vector<Vec2> path = {{0, 0}};
        for (int k = 1; k <= 4; ++k) {
            float r = 0.15f * float(k);
            // The sign flips at each step outwards, which makes the zigzag: in frame 0, arm 0
            // swings +0.25, -0.25, +0.25, -0.25 radians at radii 0.15, 0.3, 0.45 and 0.6.
            // Neighbouring arms start with the opposite sign.
            float wiggle = ((arm + k + frame) % 2 ? 0.25f : -0.25f);
            path.push_back({r * std::cos(a + wiggle), r * std::sin(a + wiggle)});
        }
        s.push_back(Shape::line(path, 0.05f, bolts[(arm + frame) % 2]));
        s.push_back(Shape::line(path, 0.018f, Color::white()));
    }
    return makeSprite("sparks " + std::to_string(frame), std::move(s));
}

}  // namespace

eng::SpritePtr looseGunSprite(int n) {
    static const auto sprites = [] {
        std::array<eng::SpritePtr, kGunCount> all;
        // gunSprite counts from 1 and the array from 0, hence the i - 1. Each gun needs a picture,
        // since it is dereferenced here.
        for (int i = 1; i <= kGunCount; ++i)
            all[size_t(i - 1)] = placed(*gunSprite(i), "loose " + gunSprite(i)->name, kHandGunScale, gunShift(i));
        return all;
    }();
    return n >= 1 && n <= kGunCount ? sprites[size_t(n - 1)] : nullptr;
}

std::vector<Vec2> looseGunOutline(int n) {
    std::vector<Vec2> pts = gunOutline(n);
    // The same scale and shift as in looseGunSprite keep the outline on the picture; a change to
    // one must be made in the other.
    for (Vec2& p : pts) p = p * kHandGunScale + gunShift(n);
    return pts;
}

eng::SpritePtr tankSprite(int n) {
    static const std::array<eng::SpritePtr, 3> sprites = {
        tank({"rocket launcher", Color::hex(0x6b7b3a), Color::hex(0x4b5728), 1}),
        tank({"machine-gun tank", Color::hex(0xc2a368), Color::hex(0x8d7443), 2}),
        tank({"tank", Color::hex(0x4e7d3a), Color::hex(0x355a26), 3}),
    };
    return n >= 1 && n <= 3 ? sprites[size_t(n - 1)] : nullptr;
}

// One convex outline, counter-clockwise, serves the three tanks. Its bottom is the underside of
// the tracks, -0.37 - 0.1 = -0.47. The barrel and the pod's front are left out: they reach x =
// 0.5, while the outline stops at 0.3.
std::vector<Vec2> tankOutline() { return {{-1.12f, -0.47f}, {0.28f, -0.47f}, {0.3f, -0.26f}, {-0.1f, 0.2f}, {-1.1f, 0.2f}}; }

eng::SpritePtr meleeSprite(std::string_view name) {
    // The keys are views, so the name constants must outlive the map. The pictures are made
    // together on the first call, and of two entries with equal names only one would be kept.
    static const std::map<std::string_view, eng::SpritePtr> sprites = {
        {names::kNoz1, knife()},
        {names::kNoz2, cleaver()},
        {names::kAsov, shovel()},
        {names::kMac1, sword("sword", 0.9f, kGold)},
        {names::kBaklja1, torch()},
        {names::kVenac, wreath()},
        {names::kStap, cane()},
        {names::kMetla, broom()},
        {names::kLenjir1, ruler()},
        {names::kVila, pitchfork()},
        {names::kKosa, scythe()},
        {names::kMac, mace()},
        {names::kLollipop, lollipop()},
        {names::kStar, shuriken()},
        {names::kSoker1, shocker()},
        {names::kBusilica1, drill()},
        {names::kHandLamp, flashlight()},
        {names::kLaser, laserPointer()},
    };
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

eng::SpritePtr lampBeamSprite() {
    // The cone starts on the flashlight's lens, at x = 0.27 and 0.07 to either side, so moving the
    // lens means moving both polygons. Where the shorter, narrower one overlaps the other, the
    // light is stronger.
    static const eng::SpritePtr s = makeSprite("lamp light", {
        Shape::polygon({{0.27f, -0.07f}, {3.0f, -0.7f}, {3.0f, 0.7f}, {0.27f, 0.07f}}, Color(1, 0.97f, 0.7f, 0.22f)),
        Shape::polygon({{0.27f, -0.05f}, {2.3f, -0.35f}, {2.3f, 0.35f}, {0.27f, 0.05f}}, Color(1, 0.98f, 0.8f, 0.25f)),
    });
    return s;
}

eng::SpritePtr laserBeamSprite() {
    // The beam starts at 0.32, just inside the pointer's lens, which ends at 0.33, and keeps the
    // body's height of 0.01. The end dot at x = 9 must move with both lines if the length changes.
    static const eng::SpritePtr s = makeSprite("laser light", {
        Shape::line({{0.32f, 0.01f}, {9, 0.01f}}, 0.09f, Color(1, 0.2f, 0.2f, 0.22f)),
        Shape::line({{0.32f, 0.01f}, {9, 0.01f}}, 0.025f, Color(1, 0.15f, 0.1f, 0.95f)),
        Shape::circle({9, 0.01f}, 0.06f, Color(1, 0.3f, 0.3f, 0.8f)),
    });
    return s;
}

eng::SpritePtr syringeSprite(int kind) {
    static const auto sprites = [] {
        // The 7 is the array's size, the loop's end and the range check below; a new kind has to
        // raise all three and needs its colour in syringeFluid.
        std::array<eng::SpritePtr, 7> all;
        for (int k = 1; k <= 7; ++k) all[size_t(k - 1)] = syringe(k);
        return all;
    }();
    return kind >= 1 && kind <= 7 ? sprites[size_t(kind - 1)] : nullptr;
}

eng::SpritePtr strelaSprite() {
    // The origin lies on the shaft, 0.56 behind the tip and 0.5 ahead of the tail, so the picture
    // is not quite centred.
    static const eng::SpritePtr s = makeSprite("arrow", {
        Shape::polygon({{-0.5f, 0}, {-0.36f, 0.08f}, {-0.26f, 0.08f}, {-0.36f, 0}}, Color::hex(0xe53935)),
        Shape::polygon({{-0.5f, 0}, {-0.36f, -0.08f}, {-0.26f, -0.08f}, {-0.36f, 0}}, Color::hex(0xfafafa)),
        Shape::line({{-0.48f, 0}, {0.4f, 0}}, 0.028f, kWood),
        Shape::polygon({{0.36f, -0.055f}, {0.56f, 0}, {0.36f, 0.055f}, {0.39f, 0}}, kSteelDark),
    });
    return s;
}

eng::SpritePtr wandSprite() {
    // The star keeps the default turn, so one of its four tips points back to x = 0.37 and
    // overlaps the white end, leaving no gap.
    static const eng::SpritePtr s = makeSprite("wand", {
        grip(-0.3f, 0.3f, 0.026f, kInk),
        Shape::capsule({0.3f, 0}, {0.4f, 0}, 0.026f, Color::hex(0xfafafa)),
        Shape::polygon(star({0.47f, 0}, 0.1f, 0.035f, 4), Color::hex(0xffe14d)),
        Shape::circle({0.47f, 0}, 0.025f, Color::white()),
    });
    return s;
}

eng::SpritePtr bulletSprite() {
    // The origin is in the bullet's body and not in the middle of the picture, since the
    // see-through streak trails back to -0.4.
    static const eng::SpritePtr s = makeSprite("bullet", {
        Shape::polygon({{-0.4f, -0.008f}, {-0.06f, -0.025f}, {-0.06f, 0.025f}, {-0.4f, 0.008f}}, Color(1, 0.9f, 0.5f, 0.5f)),
        Shape::capsule({-0.06f, 0}, {0.05f, 0}, 0.028f, kBrass),
        Shape::box({-0.07f, 0}, {0.03f, 0.056f}, Color::hex(0xa8782a)),
    });
    return s;
}

eng::SpritePtr shellSprite() {
    static const eng::SpritePtr s = makeSprite("shell", {
        Shape::polygon({{-0.7f, -0.015f}, {-0.1f, -0.05f}, {-0.1f, 0.05f}, {-0.7f, 0.015f}}, Color(0.9f, 0.9f, 0.9f, 0.35f)),
        Shape::capsule({-0.1f, 0}, {0.08f, 0}, 0.05f, Color::hex(0x8d6e3f)),
        Shape::box({-0.12f, 0}, {0.05f, 0.1f}, kBrass),
    });
    return s;
}

eng::SpritePtr rocketSprite() {
    // The flame comes first so that the fins and the body are painted over its front.
    static const eng::SpritePtr s = makeSprite("rocket", {
        Shape::emoji(U'\U0001F525', {-0.36f, 0}, 0.22f),
        Shape::polygon({{-0.26f, 0}, {-0.34f, 0.1f}, {-0.18f, 0.04f}}, Color::hex(0xb71c1c)),
        Shape::polygon({{-0.26f, 0}, {-0.34f, -0.1f}, {-0.18f, -0.04f}}, Color::hex(0xb71c1c)),
        Shape::capsule({-0.24f, 0}, {0.1f, 0}, 0.045f, Color::hex(0xeceff1)),
        Shape::polygon({{0.1f, -0.045f}, {0.2f, 0}, {0.1f, 0.045f}}, Color::hex(0xe53935)),
    });
    return s;
}

eng::SpritePtr sparkSprite(int frame) {
    static const std::array<eng::SpritePtr, 2> s = {lightning(0), lightning(1)};
    // Keeping the lowest bit accepts any running count, negative ones too: 7 gives picture 1 and 8
    // gives picture 0, so the index stays in range.
    return s[size_t(frame & 1)];
}

}  // namespace content
