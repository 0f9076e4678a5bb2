#include "content/creature_sprites.h"

#include <cmath>
#include <string>

#include "content/sprite_kit.h"

namespace content {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

const Color kIron = Color::hex(0x3b4047), kIronLight = Color::hex(0x6d747d), kIronDark = Color::hex(0x23262a),
            kWood = Color::hex(0x8a5a2b), kWoodDark = Color::hex(0x5b3918), kBrass = Color::hex(0xc9a23a);

// A band across the barrel at `t` (0 breech, 1 muzzle).
Shape barrelBand(Vec2 breech, Vec2 muzzle, float t, float halfWidth, float thick, Color c) {
    Vec2 d = muzzle - breech;
    Vec2 n = Vec2(-d.y, d.x) * (1 / d.length());
    Vec2 u = d * (1 / d.length());
    Vec2 at = breech + d * t;
    return Shape::polygon({at - u * thick + n * halfWidth, at + u * thick + n * halfWidth,
                           at + u * thick - n * halfWidth, at - u * thick - n * halfWidth},
                          c);
}

// The shapes drawn k times larger about the origin.
std::vector<Shape> scaled(std::vector<Shape> shapes, float k) {
    for (Shape& sh : shapes) {
        for (Vec2& p : sh.points) p = p * k;
        sh.center = sh.center * k;
        sh.radius *= k;
        sh.width *= k;
        sh.height *= k;
    }
    return shapes;
}

// The bat and the ghost are drawn at a unit size and shown this much larger.
constexpr float kBatSize = 1.4f, kGhostSize = 1.35f;

}  // namespace

eng::SpritePtr cannonSprite() {
    static const eng::SpritePtr s = [] {
        std::vector<Shape> sh;
        // Carriage: a wooden wedge under the barrel, its trail down on the ground at the right.
        sh.push_back(Shape::polygon({{-0.55f, -0.2f}, {-0.3f, 0.05f}, {0.55f, 0.02f}, {1.0f, -0.74f}, {1.0f, -0.86f},
                                     {0.78f, -0.86f}, {-0.55f, -0.48f}},
                                    kWoodDark));
        sh.push_back(Shape::polygon({{-0.5f, -0.22f}, {-0.28f, 0.0f}, {0.52f, -0.03f}, {0.94f, -0.76f}, {0.94f, -0.81f},
                                     {0.8f, -0.81f}, {-0.5f, -0.44f}},
                                    kWood));
        sh.push_back(Shape::box({0.6f, -0.4f}, {0.55f, 0.05f}, kWoodDark, -58));
        // Barrel, breech at the right, muzzle at the upper left.
        const Vec2 breech{0.68f, 0.02f}, muzzle{-1.05f, 0.47f};
        Vec2 d = muzzle - breech;
        Vec2 n = Vec2(-d.y, d.x) * (1 / d.length());
        const float rBreech = 0.31f, rMuzzle = 0.2f;
        sh.push_back(Shape::circle(breech - d * (0.06f), 0.13f, kIronDark));  // the knob at the back
        sh.push_back(Shape::polygon({breech + n * rBreech, muzzle + n * rMuzzle, muzzle - n * rMuzzle,
                                     breech - n * rBreech},
                                    kIron));
        sh.push_back(Shape::circle(breech, rBreech, kIron));
        // A shine along the top of the barrel.
        sh.push_back(Shape::line({breech + n * (rBreech * 0.55f) + d * 0.05f, muzzle + n * (rMuzzle * 0.55f) - d * 0.06f},
                                 0.06f, kIronLight));
        for (float t : {0.18f, 0.55f}) sh.push_back(barrelBand(breech, muzzle, t, 0.3f - 0.1f * t, 0.035f, kIronDark));
        sh.push_back(barrelBand(breech, muzzle, 0.97f, rMuzzle + 0.05f, 0.05f, kIronDark));
        sh.push_back(Shape::circle(muzzle + d * 0.015f, rMuzzle * 0.62f, Color::hex(0x101113)));  // the bore
        // The fuse at the breech, with its brass vent.
        sh.push_back(Shape::circle(breech + n * 0.27f, 0.055f, kBrass));
        sh.push_back(Shape::line({breech + n * 0.29f, breech + n * 0.38f + Vec2(0.08f, 0.02f)}, 0.03f,
                                 Color::hex(0x8d8d8d)));
        // The wheel: rim, spokes and hub.
        const Vec2 hub{-0.05f, -0.42f};
        sh.push_back(Shape::circle(hub, 0.44f, kWoodDark));
        sh.push_back(Shape::circle(hub, 0.36f, kWood));
        sh.push_back(Shape::circle(hub, 0.3f, Color::hex(0x6e4622)));
        for (int i = 0; i < 6; ++i) {
            Vec2 r = eng::rotated({0.33f, 0}, 30.0f * float(i) + 15);
            sh.push_back(Shape::line({hub - r, hub + r}, 0.06f, kWood));
        }
        sh.push_back(Shape::circle(hub, 0.1f, kIronDark));
        sh.push_back(Shape::circle(hub, 0.045f, kIronLight));
        return makeSprite("cannon", std::move(sh));
    }();
    return s;
}

std::vector<Vec2> cannonOutline() {
    return {{-1.2f, 0.28f}, {-0.42f, -0.86f}, {1.0f, -0.86f}, {1.0f, 0.1f}, {0.72f, 0.33f}, {-1.08f, 0.7f}};
}

eng::SpritePtr smokePuffSprite() {
    static const eng::SpritePtr s = [] {
        const Color a = Color::hex(0xdadada, 0.9f), b = Color::hex(0xb9b9b9, 0.9f), c = Color::hex(0xf2f2f2, 0.9f);
        return makeSprite("smoke puff", {Shape::circle({-0.12f, -0.05f}, 0.19f, b), Shape::circle({0.13f, -0.06f}, 0.17f, b),
                                         Shape::circle({0.0f, 0.08f}, 0.21f, a), Shape::circle({-0.05f, 0.13f}, 0.1f, c)});
    }();
    return s;
}

eng::SpritePtr muzzleFlashSprite() {
    static const eng::SpritePtr s = [] {
        auto star = [](int points, float outer, float inner, float turn, Color col) {
            std::vector<Vec2> p;
            for (int i = 0; i < 2 * points; ++i) {
                float r = (i % 2 == 0) ? outer * (i % 4 == 0 ? 1.0f : 0.8f) : inner;
                p.push_back(eng::rotated({r, 0}, turn + 180.0f * float(i) / float(points)));
            }
            return Shape::polygon(std::move(p), col);
        };
        return makeSprite("muzzle flash", {star(10, 0.5f, 0.24f, 0, Color::hex(0xf4511e, 0.95f)),
                                           star(8, 0.36f, 0.18f, 11, Color::hex(0xffb300)),
                                           star(6, 0.22f, 0.12f, 30, Color::hex(0xfff59d)),
                                           Shape::circle({0, 0}, 0.08f, Color::white())});
    }();
    return s;
}

eng::SpritePtr vanishPuffSprite() {
    static const eng::SpritePtr s = [] {
        const Color rim = Color::hex(0xd1c4e9, 0.85f), body = Color::hex(0xede7f6, 0.9f), glow = Color::hex(0xffffff, 0.9f),
                    spark = Color::hex(0xffe082);
        std::vector<Shape> sh;
        // Billows round the edge, a lighter heart, then the sparkles on top.
        for (int i = 0; i < 9; ++i) {
            Vec2 at = eng::rotated({0.3f, 0}, 40.0f * float(i) + 10);
            sh.push_back(Shape::circle(at, 0.17f + 0.03f * float(i % 3), rim));
        }
        sh.push_back(Shape::circle({0, 0}, 0.32f, body));
        sh.push_back(Shape::circle({-0.06f, 0.05f}, 0.18f, glow));
        auto star = [&](Vec2 c, float r) {
            std::vector<Vec2> p;
            for (int i = 0; i < 8; ++i) p.push_back(c + eng::rotated({i % 2 == 0 ? r : r * 0.3f, 0}, 45.0f * float(i)));
            sh.push_back(Shape::polygon(std::move(p), spark));
        };
        star({0.36f, 0.3f}, 0.09f);
        star({-0.38f, 0.18f}, 0.07f);
        star({0.12f, -0.4f}, 0.06f);
        star({-0.18f, 0.42f}, 0.05f);
        return makeSprite("vanish puff", std::move(sh));
    }();
    return s;
}

eng::SpritePtr phoneRingsSprite() {
    static const eng::SpritePtr s = [] {
        const Color ink = Color::hex(0x1d1f24, 0.85f);
        std::vector<Shape> sh;
        // Three arcs on either side of a phone standing in the middle.
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                const float r = 0.38f + 0.13f * float(i), spread = 32.0f - 4.0f * float(i);
                std::vector<Vec2> arc;
                for (int k = 0; k <= 8; ++k) {
                    float a = (-spread + 2 * spread * float(k) / 8) * eng::kDeg2Rad;
                    arc.push_back({side * r * std::cos(a), 0.1f + r * std::sin(a)});
                }
                sh.push_back(Shape::line(std::move(arc), 0.045f - 0.008f * float(i), ink));
            }
        return makeSprite("phone rings", std::move(sh));
    }();
    return s;
}

namespace {

// One picture of the bat; `lift` from -1 (wings down) to 1 (wings up).
eng::SpritePtr batFrame(float lift, int index) {
    // Light enough to read against the night sky, dark enough for the day.
    const Color body = Color::hex(0x4b3c66), wing = Color::hex(0x8c7ab3), bone = Color::hex(0x33284a),
                eye = Color::hex(0xffd54f), fang = Color::white();
    std::vector<Shape> sh;
    // Each wing: shoulder at the body, the tip raised or lowered, a scalloped trailing edge.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 shoulder{0.08f * side, 0.05f};
        Vec2 elbow{0.34f * side, 0.08f + 0.3f * lift};
        Vec2 tip{0.64f * side, 0.02f + 0.42f * lift};
        std::vector<Vec2> p{shoulder + Vec2(0, 0.06f), elbow + Vec2(0, 0.05f), tip};
        // Scallops between the finger tips, back towards the body.
        const int fingers = 3;
        for (int f = 1; f <= fingers; ++f) {
            float k = float(f) / float(fingers + 1);
            Vec2 edge = tip + (shoulder - tip) * k + Vec2(0, -0.2f + 0.05f * lift);
            Vec2 dip = tip + (shoulder - tip) * (k - 0.12f) + Vec2(0, -0.1f + 0.05f * lift);
            p.push_back(dip);
            p.push_back(edge);
        }
        p.push_back(shoulder + Vec2(0, -0.12f));
        sh.push_back(Shape::polygon(std::move(p), wing));
        sh.push_back(Shape::line({shoulder, elbow, tip}, 0.035f, bone));
    }
    // Body, then the head at the front (the left), with its ears, eyes and fangs.
    sh.push_back(Shape::polygon(ellipse({0.03f, -0.02f}, 0.17f, 0.13f, 16), body));
    const Vec2 head{-0.17f, 0.04f};
    sh.push_back(Shape::polygon({head + Vec2(-0.08f, 0.04f), head + Vec2(-0.06f, 0.2f), head + Vec2(0.0f, 0.06f)}, body));
    sh.push_back(Shape::polygon({head + Vec2(0.0f, 0.07f), head + Vec2(0.07f, 0.21f), head + Vec2(0.08f, 0.04f)}, body));
    sh.push_back(Shape::circle(head, 0.1f, body));
    sh.push_back(Shape::circle(head + Vec2(-0.045f, 0.02f), 0.025f, eye));
    sh.push_back(Shape::circle(head + Vec2(0.025f, 0.025f), 0.022f, eye));
    sh.push_back(Shape::polygon({head + Vec2(-0.05f, -0.05f), head + Vec2(-0.035f, -0.11f), head + Vec2(-0.025f, -0.05f)}, fang));
    sh.push_back(Shape::polygon({head + Vec2(0.0f, -0.05f), head + Vec2(0.015f, -0.1f), head + Vec2(0.025f, -0.05f)}, fang));
    return makeSprite("bat " + std::to_string(index), scaled(std::move(sh), kBatSize));
}

// One picture of the ghost: `phase` moves the waves of its hem along.
eng::SpritePtr ghostFrame(float phase, int index) {
    const Color sheet = Color::hex(0xf5f7ff, 0.92f), shade = Color::hex(0xc9cfe8, 0.85f), dark = Color::hex(0x22242e);
    std::vector<Vec2> outline;
    // Round head at the top, the sides sweeping back to a trailing tail at the right.
    for (int i = 0; i <= 12; ++i) {
        float a = eng::kPi * float(i) / 12.0f;  // right side round over the top to the left
        outline.push_back({0.42f * std::cos(a), 0.18f + 0.4f * std::sin(a)});
    }
    outline.push_back({-0.44f, -0.2f});
    // The hem, wavy from the front to the tail; the waves travel as the phase turns.
    const int steps = 14;
    for (int i = 0; i <= steps; ++i) {
        float k = float(i) / float(steps);
        float x = -0.44f + 1.12f * k;
        float y = -0.42f + 0.16f * k + 0.06f * std::sin(eng::kPi * 2 * (2.0f * k + phase));
        outline.push_back({x, y});
    }
    outline.push_back({0.62f, -0.14f});  // the tail's tip, curling up
    outline.push_back({0.42f, 0.05f});
    std::vector<Shape> sh;
    sh.push_back(Shape::polygon(outline, sheet));
    // A soft shadow down the back, the eyes and the round open mouth.
    sh.push_back(Shape::polygon(ellipse({0.18f, 0.0f}, 0.12f, 0.3f, 14), shade));
    sh.push_back(Shape::polygon(ellipse({-0.2f, 0.28f}, 0.055f, 0.085f, 12), dark));
    sh.push_back(Shape::polygon(ellipse({0.0f, 0.3f}, 0.05f, 0.08f, 12), dark));
    sh.push_back(Shape::polygon(ellipse({-0.12f, 0.08f}, 0.06f, 0.08f + 0.015f * std::sin(eng::kPi * 2 * phase), 12), dark));
    return makeSprite("ghost " + std::to_string(index), scaled(std::move(sh), kGhostSize));
}

}  // namespace

std::vector<eng::SpritePtr> batFrames() {
    static const std::vector<eng::SpritePtr> frames{batFrame(1, 0), batFrame(0.1f, 1), batFrame(-0.8f, 2),
                                                    batFrame(0.1f, 3)};
    return frames;
}

std::vector<eng::SpritePtr> ghostFrames() {
    static const std::vector<eng::SpritePtr> frames{ghostFrame(0, 0), ghostFrame(0.25f, 1), ghostFrame(0.5f, 2),
                                                    ghostFrame(0.75f, 3)};
    return frames;
}

eng::SpritePtr phoneSprite() {
    static const eng::SpritePtr s = [] {
        const float w = 0.46f, h = 0.86f;
        return makeSprite(
            "phone", {Shape::polygon(roundedRect({0, 0}, w, h, 0.07f), Color::hex(0x1d1f24)),
                      Shape::polygon(roundedRect({0, 0.02f}, w - 0.06f, h - 0.2f, 0.02f), Color::hex(0x3f8fe0)),
                      // A few app tiles on the screen.
                      Shape::box({-0.09f, 0.22f}, {0.1f, 0.1f}, Color::hex(0xffca28)),
                      Shape::box({0.07f, 0.22f}, {0.1f, 0.1f}, Color::hex(0x66bb6a)),
                      Shape::box({-0.09f, 0.06f}, {0.1f, 0.1f}, Color::hex(0xef5350)),
                      Shape::box({0.07f, 0.06f}, {0.1f, 0.1f}, Color::hex(0xab47bc)),
                      Shape::box({0, h / 2 - 0.045f}, {0.1f, 0.02f}, Color::hex(0x50545c)),
                      Shape::circle({0, -h / 2 + 0.055f}, 0.03f, Color::hex(0x50545c))});
    }();
    return s;
}

}  // namespace content
