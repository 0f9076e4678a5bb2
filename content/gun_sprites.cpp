/*
 * Draws the guns from a table of measurements, so a gun's look is changed by editing its row.
 * build turns one row into a list of shapes, from the grip up to the front sight, and gunSprite
 * keeps the finished sprites for every later call. gunOutline works from the same row, so the
 * collider follows the picture's length and height. In both, y = 0 is the underside of the
 * receiver.
 */
#include "content/gun_sprites.h"

#include <array>
#include <memory>
#include <string>

namespace content {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

enum class Stock { None, Wood, Frame };
enum class Mag { None, Straight, Curved, Drum };

// One row per gun: the receiver from `rear` to `front`, a barrel on to `muzzle`, and the extras.
struct GunLook {
    const char* name;
    // Positions along x. With a stock, rear is the butt end and the receiver begins at
    // kStockStart; without one, the receiver itself begins at rear.
    float rear, front, muzzle;
    // bodyH is the receiver's height above y = 0; barrelH is the thickness of a single barrel.
    float bodyH, barrelH;
    Stock stock;
    Mag mag;
    bool scope;
    int barrels;
    bool cylinder;  // a revolver's drum
    // trim colours the stock, the fore-end and the drum magazine, and also the grip when there is
    // no stock.
    Color metal, trim;
};

constexpr float kGripDepth = 0.16f;
constexpr float kScopeH = 0.08f;
constexpr float kStockStart = -0.08f;  // where a stock meets the receiver

const Color kBlack = Color::hex(0x262626), kGrey = Color::hex(0x4a4f55), kSilver = Color::hex(0xb8bec6),
            kWood = Color::hex(0x8a5a2b), kOlive = Color::hex(0x5b6236), kOrange = Color::hex(0xe07b24);

// The order is the gun number: gun n is row n - 1. Keep as many rows as kGunCount, because
// std::array would fill a shortfall with empty rows whose null name build cannot use.
const std::array<GunLook, kGunCount> kGuns = {{
    {"pistol", -0.08f, 0.24f, 0.26f, 0.11f, 0.05f, Stock::None, Mag::None, false, 1, false, kGrey, kBlack},
    {"revolver", -0.07f, 0.10f, 0.38f, 0.10f, 0.05f, Stock::None, Mag::None, false, 1, true, kSilver, kWood},
    {"smg", -0.12f, 0.22f, 0.34f, 0.12f, 0.05f, Stock::None, Mag::Straight, false, 1, false, kBlack, kGrey},
    {"shotgun", -0.45f, 0.16f, 0.76f, 0.11f, 0.06f, Stock::Wood, Mag::None, false, 1, false, kGrey, kWood},
    {"hunting rifle", -0.50f, 0.26f, 0.88f, 0.10f, 0.045f, Stock::Wood, Mag::None, true, 1, false, kGrey, kWood},
    {"assault rifle", -0.45f, 0.30f, 0.72f, 0.12f, 0.045f, Stock::Wood, Mag::Curved, false, 1, false, kBlack, kWood},
    {"sniper rifle", -0.55f, 0.30f, 1.06f, 0.11f, 0.04f, Stock::Frame, Mag::Straight, true, 1, false, kOlive, kBlack},
    {"double barrel", -0.45f, 0.06f, 0.72f, 0.12f, 0.05f, Stock::Wood, Mag::None, false, 2, false, kGrey, kWood},
    {"minigun", -0.25f, 0.26f, 0.74f, 0.16f, 0.035f, Stock::None, Mag::Drum, false, 3, false, kBlack, kOrange},
}};

// The 0.02 is the gap build leaves under the scope, so change both together. The hunting rifle
// gives 0.10 + 0.08 + 0.02 = 0.20.
float topOf(const GunLook& g) { return g.bodyH + (g.scope ? kScopeH + 0.02f : 0); }

eng::SpritePtr build(const GunLook& g) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = std::string("gun ") + g.name;
    auto& sh = s->shapes;
    // Grip, slanted back like a real one.
    sh.push_back(Shape::polygon({{-0.05f, 0.01f}, {0.05f, 0.01f}, {0.02f, -kGripDepth}, {-0.09f, -kGripDepth}},
                                g.stock == Stock::None ? g.trim : kBlack));
    // Stock.
    float bodyRear = g.stock == Stock::None ? g.rear : kStockStart;
    // The stock runs from the receiver back to rear, with its lower corner dropping to -0.1 at the
    // butt.
    if (g.stock == Stock::Wood)
        sh.push_back(Shape::polygon({{kStockStart, g.bodyH}, {kStockStart, 0}, {g.rear, -0.1f}, {g.rear, g.bodyH * 0.8f}},
                                    g.trim));
    // An open frame, drawn as one bent line instead of a filled shape.
    if (g.stock == Stock::Frame) {
        sh.push_back(Shape::line({{kStockStart, g.bodyH * 0.8f}, {g.rear, g.bodyH * 0.8f}, {g.rear, -0.08f},
                                  {kStockStart, 0.01f}},
                                 0.035f, g.trim));
    }
    // Receiver.
    sh.push_back(Shape::polygon({{bodyRear, 0}, {g.front, 0}, {g.front, g.bodyH}, {bodyRear, g.bodyH}}, g.metal));
    // Barrels.
    for (int i = 0; i < g.barrels; ++i) {
        // The first barrel lies at 62% of the receiver's height and each further one goes below
        // it, 0.01 apart. For the double barrel the middles are at about 0.074 and 0.014.
        float y = g.bodyH * 0.62f - float(i) * (g.barrelH + 0.01f);
        sh.push_back(Shape::polygon({{g.front, y - g.barrelH * 0.5f}, {g.muzzle, y - g.barrelH * 0.5f},
                                     {g.muzzle, y + g.barrelH * 0.5f}, {g.front, y + g.barrelH * 0.5f}},
                                    g.barrels > 2 ? kGrey : g.metal));
    }
    // The radius is a little over half the receiver's height, so the drum bulges out above and
    // below: with bodyH 0.10 it spans -0.005 to 0.105.
    if (g.cylinder) sh.push_back(Shape::circle({0.06f, g.bodyH * 0.5f}, g.bodyH * 0.55f, kGrey));
    // Pump or fore-end under the barrel of the long guns.
    if (g.stock == Stock::Wood && g.barrels == 1)
        sh.push_back(Shape::box({g.front + 0.16f, g.bodyH * 0.2f}, {0.24f, 0.07f}, g.trim));
    // Magazines are placed back from the receiver's front, so they move with it when front
    // changes. On the smg, with front 0.22, the top of the magazine runs from 0.09 to 0.17.
    switch (g.mag) {
        case Mag::Straight:
            sh.push_back(Shape::polygon({{g.front - 0.13f, 0}, {g.front - 0.05f, 0}, {g.front - 0.06f, -0.2f},
                                         {g.front - 0.14f, -0.2f}},
                                        kBlack));
            break;
        case Mag::Curved:
            sh.push_back(Shape::polygon({{g.front - 0.16f, 0}, {g.front - 0.06f, 0}, {g.front - 0.0f, -0.18f},
                                         {g.front - 0.09f, -0.21f}},
                                        kOrange));
            break;
        case Mag::Drum:
            sh.push_back(Shape::circle({g.front - 0.12f, -0.05f}, 0.11f, g.trim));
            break;
        case Mag::None: break;
    }
    if (g.scope) {
        // A small mount that bridges the gap between receiver and scope.
        sh.push_back(Shape::box({0.06f, g.bodyH + 0.015f}, {0.04f, 0.03f}, kBlack));
        sh.push_back(Shape::capsule({-0.08f, g.bodyH + 0.02f + kScopeH * 0.5f}, {0.2f, g.bodyH + 0.02f + kScopeH * 0.5f},
                                    kScopeH * 0.5f, kBlack));
        // The lens sits at the scope's front end and is drawn after the tube so that it shows on
        // top.
        sh.push_back(Shape::circle({0.2f, g.bodyH + 0.02f + kScopeH * 0.5f}, kScopeH * 0.3f, Color::hex(0x6fc3ff)));
    }
    // Front sight and a muzzle band, so even the small guns read as guns.
    sh.push_back(Shape::box({g.muzzle - 0.02f, g.bodyH * 0.62f + g.barrelH * 0.5f + 0.015f}, {0.02f, 0.03f}, kBlack));
    return s;
}

}  // namespace

// All the sprites are built on the first call, and later calls share the same pointers. n is
// tested before it is used as an index, so 0 or a negative number gives null.
eng::SpritePtr gunSprite(int n) {
    static const std::array<eng::SpritePtr, kGunCount> sprites = [] {
        std::array<eng::SpritePtr, kGunCount> all;
        for (size_t i = 0; i < all.size(); ++i) all[i] = build(kGuns[i]);
        return all;
    }();
    return n >= 1 && n <= kGunCount ? sprites[size_t(n - 1)] : nullptr;
}

// A plain box from rear to muzzle and from the foot of the grip to topOf, so it is convex for any
// row. The hunting rifle gives x from -0.50 to 0.88 and y from -0.16 to 0.20. kHandGunScale is not
// applied here, nor in build.
std::vector<eng::Vec2> gunOutline(int n) {
    if (n < 1 || n > kGunCount) return {};
    const GunLook& g = kGuns[size_t(n - 1)];
    float back = g.rear, top = topOf(g), bottom = -kGripDepth;
    return {{back, bottom}, {g.muzzle, bottom}, {g.muzzle, top}, {back, top}};
}

}  // namespace content
