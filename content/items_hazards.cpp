// The contact hazards (inventory page 3, after the explosives): the poison flask, the cactus,
// the weight, the cauldron, the candle and the fire. They act by touch alone.
#include <cmath>

#include "content/catalogue.h"
#include "content/item_kit.h"
#include "content/sprite_kit.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "items/Cactus.h"
#include "items/Kazan.h"
#include "items/Poison.h"
#include "items/Sveca.h"
#include "items/Vatra.h"
#include "items/Weight.h"
#include "items/flame.h"
#include "world/names.h"

namespace content {

namespace {

namespace names = game::names;
using eng::Color;
using eng::Shape;
using eng::Vec2;

constexpr int kPage = 3;
constexpr int kFlameOrder = 6;  // in front of the candle and the logs
constexpr int kCauldronOrder = 10;  // in front of the ragdolls' parts: what falls in is in it
// The weight knocks a ragdoll down by its own speed as the contact begins, after the contact
// has slowed it: it must outweigh the whole figure (about 31) to keep its speed through a head.
constexpr float kWeightMass = 80;
// Weighted at its bottom: what knocks it only rocks it, and it settles back on its feet with its
// mouth up.
constexpr Vec2 kCauldronWeight{0, -0.5f};
// A candle in a brass holder: a figure stepping on it pushes it about but does not lay it down.
constexpr float kCandleMass = 1.5f;
constexpr Vec2 kCandleWeight{0, -0.3f};
// The fire's weight is low in its logs: knocked, it falls back onto them unless it is laid right
// over, and its flames burn upward whichever way it lies.
constexpr Vec2 kFireWeight{0, -0.25f};

// A tongue of flame standing on `base`: round below, drawn up to a point that leans sideways.
std::vector<Vec2> tongue(Vec2 base, float w, float h, float lean) {
    std::vector<Vec2> pts;
    const float r = w * 0.5f;
    const Vec2 c = base + Vec2(0, r);
    const Vec2 tip = base + Vec2(lean * h, h);
    for (int i = 0; i <= 8; ++i) {
        float a = (180.0f + 180.0f * float(i) / 8.0f) * eng::kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    // Up the right side to the tip and down the left, bowed outwards.
    for (int i = 1; i < 6; ++i) {
        float t = float(i) / 6.0f;
        Vec2 p = Vec2(c.x + r, c.y) * (1 - t) + tip * t;
        pts.push_back(p + Vec2(r * 0.35f * std::sin(t * eng::kPi), 0));
    }
    pts.push_back(tip);
    for (int i = 5; i > 0; --i) {
        float t = float(i) / 6.0f;
        Vec2 p = Vec2(c.x - r, c.y) * (1 - t) + tip * t;
        pts.push_back(p - Vec2(r * 0.35f * std::sin(t * eng::kPi), 0));
    }
    return pts;
}

// A flame in three layers: red outside, orange, a yellow heart.
void layeredFlame(std::vector<Shape>& s, Vec2 base, float w, float h, float lean) {
    s.push_back(Shape::polygon(tongue(base, w, h, lean), Color::hex(0xe64a19, 0.95f)));
    s.push_back(Shape::polygon(tongue(base + Vec2(0, w * 0.05f), w * 0.72f, h * 0.72f, lean * 0.8f),
                               Color::hex(0xff9800)));
    s.push_back(Shape::polygon(tongue(base + Vec2(0, w * 0.1f), w * 0.42f, h * 0.45f, lean * 0.5f),
                               Color::hex(0xffeb3b)));
}

std::vector<eng::SpritePtr> candleFlames() {
    std::vector<eng::SpritePtr> out;
    const float leans[] = {-0.12f, 0.0f, 0.14f, 0.04f};
    for (int i = 0; i < 4; ++i) {
        std::vector<Shape> s{Shape::circle({0, 0.09f}, 0.12f, Color::hex(0xffe082, 0.25f))};
        layeredFlame(s, {0, 0}, 0.14f, 0.28f + 0.03f * float(i % 2), leans[i]);
        out.push_back(makeSprite("candle flame " + std::to_string(i), std::move(s)));
    }
    return out;
}

std::vector<eng::SpritePtr> fireFlames() {
    std::vector<eng::SpritePtr> out;
    // Per frame, the lean and height of the three tongues.
    const float lean[4][3] = {{-0.15f, 0.05f, 0.2f}, {-0.05f, -0.1f, 0.1f}, {-0.2f, 0.12f, 0.0f}, {0.0f, 0.0f, 0.25f}};
    const float tall[4][3] = {{0.55f, 0.85f, 0.6f}, {0.65f, 0.75f, 0.5f}, {0.5f, 0.9f, 0.65f}, {0.6f, 0.8f, 0.55f}};
    for (int f = 0; f < 4; ++f) {
        std::vector<Shape> s{Shape::circle({0, 0.3f}, 0.55f, Color::hex(0xffb74d, 0.18f))};
        layeredFlame(s, {-0.28f, 0}, 0.34f, tall[f][0], lean[f][0]);
        layeredFlame(s, {0.28f, 0}, 0.34f, tall[f][2], lean[f][2]);
        layeredFlame(s, {0, 0}, 0.44f, tall[f][1], lean[f][1]);
        out.push_back(makeSprite("fire flame " + std::to_string(f), std::move(s)));
    }
    return out;
}

// A picture that lives on an object of its own above the thing, so it can flicker.
void addFlame(eng::GameObject& root, Vec2 at, std::vector<eng::SpritePtr> frames) {
    eng::GameObject& f = root.scene().create("flame", &root);
    f.setLocalPosition(eng::Vec3(at, -0.1f));
    auto& r = f.add<eng::SpriteRenderer>();
    r.sortingOrder = kFlameOrder;
    r.sprite = frames.front();
    f.add<game::flame>().frames = std::move(frames);
}

// The slot's picture of a thing whose flame lives on an object of its own: both in one.
eng::SpritePtr withFlame(const eng::SpritePtr& thing, const eng::SpritePtr& flame, Vec2 at) {
    std::vector<Shape> shapes = thing->shapes;
    for (Shape sh : flame->shapes) {
        for (Vec2& p : sh.points) p = p + at;
        sh.center = sh.center + at;
        shapes.push_back(std::move(sh));
    }
    return makeSprite(thing->name + " icon", std::move(shapes));
}

eng::SpritePtr flaskSprite() {
    const Color glass = Color::hex(0xcfe8ef, 0.55f), edge = Color::hex(0x7fa7b3), brew = Color::hex(0x64dd17);
    return makeSprite("poison flask",
                      {Shape::box({0, 0.2f}, {0.16f, 0.26f}, edge), Shape::box({0, 0.2f}, {0.12f, 0.26f}, glass),
                       Shape::box({0, 0.36f}, {0.15f, 0.1f}, Color::hex(0x8d6e63)),
                       Shape::circle({0, -0.1f}, 0.25f, edge), Shape::circle({0, -0.1f}, 0.22f, glass),
                       Shape::polygon(ellipse({0, -0.16f}, 0.2f, 0.14f), brew),
                       Shape::circle({-0.08f, -0.02f}, 0.035f, Color::hex(0xb2ff59)),
                       Shape::circle({0.06f, -0.2f}, 0.025f, Color::hex(0xb2ff59)),
                       Shape::emoji(U'\u2620', {0, -0.12f}, 0.2f),
                       Shape::circle({-0.1f, -0.02f}, 0.05f, Color(1, 1, 1, 0.45f))});
}

eng::SpritePtr weightSprite() {
    const Color iron = Color::hex(0x37474f), light = Color::hex(0x546e7a), label = Color::hex(0xeceff1);
    return makeSprite("weight",
                      {Shape::line({{-0.24f, 0.26f}, {-0.17f, 0.52f}, {0.17f, 0.52f}, {0.24f, 0.26f}}, 0.09f, iron),
                       Shape::polygon({{-0.45f, -0.4f}, {0.45f, -0.4f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, iron),
                       Shape::polygon({{-0.38f, -0.36f}, {-0.3f, -0.36f}, {-0.2f, 0.26f}, {-0.26f, 0.26f}}, light),
                       Shape::box({0, -0.06f}, {0.5f, 0.2f}, label),
                       // "1 T" in iron on the label.
                       Shape::box({-0.12f, -0.06f}, {0.04f, 0.13f}, iron), Shape::box({0.07f, -0.06f}, {0.04f, 0.13f}, iron),
                       Shape::box({0.07f, 0.0f}, {0.14f, 0.035f}, iron)});
}

eng::SpritePtr cauldronSprite() {
    const Color pot = Color::hex(0x263238), shine = Color::hex(0x455a64), brew = Color::hex(0x76ff03);
    std::vector<Shape> s{Shape::box({-0.5f, -0.5f}, {0.12f, 0.18f}, pot), Shape::box({0.5f, -0.5f}, {0.12f, 0.18f}, pot)};
    std::vector<Vec2> bowl{{-0.8f, 0.35f}, {0.8f, 0.35f}};
    for (int i = 0; i <= 12; ++i) {
        float a = -15.0f * float(i) * eng::kDeg2Rad;  // round the bottom, 0 to -180 degrees
        bowl.push_back({0.78f * std::cos(a), -0.05f + 0.5f * std::sin(a)});
    }
    s.push_back(Shape::polygon(bowl, pot));
    s.push_back(Shape::polygon(ellipse({0, 0.36f}, 0.7f, 0.12f), brew));
    s.push_back(Shape::circle({-0.25f, 0.42f}, 0.07f, Color::hex(0xccff90)));
    s.push_back(Shape::circle({0.2f, 0.44f}, 0.05f, Color::hex(0xccff90)));
    s.push_back(Shape::circle({0.38f, 0.38f}, 0.04f, Color::hex(0xccff90)));
    s.push_back(Shape::capsule({-0.86f, 0.38f}, {0.86f, 0.38f}, 0.06f, shine));
    s.push_back(Shape::polygon(ellipse({-0.45f, -0.05f}, 0.08f, 0.22f, 10), Color(1, 1, 1, 0.12f)));
    return makeSprite("cauldron", std::move(s));
}

eng::SpritePtr candleSprite() {
    const Color wax = Color::hex(0xfff3e0), shade = Color::hex(0xe0c9a6);
    return makeSprite("candle", {Shape::box({0, -0.32f}, {0.34f, 0.06f}, Color::hex(0xb0bec5)),
                                 Shape::box({0, -0.05f}, {0.22f, 0.5f}, shade),
                                 Shape::box({-0.02f, -0.05f}, {0.17f, 0.5f}, wax),
                                 Shape::circle({0.07f, 0.14f}, 0.03f, wax),
                                 Shape::line({{0, 0.2f}, {0.01f, 0.27f}}, 0.02f, Color::hex(0x3e2723))});
}

eng::SpritePtr logsSprite() {
    const Color bark = Color::hex(0x5d4037), wood = Color::hex(0x8d6e63), ring = Color::hex(0xd7ccc8);
    std::vector<Shape> s;
    for (float sign : {-1.0f, 1.0f}) {
        Vec2 a{-0.55f * sign, -0.2f}, b{0.45f * sign, 0.02f};
        s.push_back(Shape::capsule(a, b, 0.1f, bark));
        s.push_back(Shape::capsule(a + Vec2(0, 0.03f), b + Vec2(0, 0.03f), 0.04f, wood));
        s.push_back(Shape::circle(b, 0.09f, ring));
    }
    for (float x : {-0.35f, 0.0f, 0.35f}) s.push_back(Shape::circle({x, -0.22f}, 0.09f, Color::hex(0x424242)));
    return makeSprite("campfire", std::move(s));
}

// The broth the cauldron swallows ragdolls into: a trigger over its mouth. The row's collider is
// the pot itself, full to the brim and straight-sided from its rim down to the floor: a figure
// dragged against it or lifted over its rim finds no thin wall to snag and no round belly to
// hook a foot under and lift, and one dropped in lies in the broth.
void cauldronInside(eng::GameObject& root) {
    eng::GameObject& broth = root.scene().create("broth", &root);
    broth.setLocalPosition(eng::Vec3(0, 0.42f, 0));
    broth.add<eng::BoxCollider>(Vec2{1.3f, 0.3f}).setTrigger(true);
    root.get<eng::RigidBody>()->setCentreOfMass(kCauldronWeight);
    root.add<game::Kazan>();
}

ItemRow row(std::string_view name, const char* title, std::string_view description, float mass, ColliderSpec collider,
            eng::SpritePtr sprite) {
    return itemRow(name, title, description, kPage, mass, std::move(collider), std::move(sprite));
}

std::vector<ItemRow> rows() {
    ItemRow poison = row(names::kPoison, "Poison", "Bursts on the floor: ragdolls near it drop, all is blown away.",
                         0.6f, ColliderSpec::circle(0.25f), flaskSprite());
    poison.collider.offset = {0, -0.1f};
    poison.sound = "poisonBurst";
    poison.behaviour = [](eng::GameObject& root) { root.add<game::Poison>(); };

    ItemRow cactus = row(names::kCactus, "Cactus", "Pricks a standing ragdoll and throws back whatever touches it.",
                         3, ColliderSpec::capsule({0.6f, 1.05f}), emojiThing("cactus", U'\U0001F335', 1.2f));
    cactus.behaviour = [](eng::GameObject& root) { root.add<game::Cactus>(); };

    ItemRow weight = row(names::kWeight, "Weight", "Drop it on a ragdoll from high enough and it goes down.", kWeightMass,
                         ColliderSpec::polygon({{-0.45f, -0.4f}, {0.45f, -0.4f}, {0.3f, 0.3f}, {0.2f, 0.56f},
                                                {-0.2f, 0.56f}, {-0.3f, 0.3f}}),
                         weightSprite());
    weight.behaviour = [](eng::GameObject& root) { root.add<game::Weight>(); };

    ItemRow kazan = row(names::kKazan, "Cauldron", "A ragdoll that falls in comes apart and is gone.", 15,
                        ColliderSpec::box({1.6f, 0.87f}), cauldronSprite());
    kazan.collider.offset = {0, -0.135f};
    kazan.sound = "cauldron";
    kazan.sortingOrder = kCauldronOrder;
    kazan.behaviour = cauldronInside;

    constexpr int kCandleBurn = 1, kFireBurn = 2;
    // The candle stands in a holder as wide as its dish, and its weight is in the holder.
    ItemRow sveca = row(names::kSveca, "Candle",
                        describe("Burns a standing ragdoll resting on it: -{} every half second.", {kCandleBurn}),
                        kCandleMass,
                        ColliderSpec::polygon({{-0.17f, -0.37f}, {0.17f, -0.37f}, {0.11f, 0.41f}, {-0.11f, 0.41f}}),
                        candleSprite());
    const Vec2 wick{0.01f, 0.24f};
    sveca.behaviour = [wick](eng::GameObject& root) {
        root.get<eng::RigidBody>()->setCentreOfMass(kCandleWeight);
        root.add<game::Sveca>().burnDamage = kCandleBurn;
        addFlame(root, wick, candleFlames());
    };
    sveca.icon = withFlame(sveca.sprite, candleFlames().front(), wick);

    ItemRow vatra = row(names::kVatra, "Fire", describe("Burns a standing ragdoll in it: -{} every half second.", {kFireBurn}),
                        3, ColliderSpec::box({1.1f, 0.7f}), logsSprite());
    vatra.collider.offset = {0, 0.05f};
    const Vec2 hearth{0, -0.12f};
    vatra.behaviour = [hearth](eng::GameObject& root) {
        root.get<eng::RigidBody>()->setCentreOfMass(kFireWeight);
        root.add<game::Vatra>().burnDamage = kFireBurn;
        addFlame(root, hearth, fireFlames());
    };
    vatra.icon = withFlame(vatra.sprite, fireFlames().front(), hearth);
    return {poison, cactus, weight, kazan, sveca, vatra};
}

}  // namespace

Family hazards() {
    static const Family family = itemFamily(rows());
    return family;
}

}  // namespace content
