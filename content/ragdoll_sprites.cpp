/*
 * Draws a sprite for each body part from one palette. drawParts walks kParts and picks a drawing
 * function by role; that function returns a list of shapes, which makeSprite turns into the
 * sprite. Shapes are stacked from back to front, so an outline is a larger copy pushed before its
 * fill, and details come last. Coordinates are relative to the part's joint and start from the
 * same measures as the colliders. The flag `lineFigure` reduces torso and limbs to strokes, while
 * `torn` adds rags, wounds and bare skin.
 */
#include "content/ragdoll_sprites.h"

#include <memory>
#include <string>

#include "content/sprite_kit.h"

namespace content {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;
using namespace body;

constexpr float kEdge = 0.022f;  // outline thickness
const Color kBlood = Color::hex(0x8e0f14), kBone = Color::hex(0xe8e2cf);

// A limb hanging down from the origin: outline, then fill.
void limb(std::vector<Shape>& out, float len, float r, Color fill, Color edge) {
    // The capsule's end is pulled up by r so that the round tip finishes at -len. For an upper arm
    // the centre is at -0.31 and the radius 0.05, which gives -0.36; the outline goes kEdge
    // further.
    out.push_back(Shape::capsule({0, 0}, {0, -len + r}, r + kEdge, edge));
    out.push_back(Shape::capsule({0, 0}, {0, -len + r}, r, fill));
}

// A ragged hem across a limb or the torso at height y: the cloth above, skin showing below.
void raggedHem(std::vector<Shape>& out, float halfW, float top, float y, Color cloth, int variant) {
    std::vector<Vec2> pts = {{-halfW, top}, {halfW, top}, {halfW, y}};
    const int teeth = 4;
    for (int i = 1; i < teeth * 2; ++i) {
        float x = halfW - 2 * halfW * float(i) / float(teeth * 2);
        // An odd variant shifts the dips by one step: an even one dips at i = 1, 3, 5, 7 and makes
        // four teeth, an odd one at 2, 4, 6 and makes three.
        float dip = (i + variant) % 2 ? 0.06f : 0.0f;
        pts.push_back({x, y - dip});
    }
    pts.push_back({-halfW, y});
    out.push_back(Shape::polygon(pts, cloth));
}

std::vector<Shape> head(const Palette& p) {
    std::vector<Shape> s;
    Vec2 c = kHeadCenter;
    float r = kHeadRadius;
    s.push_back(Shape::circle(c, r + kEdge, p.outline));
    s.push_back(Shape::circle(c, r, p.skin));
    // Hair with zero alpha means a bald head.
    if (p.hair.a > 0) {
        // A cap of hair over the back and top of the head.
        s.push_back(Shape::polygon({{c.x - r * 0.98f, c.y + 0.02f}, {c.x - r * 0.7f, c.y + r * 0.8f},
                                    {c.x, c.y + r * 1.08f}, {c.x + r * 0.75f, c.y + r * 0.75f},
                                    {c.x + r * 0.35f, c.y + r * 0.55f}, {c.x - r * 0.5f, c.y + r * 0.35f},
                                    {c.x - r * 0.75f, c.y - r * 0.2f}},
                                   p.hair));
    }
    // The figure faces +x.
    float eyeY = c.y + 0.04f;
    for (float ex : {0.07f, 0.16f}) {
        // A pale disc goes under each zombie eye, and the pupil on it is a little smaller than a
        // plain eye.
        if (p.torn) s.push_back(Shape::circle({ex, eyeY}, 0.04f, Color::hex(0xfff3b0)));
        s.push_back(Shape::circle({ex, eyeY}, p.torn ? 0.022f : 0.026f, p.eyes));
    }
    if (p.torn) {
        // A jagged mouth, a scar with stitches and a wound.
        s.push_back(Shape::line({{0.05f, c.y - 0.1f}, {0.09f, c.y - 0.07f}, {0.12f, c.y - 0.11f},
                                 {0.16f, c.y - 0.07f}, {0.19f, c.y - 0.1f}},
                                0.022f, Color::hex(0x2b1010)));
        // The scar starts from -0.08 for even variants and -0.05 for odd ones.
        float sx = -0.08f + 0.03f * float(p.variant % 2);
        s.push_back(Shape::line({{sx - 0.02f, c.y + 0.16f}, {sx + 0.06f, c.y - 0.06f}}, 0.016f, Color::hex(0x3a2a2a)));
        for (int i = 0; i < 3; ++i) {
            float t = 0.25f + 0.25f * float(i);
            // Walks along the scar at a quarter, a half and three quarters of its length; 0.08 and
            // 0.22 are its extent in x and y, so they must follow any change to the line above.
            Vec2 m{sx - 0.02f + 0.08f * t, c.y + 0.16f - 0.22f * t};
            s.push_back(Shape::line({{m.x - 0.03f, m.y - 0.01f}, {m.x + 0.03f, m.y + 0.01f}}, 0.01f,
                                    Color::hex(0x3a2a2a)));
        }
        if (p.variant >= 2) s.push_back(Shape::circle({-0.1f, c.y + 0.12f}, 0.06f, Color::hex(0xd98c9a)));
        s.push_back(Shape::circle({0.02f, c.y - 0.15f}, 0.03f, kBlood));
    } else {
        s.push_back(Shape::line({{0.07f, c.y - 0.09f}, {0.12f, c.y - 0.11f}, {0.18f, c.y - 0.08f}}, 0.02f,
                                p.lineFigure ? p.outline : Color::hex(0x5a2a22)));
    }
    return s;
}

std::vector<Shape> torso(const Palette& p) {
    std::vector<Shape> s;
    float w = kTorsoHalfW, h = kTorsoHalfH;
    if (p.lineFigure) {
        // The stroke's round top reaches 0.42 + 0.05 = 0.47, just past the neck at 0.44, so it
        // meets the bottom of an unscaled head and leaves no gap.
        s.push_back(Shape::capsule({0, -h + 0.05f}, {0, h - 0.02f}, 0.05f, p.shirt));
        return s;
    }
    // Shape::box takes full sizes, hence the doubling of the half measures: (0.1 + 0.022) * 2 =
    // 0.244 wide.
    s.push_back(Shape::box({0, 0}, {2 * (w + kEdge), 2 * (h + kEdge)}, p.outline));
    if (p.torn) {
        s.push_back(Shape::box({0, 0}, {2 * w, 2 * h}, p.skin));
        // The shirt covers the skin from the top down to -0.154, with teeth 0.06 longer; below
        // that the skin drawn first stays visible.
        raggedHem(s, w, h, -h * 0.35f, p.shirt, p.variant);
        // A rip showing the ribs, and blood.
        for (int i = 0; i < 3; ++i)
            s.push_back(Shape::line({{-0.05f, 0.18f - 0.07f * float(i)}, {0.04f, 0.16f - 0.07f * float(i)}}, 0.014f,
                                    kBone));
        // The stain climbs with the variant, from -0.05 for 0 to 0.10 for 3, so zombies differ.
        s.push_back(Shape::circle({0.05f, -0.05f + 0.05f * float(p.variant)}, 0.035f, kBlood));
        s.push_back(Shape::circle({-0.04f, -0.3f}, 0.025f, kBlood));
    } else {
        s.push_back(Shape::box({0, 0}, {2 * w, 2 * h}, p.shirt));
        // A collar, and a belt where the trousers start.
        s.push_back(Shape::polygon({{-0.05f, h}, {0.05f, h}, {0, h - 0.07f}}, p.skin));
        s.push_back(Shape::box({0, -h + 0.05f}, {2 * w, 0.1f}, p.pants));
        // The belt is centred on -0.34, the top edge of the trousers, and so covers the seam with
        // the shirt.
        s.push_back(Shape::box({0, -h + 0.1f}, {2 * w, 0.025f}, p.outline));
        if (p.variant == 1) s.push_back(Shape::box({0, 0.05f}, {2 * w, 0.05f}, Color(1, 1, 1, 0.35f)));
    }
    return s;
}

std::vector<Shape> upperArm(const Palette& p) {
    std::vector<Shape> s;
    if (p.lineFigure) {
        // Fill and edge have the same colour, so the limb becomes one solid stroke, kEdge wider on
        // each side than the radius given.
        limb(s, kUpperArmLen, kUpperArmHalfW * 0.8f, p.shirt, p.shirt);
        return s;
    }
    limb(s, kUpperArmLen, kUpperArmHalfW, p.shortSleeves ? p.skin : p.shirt, p.outline);
    // With short sleeves the whole arm is skin and the sleeve is laid over its upper part. It has
    // the fill's own radius, so the arm's outline still shows beside it.
    if (p.shortSleeves) {
        if (p.torn)
            raggedHem(s, kUpperArmHalfW, 0.04f, -kUpperArmLen * 0.4f, p.shirt, p.variant);
        else
            s.push_back(Shape::capsule({0, 0}, {0, -kUpperArmLen * 0.45f}, kUpperArmHalfW, p.shirt));
    }
    return s;
}

std::vector<Shape> forearm(const Palette& p) {
    std::vector<Shape> s;
    if (p.lineFigure) {
        limb(s, kForearmLen, kForearmHalfW * 0.8f, p.shirt, p.shirt);
        return s;
    }
    // Bare skin whatever `shortSleeves` says: a long sleeve colours only the upper arm.
    limb(s, kForearmLen, kForearmHalfW, p.skin, p.outline);
    if (p.torn) s.push_back(Shape::circle({0.01f, -kForearmLen * 0.5f}, 0.022f, kBlood));
    return s;
}

std::vector<Shape> hand(const Palette& p) {
    std::vector<Shape> s;
    s.push_back(Shape::circle(kHandCenter, kHandRadius + kEdge, p.lineFigure ? p.shirt : p.outline));
    s.push_back(Shape::circle(kHandCenter, kHandRadius, p.lineFigure ? p.shirt : p.skin));
    if (p.torn) s.push_back(Shape::line({{0.02f, -0.08f}, {0.06f, -0.13f}}, 0.02f, p.skin));  // a claw
    return s;
}

std::vector<Shape> thigh(const Palette& p) {
    std::vector<Shape> s;
    if (p.lineFigure) {
        limb(s, kThighLen, kThighHalfW * 0.7f, p.pants, p.pants);
        return s;
    }
    limb(s, kThighLen, kThighHalfW, p.pants, p.outline);
    if (p.torn) s.push_back(Shape::polygon({{-0.05f, -0.3f}, {0.04f, -0.26f}, {0.01f, -0.4f}}, p.skin));
    return s;
}

std::vector<Shape> shin(const Palette& p) {
    std::vector<Shape> s;
    // The capsule's centre stops 0.06, its own radius, above the sole, so the fill ends exactly at
    // -kShinLen.
    float ankle = -kShinLen + 0.06f;
    if (p.lineFigure) {
        s.push_back(Shape::capsule({0, 0}, {0, ankle}, kShinHalfW * 0.75f, p.pants));
        s.push_back(Shape::capsule({-0.02f, -kShinLen + 0.03f}, {kFootFront - 0.03f, -kShinLen + 0.03f}, 0.03f,
                                   p.shoes));
        return s;
    }
    s.push_back(Shape::capsule({0, 0}, {0, ankle}, kShinHalfW + kEdge, p.outline));
    if (p.torn) {
        s.push_back(Shape::capsule({0, 0}, {0, ankle}, kShinHalfW, p.skin));
        // The variant is raised by one so that the trouser hem has the opposite tooth pattern to
        // the shirt's.
        raggedHem(s, kShinHalfW, 0.04f, -kShinLen * 0.45f, p.pants, p.variant + 1);
    } else {
        s.push_back(Shape::capsule({0, 0}, {0, ankle}, kShinHalfW, p.pants));
    }
    // The sole is flat at -kShinLen and the toe ends at kFootFront, as in the shin's collider, so
    // the shoe appears to stand where the body touches the ground.
    std::vector<Vec2> shoe = {{-kShinHalfW - 0.01f, -kShinLen}, {kFootFront, -kShinLen},
                              {kFootFront, -kShinLen + 0.05f}, {0.06f, -kShinLen + 0.09f},
                              {-kShinHalfW - 0.01f, -kShinLen + 0.09f}};
    std::vector<Vec2> edge;
    // Pushes each corner outwards by kEdge: left or right by the sign of x, down for points on the
    // sole and up for the rest. The corner (0.06, -0.43) goes to (0.082, -0.408). Scaling would
    // not do, as the shoe is not centred on the origin.
    for (Vec2 v : shoe) edge.push_back({v.x + (v.x > 0 ? kEdge : -kEdge), v.y + (v.y > -kShinLen + 0.01f ? kEdge : -kEdge)});
    s.push_back(Shape::polygon(edge, p.outline));
    s.push_back(Shape::polygon(shoe, p.shoes));
    return s;
}

}  // namespace

// Returns the sprites in kParts order, so an index means the same part in both arrays. `name` must
// not be null, since a std::string is made from it. The table's `far` flag is not read here: both
// limbs of a pair get the same shapes.
std::array<eng::SpritePtr, kPartCount> drawParts(const Palette& p, const char* name) {
    std::array<eng::SpritePtr, kPartCount> out;
    for (size_t i = 0; i < kPartCount; ++i) {
        const PartSpec& spec = kParts[i];
        std::vector<Shape> shapes;
        switch (spec.role) {
            case PartRole::Head: shapes = head(p); break;
            case PartRole::Torso: shapes = torso(p); break;
            case PartRole::UpperArm: shapes = upperArm(p); break;
            case PartRole::Forearm: shapes = forearm(p); break;
            case PartRole::Hand: shapes = hand(p); break;
            case PartRole::Thigh: shapes = thigh(p); break;
            case PartRole::Shin: shapes = shin(p); break;
        }
        // The part's name keeps the sprites of a look apart, as in "Stick arm" and "Stick arm2".
        out[i] = makeSprite(std::string(name) + " " + spec.name, std::move(shapes));
    }
    return out;
}

}  // namespace content
