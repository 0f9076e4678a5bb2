// The walls and the ceiling as each background draws them: brick in the day, a clipped hedge
// in the park, dark stone with lamps at night. Each band reaches far beyond its collider's
// face, so however wide the screen, past a wall there is more wall and never empty sky.
#include <cmath>
#include <memory>

#include "content/backgrounds.h"

namespace content {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

constexpr float kBand = 40;       // how far each band reaches past its face
constexpr float kDetail = 5;      // bricks, leaves and stones are drawn this far from the face
constexpr float kBelow = 22;      // the walls reach this far under the ground's top

struct Look {
    Color fill, face, joint;
};

// A band: `inward` is the face's normal into the world; the face runs from a to b.
struct Band {
    Vec2 a, b, inward;
};

void fillBand(std::vector<Shape>& out, const Band& band, Color c) {
    Vec2 out0 = band.a - band.inward * kBand, out1 = band.b - band.inward * kBand;
    out.push_back(Shape::polygon({band.a, band.b, out1, out0}, c));
}

// Courses of bricks near the face, every other course offset by half a brick.
void bricks(std::vector<Shape>& out, const Band& band, const Look& look, float course, float brick) {
    Vec2 along = band.b - band.a;
    float length = along.length();
    Vec2 dir = along * (1 / length);
    for (int row = 0; float(row) * course < kDetail; ++row) {
        float depth = float(row) * course;
        Vec2 rowStart = band.a - band.inward * depth;
        out.push_back(Shape::line({rowStart, rowStart + along}, 0.05f, look.joint));
        float shift = row % 2 ? brick / 2 : 0;
        for (float s = shift; s < length; s += brick) {
            Vec2 p = rowStart + dir * s;
            out.push_back(Shape::line({p, p - band.inward * course}, 0.05f, look.joint));
        }
    }
    out.push_back(Shape::line({band.a, band.b}, 0.14f, look.face));
}

void hedge(std::vector<Shape>& out, const Band& band, const Look& look) {
    Vec2 along = band.b - band.a;
    float length = along.length();
    Vec2 dir = along * (1 / length);
    int i = 0;
    for (float s = 0.3f; s < length; s += 0.9f, ++i) {
        Vec2 p = band.a + dir * s;
        out.push_back(Shape::circle(p - band.inward * 0.15f, 0.55f + 0.1f * float(i % 3), look.face));
        out.push_back(Shape::circle(p - band.inward * (1.4f + 0.3f * float(i % 2)), 0.45f, look.joint));
    }
}

void stones(std::vector<Shape>& out, const Band& band, const Look& look) {
    bricks(out, band, look, 1.1f, 2.2f);
    Vec2 along = band.b - band.a;
    float length = along.length();
    Vec2 dir = along * (1 / length);
    // Lamps along the face light the edge of the world.
    for (float s = 3; s < length; s += 7) {
        Vec2 p = band.a + dir * s - band.inward * 0.35f;
        out.push_back(Shape::circle(p, 0.55f, Color(1, 0.85f, 0.45f, 0.25f)));
        out.push_back(Shape::circle(p, 0.2f, Color::hex(0xffe082)));
    }
}

}  // namespace

eng::SpritePtr boundsSprite(int index, float wallX, float ceilingY) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = "world bounds";
    auto& v = s->shapes;
    const float bottom = kGroundTop - kBelow, top = ceilingY + kBand;
    const Band left{{-wallX, top}, {-wallX, bottom}, {1, 0}};
    const Band right{{wallX, bottom}, {wallX, top}, {-1, 0}};
    const Band roof{{-wallX - kBand, ceilingY}, {wallX + kBand, ceilingY}, {0, -1}};
    // Only what faces the world gets detail; the parts of the walls above the ceiling are plain.
    const Band leftFace{{-wallX, ceilingY}, {-wallX, kGroundTop}, {1, 0}};
    const Band rightFace{{wallX, kGroundTop}, {wallX, ceilingY}, {-1, 0}};
    const Band roofFace{{-wallX, ceilingY}, {wallX, ceilingY}, {0, -1}};
    Look look;
    switch (index) {
        case 1: look = {Color::hex(0x2e6b34), Color::hex(0x3f8f45), Color::hex(0x27592c)}; break;
        case 2: look = {Color::hex(0x2a2f4a), Color::hex(0x8c9eff), Color::hex(0x1b1f36)}; break;
        default: look = {Color::hex(0xa8553a), Color::hex(0xd7a48a), Color::hex(0x7a3a27)}; break;
    }
    for (const Band& b : {left, right, roof}) fillBand(v, b, look.fill);
    for (const Band& b : {leftFace, rightFace, roofFace}) {
        if (index == 1) hedge(v, b, look);
        else if (index == 2) stones(v, b, look);
        else bricks(v, b, look, 0.5f, 1.0f);
    }
    return s;
}

}  // namespace content
